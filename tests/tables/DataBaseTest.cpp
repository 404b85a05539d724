#include "tables/DataBase.h"

#include "base/Missing.h"
#include "tables/rows/Lang.h"
#include "tables/rows/SelectServer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

/// A row type whose columns do not all match the file: the checks must catch each.
struct Probe : RowOf<TableId::SelectServer> {
    using Row::integer;
    using Row::integers;
    using Row::real;
    using Row::text;
    using Row::texts;
    using Row::unsignedInteger;
    using RowOf::RowOf;
};

constexpr std::string_view SERVERS = "id\tname\taddress\tport\tratio\thost\tlist\n"
                                     "INT\tSTRING\tSTRING\tINT\tFLOAT\tSTRING\tSTRING\n"
                                     "3\tDawn\t127.0.0.1\t8000\t0.5\tlocalhost:8001\t4||5|x\n"
                                     "9\tDusk\t10.0.0.2\t8100\t2\t\t\n";

class DataBaseTest : public testing::Test {
protected:
    DataBaseTest()
    {
        observeMissing([this] { ++missing; });
        table.CreateDBFromMemory(SERVERS);
    }
    ~DataBaseTest() override { observeMissing({}); }

    DataBase table{static_cast<int>(TableId::SelectServer), "SelectServer.tab"};
    int missing = 0;
};

TEST_F(DataBaseTest, FindsRowsByKeyPositionAndContent)
{
    const auto dusk = table.find<SelectServerTable>(9);
    ASSERT_TRUE(dusk);
    EXPECT_EQ(dusk->id(), 9);
    EXPECT_EQ(dusk->line(), 1);
    EXPECT_EQ(dusk->name(), "Dusk");
    EXPECT_EQ(dusk->port(), 8100);
    EXPECT_EQ(dusk->updateHost(), "");
    EXPECT_FALSE(table.find<SelectServerTable>(4));

    EXPECT_EQ(table.at<SelectServerTable>(0)->address(), "127.0.0.1");
    EXPECT_FALSE(table.at<SelectServerTable>(2));
    EXPECT_FALSE(table.at<SelectServerTable>(-1));

    const auto found = table.findFirst<SelectServerTable>([](const auto& row) { return row.port() > 8000; });
    EXPECT_EQ(found->id(), 9);

    std::vector<int> ids;
    for (const SelectServerTable row : table.rows<SelectServerTable>())
        ids.push_back(row.id());
    EXPECT_EQ(ids, (std::vector<int>{3, 9}));
    EXPECT_EQ(missing, 0);
}

TEST_F(DataBaseTest, ACellOfAnotherTypeOrOutsideTheTableReadsAsNothing)
{
    const Probe dawn = *table.find<Probe>(3);
    EXPECT_EQ(dawn.real(4), 0.5F);
    EXPECT_EQ(missing, 0);

    EXPECT_EQ(dawn.integer(1), 0);          // a text
    EXPECT_EQ(dawn.text(3), "");            // an integer
    EXPECT_EQ(dawn.unsignedInteger(3), 0u); // an integer, not unsigned
    EXPECT_EQ(dawn.real(3), 0.0F);
    EXPECT_EQ(dawn.integer(7), 0); // beyond the last column
    EXPECT_EQ(dawn.text(-1), "");
    EXPECT_EQ(*dawn.text(12).data(), '\0'); // still a terminated text
    EXPECT_EQ(missing, 7);
}

TEST_F(DataBaseTest, SplitsListCells)
{
    const Probe dawn = *table.find<Probe>(3);
    EXPECT_EQ(dawn.integers(6), (std::vector<int>{4, 5, 0}));
    EXPECT_EQ(dawn.texts(6), (std::vector<std::string_view>{"4", "5", "x"}));
    EXPECT_EQ(dawn.integers(2, "."), (std::vector<int>{127, 0, 0, 1}));
    EXPECT_TRUE(table.find<Probe>(9)->integers(6).empty());
}

TEST_F(DataBaseTest, RefusesARowTypeOfAnotherTable)
{
    EXPECT_FALSE(table.find<LangTable>(3));
    EXPECT_FALSE(table.at<LangTable>(0));
    EXPECT_TRUE(table.rows<LangTable>().empty());
    EXPECT_EQ(missing, 3);
}

TEST_F(DataBaseTest, AnEmptyTextIsAnEmptyTable)
{
    EXPECT_FALSE(table.CreateDBFromMemory(""));
    EXPECT_EQ(table.GetRecordsNum(), 0);
    EXPECT_EQ(table.GetFieldsNum(), 0);
    EXPECT_FALSE(table.find<SelectServerTable>(3));
    EXPECT_EQ(table.GetDBFileID(), static_cast<int>(TableId::SelectServer));
}

} // namespace
} // namespace zelt
