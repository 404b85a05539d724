/*
 * Pins down how the lenient number readers and the text splitter treat odd input. A number is read
 * from the front of the text after blanks and a sign, what follows is ignored, and text without a
 * number gives zero. The splitter returns views of the pieces between separators.
 */
#include "base/Numbers.h"
#include "base/Split.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace zelt {
namespace {

TEST(NumbersTest, ReadsTheLeadingNumberOfAText)
{
    struct Case {
        std::string_view text;
        int32_t integer;
        uint32_t unsignedInteger;
    };
    // Too large a number stops at the end of the type's range, while a small negative one wraps
    // when read as unsigned: -42 gives 4294967296 - 42 = 4294967254.
    const Case cases[] = {
        {"12abc", 12, 12},
        {"abc", 0, 0},
        {"", 0, 0},
        {"  \t-42", -42, 4294967254u},
        {"+7", 7, 7},
        {"4000000000", 2147483647, 4000000000u},
        {"-99999999999", -2147483647 - 1, 4294967295u},
        {"99999999999", 2147483647, 4294967295u},
        {"- 5", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt(c.text), c.integer) << c.text;
        EXPECT_EQ(parseUInt(c.text), c.unsignedInteger) << c.text;
    }
}

TEST(NumbersTest, ReadsRealNumbersWhateverTheLocale)
{
    EXPECT_EQ(parseFloat("1.5"), 1.5F);
    EXPECT_EQ(parseFloat(" -0.25x"), -0.25F);
    EXPECT_EQ(parseFloat("+2e3"), 2000.0F);
    EXPECT_EQ(parseFloat("abc"), 0.0F);
    EXPECT_EQ(parseFloat("--1"), 0.0F);
    EXPECT_EQ(parseFloat("1e-400"), 0.0F);
    EXPECT_TRUE(std::isinf(parseFloat("1e400")));
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    EXPECT_TRUE(std::isinf(parseFloat("1e39")));
    // A locale with a decimal comma, where the C library would stop at the point.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(parseFloat("1.5"), 1.5F);
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        std::setlocale(LC_NUMERIC, "C");
    }
}

TEST(SplitTest, DropsEmptyPiecesAndTakesTheWholeSeparator)
{
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(splitText("a||b|", "|"), (Pieces{"a", "b"}));
    EXPECT_EQ(splitText("a||b|", "||"), (Pieces{"a", "b|"}));
    EXPECT_EQ(splitText("1,,2,", ","), (Pieces{"1", "2"}));
    EXPECT_EQ(splitText("abc", "|"), (Pieces{"abc"}));
    EXPECT_TRUE(splitText("", "|").empty());
    EXPECT_TRUE(splitText("a|b", "").empty());
    EXPECT_TRUE(splitText("|||", "|").empty());
}

} // namespace
} // namespace zelt
