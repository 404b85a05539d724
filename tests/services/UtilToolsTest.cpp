#include "services/UtilTools.h"

#include "base/Missing.h"
#include "engine/Files.h"
#include "engine/TempFolder.h"
#include "services/DataBaseSystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

namespace zelt {
namespace {

using testing::TempFolder;

class UtilToolsTest : public ::testing::Test {
protected:
    UtilToolsTest()
    {
        folder.write("Lang.tab", "id\ttext\tshown\nINT\tSTRING\tINT\n"
                                 "589\tConnecting\xE2\x80\xA6\t1\n"
                                 "590\tRetired text\t0\n"
                                 "591\t\t1\n");
        folder.write("Filter.tab", "id\tword\nINT\tSTRING\n1\tbad\n2\t\n3\t\xE5\x9D\x8F\n4\t**\n5\tBAD\n");
        files.addSearchPath(folder.path());
        tables.Initial();
        observeMissing([this] { ++missing; });
    }
    ~UtilToolsTest() override { observeMissing({}); }

    TempFolder folder;
    Files files;
    DataBaseSystem tables{files};
    int missing = 0;
};

TEST_F(UtilToolsTest, LooksTextsUpInTheLanguageTable)
{
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(Text::Connecting), "Connecting\xE2\x80\xA6");
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(590), ""); // switched off
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(591), "");
    EXPECT_EQ(missing, 0);
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(4242), "");
    EXPECT_EQ(missing, 1);
}

TEST_F(UtilToolsTest, TheWordFilterSkipsAnEmptyWord)
{
    EXPECT_EQ(UtilTools::Fiter("goodname"), 1);
    EXPECT_EQ(UtilTools::Fiter("Bad"), 1); // case-sensitive
    EXPECT_EQ(UtilTools::Fiter("verybadname"), 0);
    EXPECT_EQ(UtilTools::Fiter("\xE5\xA5\xBD\xE5\x9D\x8F"), 0);
    EXPECT_EQ(UtilTools::Fiter(""), 0);

    std::string line = "bad, BAD and \xE5\x9D\x8F, so **";
    UtilTools::FilterText(line);
    EXPECT_EQ(line, "***, *** and ***, so **");
}

TEST(UtilToolsConversionTest, PrintsNumbers)
{
    EXPECT_EQ(UtilTools::IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(UtilTools::UIntToString(4000000000u), "4000000000");
    EXPECT_EQ(UtilTools::FloatToString(2.5F), "2.50");
    EXPECT_EQ(UtilTools::FloatToString(-0.125F), "-0.12"); // to even, as the C library rounds
    EXPECT_EQ(UtilTools::StringToUInt(L"4000000000"), 4000000000u);
    EXPECT_EQ(UtilTools::StringToInt(L"12abc"), 12);
    EXPECT_EQ(UtilTools::StringToFloat(L" 0.5"), 0.5F);
}

TEST(UtilToolsConversionTest, ConvertsUtf8WithoutTouchingTheLocale)
{
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string before_copy = before ? before : "";
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"; // a, e acute, a CJK character, an emoji
    const std::wstring wide = UtilTools::MultiByte2WideChar(text);
    EXPECT_EQ(wide, (std::wstring{L'a', wchar_t(0xE9), wchar_t(0x4E2D), wchar_t(0x1F600)}));
    EXPECT_EQ(UtilTools::WideChar2MultiByte(wide), text);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before_copy);

    // Broken input: a lone continuation byte, a cut sequence, an overlong form, a surrogate.
    EXPECT_EQ(UtilTools::MultiByte2WideChar("\x80x\xE4\xB8"),
              (std::wstring{wchar_t(0xFFFD), L'x', wchar_t(0xFFFD), wchar_t(0xFFFD)}));
    EXPECT_EQ(UtilTools::MultiByte2WideChar("\xC0\xAF"), (std::wstring{wchar_t(0xFFFD), wchar_t(0xFFFD)}));
    EXPECT_EQ(UtilTools::MultiByte2WideChar("\xED\xA0\x80"), std::wstring{wchar_t(0xFFFD)});
    EXPECT_EQ(UtilTools::WideChar2MultiByte(std::wstring{wchar_t(0xD800), wchar_t(0x110000)}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(UtilToolsConversionTest, SplitsLists)
{
    std::vector<int> ids{9};
    EXPECT_EQ(UtilTools::ConvertStringToIntVector("1,,2,", ids, ","), 2);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(UtilTools::ConvertStringToIntVector("", ids, ","), 0);
    EXPECT_TRUE(ids.empty());

    std::vector<std::string> pieces;
    EXPECT_EQ(UtilTools::ConvertStringToVector("a||b|", pieces, "||"), 2);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b|"}));
    std::vector<std::wstring> wide;
    EXPECT_EQ(UtilTools::ConvertStringToVector(L"a||b|", wide, L"|"), 4);
    EXPECT_EQ(wide, (std::vector<std::wstring>{L"a", L"", L"b", L""}));

    EXPECT_EQ(UtilTools::findInVector(2, {1, 2, 2}), 1);
    EXPECT_EQ(UtilTools::findInVector(3, {1, 2, 2}), -1);
}

TEST(UtilToolsConversionTest, ChecksWhatThePlayerTypes)
{
    EXPECT_TRUE(UtilTools::isvalidAccount("Player42"));
    EXPECT_FALSE(UtilTools::isvalidAccount("player_42"));
    EXPECT_FALSE(UtilTools::isvalidAccount(""));
    EXPECT_TRUE(UtilTools::isvalidNumAccount("0123"));
    EXPECT_FALSE(UtilTools::isvalidNumAccount("error"));
    EXPECT_FALSE(UtilTools::isvalidNumAccount(""));

    EXPECT_EQ(UtilTools::isEmail("a@b.c"), 1);
    EXPECT_EQ(UtilTools::isEmail("a@bc"), 0);
    EXPECT_EQ(UtilTools::isEmail("@b.c"), 0);
    EXPECT_EQ(UtilTools::isEmail("a@b."), 0);
    EXPECT_EQ(UtilTools::isEmail("a.b@c"), 0);
}

TEST(UtilToolsConversionTest, WritesDatesAndDurations)
{
    EXPECT_EQ(UtilTools::getDatestr(20131225), "2013/12/25");
    EXPECT_EQ(UtilTools::getDatestr(5), "0000/05/");
    EXPECT_EQ(UtilTools::getDateHourstr(93005), "09:30:05");
    EXPECT_EQ(UtilTools::ConvertMillisecondToTimeString(3723 * 1000), "01:02:03");
    EXPECT_EQ(UtilTools::ConvertMillisecondToTimeString(UINT_MAX), "1193:02:47");
    EXPECT_EQ(toUpper('a'), 'A');
    EXPECT_EQ(toLower('Q'), 'q');
    EXPECT_EQ(toLower('1'), '1');
}

} // namespace
} // namespace zelt
