#include "tables/DBFile.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zelt {
namespace {

/// Collects what the parser logs.
class LogLines {
public:
    LogLines()
    {
        log::observe([this](log::Level, std::string_view line) { m_lines += std::string(line) + "\n"; });
    }
    ~LogLines() { log::observe({}); }
    const std::string& text() const { return m_lines; }

private:
    std::string m_lines;
};

int integerAt(const DBFile& file, int line, int column)
{
    return file.cell(line, column)->integer();
}

std::string_view textAt(const DBFile& file, int line, int column)
{
    return file.text(*file.cell(line, column));
}

TEST(DBFileTest, ReadsEachColumnWithItsDeclaredType)
{
    DBFile file(42);
    ASSERT_TRUE(file.CreateDBFromMemory("id\tname\tratio\tbig\ticon\tnote\n"
                                        "INT\tSTRING\tFLOAT\tUINT\tUINT64\tint\n"
                                        "7\tsword\t1.5\t4000000000\t\tshield\n"
                                        "-3\tshield\t\t\tsword\t\n"));
    EXPECT_EQ(file.GetDBFileID(), 42u);
    EXPECT_EQ(file.GetFieldsNum(), 6);
    EXPECT_EQ(file.GetRecordsNum(), 2);
    EXPECT_EQ(file.columnType(5), DBFile::T_STRING); // type words are case-sensitive

    EXPECT_EQ(integerAt(file, 0, 0), 7);
    EXPECT_EQ(textAt(file, 0, 1), "sword");
    EXPECT_EQ(file.cell(0, 2)->real(), 1.5F);
    EXPECT_EQ(file.cell(0, 3)->unsignedInteger(), 4000000000u);
    EXPECT_EQ(integerAt(file, 1, 0), -3);
    EXPECT_EQ(file.cell(1, 2)->real(), 0.0F); // empty numbers are 0
    EXPECT_EQ(file.cell(1, 3)->unsignedInteger(), 0u);

    // Each text is kept once, whichever column it appears in, and an empty cell is the empty text.
    EXPECT_EQ(file.pool(), std::string_view("\0sword\0shield\0", 14));
    EXPECT_EQ(file.text(*file.cell(0, 1)), file.text(*file.cell(1, 4)));
    EXPECT_EQ(file.text(*file.cell(0, 5)), file.text(*file.cell(1, 1)));
    EXPECT_STREQ(file.text(*file.cell(0, 4)), "");
    EXPECT_EQ(file.text(*file.cell(0, 4)), file.text(*file.cell(1, 5)));
}

TEST(DBFileTest, NeedsANameLineAndATypeLine)
{
    for (const std::string_view text : {"", "id\tname", "id\tname\r\n\r\n"}) {
        DBFile file;
        EXPECT_FALSE(file.CreateDBFromMemory(text)) << text;
        EXPECT_EQ(file.GetRecordsNum(), 0);
        EXPECT_EQ(file.GetFieldsNum(), 0);
    }
    // A file that begins with a line end takes that empty line as its names, and its names as types.
    DBFile file;
    EXPECT_TRUE(file.CreateDBFromMemory("\nid\tname\nINT\tSTRING\n1\ta\n"));
    EXPECT_EQ(file.columnType(0), DBFile::T_STRING);
    EXPECT_EQ(file.GetRecordsNum(), 2);
    EXPECT_EQ(textAt(file, 0, 0), "INT");
    EXPECT_EQ(file.lineOfKey(1), 1);
}

TEST(DBFileTest, SkipsLinesThatAreNotRecordsAndSaysWhere)
{
    const LogLines log;
    DBFile file;
    ASSERT_TRUE(file.CreateDBFromMemory("id\tname\r\n"
                                        "INT\tSTRING\r\n"
                                        "1\tone\r\n"
                                        "2\r\n"              // a cell short
                                        "3\tthree\textra\n"  // a cell over
                                        "\r\n\n\n"           // blank lines vanish
                                        "\tno key\n"         // an empty key
                                        "#4\tcomment\n"      // a comment
                                        " #5\tspace first\n" // not a comment
                                        "6\tsix",
                                        "Sample.tab"));
    EXPECT_EQ(file.GetRecordsNum(), 3);
    EXPECT_EQ(textAt(file, 1, 1), "space first");
    EXPECT_EQ(file.lineOfKey(0), 1); // its key has no digits before the "#"
    EXPECT_EQ(textAt(file, 2, 1), "six");
    EXPECT_NE(log.text().find("Sample.tab:4: skipped"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Sample.tab:5: skipped"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Sample.tab:9: skipped"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("Sample.tab:10"), std::string::npos) << log.text();

    DBFile unix;
    unix.CreateDBFromMemory("id\tname\nINT\tSTRING\n1\tone\n2\n3\tthree\textra\n\n\tno key\n#4\tc\n #5\ts\n6\tsix");
    EXPECT_EQ(unix.GetRecordsNum(), 3);
    EXPECT_EQ(unix.pool(), std::string_view("\0one\0s\0six\0", 11));
}

TEST(DBFileTest, SaysWhyTextCutShortOrGarbledIsDamaged)
{
    const std::string whole = "id\tname\taddress\nINT\tSTRING\tSTRING\n1\tLocal\t127.0.0.1\n2\tDusk\t10.0.0.2\n";
    const struct {
        std::string text;
        std::string damage;
    } cases[] = {
        {whole, ""},
        {"id\tname\nINT\tSTRING\n# a comment\n\n1\tLocal\n", ""},
        {whole.substr(0, 20), "its type line has 2 columns for 3 names"},
        {whole.substr(0, 40), "line 3 has 2 cells for 3 columns"},
        {"id\tname\tstate", "it has no type line"},
        {"\x89PNG\x1a\x0b\x07\x01\xff", "it has no type line"},
        {whole + "\tNoKey\t1.1.1.1\n", "line 5 has no key"},
        {whole + "1\tAgain\t1.1.1.1\n", "line 5 repeats the key 1 of line 3"},
    };
    for (const auto& [text, damage] : cases) {
        DBFile file;
        file.CreateDBFromMemory(text, "SelectServer.tab");
        EXPECT_EQ(file.damage(), damage) << text;
    }
}

TEST(DBFileTest, CutsLongLinesAndEndsAtANul)
{
    // 10300 bytes: the first 10239 form one line, the last 61 another.
    const std::string tail = "9\t" + std::string(59, 't');
    const std::string line = "1\t" + std::string(10300 - 2 - tail.size(), 'x') + tail;
    DBFile file;
    ASSERT_TRUE(file.CreateDBFromMemory("id\tname\nINT\tSTRING\n" + line + "\n"));
    ASSERT_EQ(file.GetRecordsNum(), 2);
    EXPECT_EQ(textAt(file, 0, 1).size(), DBFile::LINE_LIMIT - 2);
    EXPECT_EQ(integerAt(file, 1, 0), 9);
    EXPECT_EQ(textAt(file, 1, 1), std::string(59, 't'));

    DBFile cut;
    cut.CreateDBFromMemory(std::string_view("id\tname\nINT\tSTRING\n1\ta\n\0"
                                            "2\tb\n",
                                            26));
    EXPECT_EQ(cut.GetRecordsNum(), 1);
}

TEST(DBFileTest, ARepeatedKeyEndsTheIndexButKeepsTheRecords)
{
    const LogLines log;
    DBFile file;
    EXPECT_FALSE(
        file.CreateDBFromMemory("id\tname\nINT\tSTRING\n7\tfirst\n# note\n8\teight\n7\tsecond\n9\tnine\n", "Keys.tab"));
    EXPECT_EQ(file.GetRecordsNum(), 4);
    EXPECT_EQ(file.lineOfKey(7), 0);
    EXPECT_EQ(file.lineOfKey(8), 1);
    EXPECT_EQ(file.lineOfKey(9), -1); // after the repeat: by position only
    EXPECT_EQ(textAt(file, 3, 1), "nine");
    EXPECT_NE(log.text().find("Keys.tab:6: key 7 repeats line 3"), std::string::npos) << log.text();
}

TEST(DBFileTest, ReadsWideTextAndFiles)
{
    DBFile wide;
    ASSERT_TRUE(wide.CreateDBFromMemory(std::wstring_view(L"id\tname\nINT\tSTRING\n7\t\u4E2D\u6587\n")));
    EXPECT_EQ(textAt(wide, 0, 1), "\xE4\xB8\xAD\xE6\x96\x87");

    const auto path = std::filesystem::temp_directory_path() / "zelt-dbfile-test.tab";
    std::ofstream(path, std::ios::binary) << "id\tname\nINT\tSTRING\n8\teight\n";
    DBFile file;
    EXPECT_TRUE(file.CreateDBFromFile(path));
    EXPECT_EQ(textAt(file, file.lineOfKey(8), 1), "eight");
    std::filesystem::remove(path);
    EXPECT_FALSE(file.CreateDBFromFile(path));
    EXPECT_EQ(file.GetRecordsNum(), 0);
    EXPECT_FALSE(file.CreateDBFromFile(""));
}

TEST(DBFileTest, AnswersNoCellOutsideTheTable)
{
    DBFile file;
    file.CreateDBFromMemory("id\tname\nINT\tSTRING\n1\ta\n2\tb\n");
    EXPECT_NE(file.cell(1, 1), nullptr);
    EXPECT_EQ(file.cell(-1, 0), nullptr);
    EXPECT_EQ(file.cell(2, 0), nullptr);
    EXPECT_EQ(file.cell(0, 2), nullptr);
    EXPECT_EQ(file.cell(0, -1), nullptr);

    file.Reset(3);
    EXPECT_EQ(file.GetRecordsNum(), 0);
    EXPECT_EQ(file.cell(0, 0), nullptr);
    EXPECT_EQ(file.lineOfKey(1), -1);
}

} // namespace
} // namespace zelt
