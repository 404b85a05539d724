#include "base/Format.h"

#include <gtest/gtest.h>

#include <tuple>

#include <climits>
#include <cstdint>

namespace zelt {
namespace {

TEST(FormatTest, CarriesOutConversionsThatFitTheirArguments)
{
    EXPECT_EQ(formatText("%d gold and %s", 12, "a sword"), "12 gold and a sword");
    EXPECT_EQ(formatText("[%5d|%-4s|%03d]", -7, "ab", 5), "[   -7|ab  |005]");
    EXPECT_EQ(formatText("%.2f%%", 2.5), "2.50%");
    EXPECT_EQ(formatText("%x %X %o", 255, 255u, 8), "ff FF 10");
    EXPECT_EQ(formatText("%c%c", 'o', 'k'), "ok");
    EXPECT_EQ(formatText("%.3s", std::string("abcdef")), "abc");
    EXPECT_EQ(formatText("%ld and %hd", 5, int64_t{6}), "5 and 6");
}

TEST(FormatTest, ShowsValuesWithTheirOwnSignAndWidth)
{
    EXPECT_EQ(formatText("%d", UINT_MAX), "4294967295");
    EXPECT_EQ(formatText("%u", -1), "4294967295");
    EXPECT_EQ(formatText("%u", int64_t{-1}), "18446744073709551615");
    EXPECT_EQ(formatText("%x", int8_t{-1}), "ff");
    EXPECT_EQ(formatText("%d", INT64_MIN), "-9223372036854775808");
}

TEST(FormatTest, NeverHandsAMismatchToTheLibrary)
{
    struct Case {
        std::string_view format;
        FormatArg arg;
        std::string_view expected;
    };
    // Each of these would read the wrong type or a missing argument in a C formatter.
    const Case cases[] = {
        {"%s", 42, "42"},                                           // an integer for a text: shown as it is
        {"%d", "x", "x"},                                           // and a text for an integer
        {"%f", 42, "42"},                                           // an integer for a real number
        {"%c", "x", "x"},           {"%s and %s", "a", "a and %s"}, // no argument left: kept as written
        {"%n%p%*d", 42, "%n%p%*d"},                                 // conversions never carried out
        {"100%", 42, "100%"},                                       // a lone percent at the end
        {"%5", 42, "%5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vformatText(c.format, std::span(&c.arg, 1)), c.expected) << c.format;
}

TEST(FormatTest, PicksTheFormOfACountedText)
{
    const std::tuple<std::string_view, long long, std::string_view> cases[] = {
        {"%d day|%d days", 1, "%d day"},   {"%d day|%d days", 2, "%d days"}, {"%d day|%d days", 0, "%d days"},
        {"%d day|%d days", -1, "%d days"}, {"%d points", 1, "%d points"},    {"", 1, ""},
    };
    for (const auto& [text, count, form] : cases)
        EXPECT_EQ(countForm(text, count), form) << text << " " << count;
}

TEST(FormatTest, BoundsTheWidthThatAFormatAsksFor)
{
    EXPECT_EQ(formatText("%999999999d", 1).size(), 512u);
    EXPECT_EQ(formatText("%.999999999f", 1.0).size(), 514u);
    EXPECT_EQ(formatText("%-999999999s|", "a").size(), 513u);
}

} // namespace
} // namespace zelt
