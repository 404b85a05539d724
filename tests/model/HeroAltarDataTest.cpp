/*
 * Builds three small tables that refer to each other and checks that the altar data joins them: an
 * altar names its cost item and its award lines, an award line lists item ids, and the item table
 * supplies the names. References that lead nowhere give empty results.
 */
#include "model/HeroAltarData.h"

#include "ModelRig.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

TEST(HeroAltarDataTest, NamesTheItemsAnAltarMayAward)
{
    // Columns 10 and 11 are row positions in the award table, counted from 0, for the plain and
    // the other kind of award.
    const TableText altars{"Sacrifice.tab",
                           12,
                           {},
                           {{{0, "1"}, {1, "10"}, {4, "12000001"}, {5, "2"}, {10, "0"}, {11, "1"}},
                            {{0, "2"}, {4, "12000099"}, {10, "5"}}}};
    // Ids within a cell are separated by "|", and -1 marks an unused cell. Names come out in the
    // order listed, so Frost precedes Ember; 12000099 has no item row and is left out.
    const TableText awards{"SacrificeAward.tab",
                           9,
                           {{0, "STRING"}, {2, "STRING"}, {4, "STRING"}, {6, "STRING"}, {8, "STRING"}},
                           {{{0, "12000002|12000001"}, {2, "-1"}, {4, "-1"}, {6, "12000099"}, {8, "-1"}},
                            {{0, "-1"}, {2, "-1"}, {4, "-1"}, {6, "-1"}, {8, "-1"}}}};
    const TableText items{"CommonItem.tab",
                          6,
                          {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}},
                          {{{0, "12000001"}, {1, "Ember"}}, {{0, "12000002"}, {1, "Frost"}}}};
    testing::ModelRig rig{{altars, awards, items}};
    HeroAltarData data;
    data.Initial();
    ASSERT_EQ(data.getAltars().size(), 2u);
    // Refers into the list held by `data`, so it must not be used after Release() empties that
    // list.
    const HeroAltar& first = data.getAltars()[0];
    EXPECT_EQ(first.getOpenLevel(), 10);
    EXPECT_EQ(first.getCostItemNum(), 2);
    EXPECT_EQ(first.getCostItemName(), "Ember");
    EXPECT_EQ(first.getAwardItems(false), (std::vector<std::string>{"Frost", "Ember"}));
    EXPECT_TRUE(first.getAwardItems(true).empty());
    const HeroAltar& second = data.getAltars()[1];
    EXPECT_EQ(second.getCostItemName(), "");
    EXPECT_TRUE(second.getAwardItems(false).empty()); // line 5 does not exist
    data.Release();
    EXPECT_TRUE(data.getAltars().empty());
}

} // namespace
} // namespace zelt
