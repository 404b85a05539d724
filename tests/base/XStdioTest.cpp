/*
 * Exercises the wrappers around the C text calls, together with the number, blank, hash, flag and
 * folder helpers beside them. Bad arguments must give a fixed failure value instead of reaching
 * the C library, and two tests put an observer on the log while they provoke such failures. A
 * failed ZELT_CHECK is tested on its own, as an exception that names the file and the condition.
 */
#include "base/XStdio.h"
#include "base/Assert.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace zelt {
namespace {

TEST(XStdioTest, CopiesWithinTheDestination)
{
    char destination[4] = {'x', 'x', 'x', 'x'};
    // A size of 4 leaves room for three letters and the terminator.
    EXPECT_EQ(XStdio::Strcpy_s(destination, "abcdef", 4), destination);
    EXPECT_STREQ(destination, "abc");
    // With size zero nothing is written, not even a terminator, and the call still counts as a
    // success.
    EXPECT_EQ(XStdio::Strcpy_s(destination, "z", 0), destination);
    EXPECT_STREQ(destination, "abc");
    XStdio::Strcpy_s(destination, "a", 4);
    // The earlier "bc" is gone, so the rest of the buffer is cleared and not just terminated.
    EXPECT_EQ(std::string_view(destination, 4), std::string_view("a\0\0\0", 4));

    std::string logged;
    log::observe([&](log::Level, std::string_view line) { logged += line; });
    EXPECT_EQ(XStdio::Strcpy_s(nullptr, "abc", 4), nullptr);
    EXPECT_EQ(XStdio::Strcpy_s(destination, "abc", -1), nullptr);
    // The observer refers to the local string, so it must be removed before the test ends.
    log::observe({});
    // The log quotes the text of the failed condition, so renaming the parameter would break this
    // check.
    EXPECT_NE(logged.find("[destination]"), std::string::npos) << logged;
    EXPECT_NE(logged.find("[destinationSize >= 0]"), std::string::npos) << logged;
}

TEST(XStdioTest, TheCLibraryCallsAnswerTheirFailureValuesForMissingText)
{
    log::observe([](log::Level, std::string_view) {});
    char text[8] = "ab";
    EXPECT_EQ(XStdio::Strcpy(nullptr, "a"), nullptr);
    EXPECT_EQ(XStdio::Strncpy(text, nullptr, 1), nullptr);
    EXPECT_EQ(XStdio::Strncat(text, "a", -1), nullptr);
    // Zero also means equal, so a caller cannot tell a missing text from a match by this answer.
    EXPECT_EQ(XStdio::Strcmp(nullptr, "a"), 0);
    EXPECT_EQ(XStdio::Strlen(nullptr), 0U);
    EXPECT_EQ(XStdio::Strstr("a", nullptr), nullptr);
    EXPECT_EQ(XStdio::Atoi(nullptr), -1);
    EXPECT_EQ(XStdio::Atof(nullptr), -1.0);
    EXPECT_EQ(XStdio::Strtouint(nullptr, nullptr, 10), 4294967295U);
    EXPECT_EQ(XStdio::Strtoint64(nullptr, nullptr, 10), 0);
    char* end = nullptr;
    // The text is readable here; it is the missing end pointer that Strtod refuses, while
    // Strtouint64 accepts one in the next test.
    EXPECT_EQ(XStdio::Strtod("1.5", nullptr), -1.0);
    EXPECT_EQ(XStdio::Chdir(nullptr), -1);
    log::observe({});
    EXPECT_EQ(XStdio::Strtod("1.5x", &end), 1.5);
    EXPECT_STREQ(end, "x");
}

TEST(XStdioTest, TheCLibraryCallsDoTheirWork)
{
    char text[16] = "ab";
    XStdio::Strcat(text, "cd");
    XStdio::Strncat(text, "efgh", 2);
    EXPECT_STREQ(text, "abcdef");
    XStdio::Strncpy(text, "xyz", 2);
    // Two letters fill the count, so no terminator is written and the old tail "cdef" stays.
    EXPECT_STREQ(text, "xycdef");
    EXPECT_LT(XStdio::Strcmp("a", "b"), 0);
    EXPECT_EQ(XStdio::Strncmp("abc", "abd", 2), 0);
    EXPECT_STREQ(XStdio::Strrchr("a/b/c", '/'), "/c");
    EXPECT_EQ(XStdio::Strtol("-12", nullptr, 10), -12);
    EXPECT_EQ(XStdio::Strtouint64("18446744073709551615", nullptr, 10), UINT64_MAX);

    // An array and not a pointer to a literal, because Strtok writes terminators into the text it
    // cuts.
    char words[] = "one,two,,three";
    std::vector<std::string> tokens;
    for (char* token = XStdio::Strtok(words, ","); token; token = XStdio::Strtok(nullptr, ","))
        tokens.emplace_back(token);
    EXPECT_EQ(tokens, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(XStdioTest, AFailedCheckNamesWhereItFailed)
{
    try {
        ZELT_CHECK(1 + 1 == 3);
        // Reached when the check lets a false condition pass without throwing.
        FAIL();
    } catch (const AssertionFailure& failure) {
        const std::string what = failure.what();
        EXPECT_NE(what.find("XStdioTest.cpp]["), std::string::npos) << what;
        EXPECT_NE(what.find("[1 + 1 == 3]"), std::string::npos) << what;
    }
}

TEST(XStdioTest, WritesAndRecognisesNumbers)
{
    EXPECT_EQ(XStdio::Itoa(-255, 10), "-255");
    EXPECT_EQ(XStdio::Itoa(255, 16), "ff");
    EXPECT_EQ(XStdio::Itoa(0, 10), "0");
    EXPECT_EQ(XStdio::Itoa(INT_MIN, 10), "-2147483648");
    // Base 16 shows the 32 bits of a negative number, while base 10 writes a minus sign.
    EXPECT_EQ(XStdio::Itoa(-1, 16), "ffffffff");
    EXPECT_EQ(XStdio::Itoa(35, 36), "z");
    // Digits and letters give 36 symbols, so base 37 has no notation and yields an empty text.
    EXPECT_EQ(XStdio::Itoa(1, 37), "");
    EXPECT_EQ(XStdio::Uint64toStr(255, 16), "ff");
    EXPECT_EQ(XStdio::Uint64toStr(UINT64_MAX, 10), "18446744073709551615");

    EXPECT_FALSE(XStdio::IsInteger("-"));
    EXPECT_TRUE(XStdio::IsInteger(""));
    EXPECT_TRUE(XStdio::IsInteger("-12"));
    EXPECT_FALSE(XStdio::IsInteger("1a"));
    EXPECT_FALSE(XStdio::IsInteger("1.5"));
    EXPECT_TRUE(XStdio::IsFloat("1.2.3"));
    // IsFloat accepts a lone point and repeated points, so a true answer does not promise a
    // readable number.
    EXPECT_TRUE(XStdio::IsFloat("."));
    EXPECT_FALSE(XStdio::IsFloat("1,5"));
}

TEST(XStdioTest, TrimsBlanks)
{
    std::string text = " \t a b \t";
    XStdio::EraseStrRightBlank(text);
    EXPECT_EQ(text, " \t a b");
    XStdio::EraseStrLeftBlank(text);
    EXPECT_EQ(text, "a b");
    text = " \t ";
    XStdio::EraseStrBlank(text);
    EXPECT_EQ(text, "");
}

TEST(XStdioTest, HashesFlagsAndCosts)
{
    EXPECT_EQ(XStdio::GetHashValue({}), 0u);
    EXPECT_EQ(XStdio::GetHashValue(std::string_view("a")), 0x61u);
    // Each step multiplies the hash by 16777619 and then mixes in the next byte; starting from 0,
    // the first letter comes out as its own code.
    EXPECT_EQ(XStdio::GetHashValue(std::string_view("ab")), (0x61u * 16777619u) ^ 0x62u);

    uint32_t flags = 0;
    SetUpdateFlag(flags, 31, true);
    EXPECT_EQ(flags, 0x80000000u);
    EXPECT_TRUE(IsUpdateFlagSet(flags, 31));
    EXPECT_FALSE(IsUpdateFlagSet(flags, 30));
    SetUpdateFlag(flags, 31, false);
    // Bit 32 lies outside the word, so the call must leave the flags alone; a plain shift by 32
    // would be undefined.
    SetUpdateFlag(flags, 32, true);
    EXPECT_EQ(flags, 0u);
    EXPECT_FALSE(IsUpdateFlagSet(~0u, 40));

    EXPECT_EQ(countStrenCost(2, 0, 10), 40);
    EXPECT_EQ(countStrenCost(0, 5, 10), 0);
    EXPECT_EQ(countStrenCost(-1, 5, 10), 0);
}

TEST(XStdioTest, MakesAFolderAndTheFoldersAboveIt)
{
    const auto root = std::filesystem::temp_directory_path() / ("zelt-dir-" + std::to_string(std::random_device{}()));
    const auto before = std::filesystem::current_path();
    EXPECT_TRUE(XStdio::CreateDir(root / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "a/b/c"));
    // A folder that is already there counts as success.
    EXPECT_TRUE(XStdio::CreateDir(root / "a/b/c"));
    EXPECT_EQ(std::filesystem::current_path(), before);
    std::ofstream(root / "file") << "x";
    // A plain file stands where a folder is needed, so the path cannot be made.
    EXPECT_FALSE(XStdio::CreateDir(root / "file/below"));
    EXPECT_FALSE(XStdio::CreateDir(""));
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace zelt
