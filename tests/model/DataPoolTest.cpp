/*
 * Covers what DataPool does itself: shortening large numbers for display, making display heroes
 * and items out of table rows, and keeping or dropping its state over Release and Initial.
 * getNumber is static, yet it takes its unit texts from the Lang table, so a rig or a database
 * must be alive while it runs. The shortening is tested with one-letter units and again with the
 * shipped texts, because the unit text changes how the number is written.
 */
#include "model/DataPool.h"

#include "ModelRig.h"
#include "engine/Files.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "services/DataBaseSystem.h"
#include "tables/Text.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::ModelRig;
using testing::TableText;

// Row 1100 is the unit for ten thousand, 1101 for a hundred million and 1102 for a thousand.
// Single letters without zeros show the plain form of the number.
const TableText LANG{
    "Lang.tab",
    3,
    {{1, "STRING"}},
    {{{0, "1100"}, {1, "w"}, {2, "1"}}, {{0, "1101"}, {1, "y"}, {2, "1"}}, {{0, "1102"}, {1, "k"}, {2, "1"}}}};

TEST(DataPoolTest, WritesLargeNumbersWithTheirUnit)
{
    ModelRig rig({LANG});
    // Negative values show as 0. A whole quotient has no decimals, as in 3000 to 3k, and others
    // get two, rounded: 123456 / 10000 = 12.3456 becomes 12.35w.
    const std::vector<std::pair<int, std::string>> cases{
        {-5, "0"},       {0, "0"},        {1, "1"},        {999, "999"},       {1500, "1.50k"},   {3000, "3k"},
        {9990, "9.99k"}, {100000, "10w"}, {250000, "25w"}, {123456, "12.35w"}, {100000000, "1y"},
    };
    for (const auto& [value, shown] : cases) {
        std::string out = "stale";
        DataPool::getNumber(out, value);
        EXPECT_EQ(out, shown) << value;
    }
}

// The game's own unit texts: English has no word for ten thousand or a hundred million, so the units carry the
// zeros that the number then takes.
TEST(DataPoolTest, WritesLargeNumbersInTheShippedUnits)
{
    Files files;
    // The search path must be set before the database's Initial, which loads the tables through
    // these files.
    files.addSearchPath(ZELT_CONTENT_SOURCE "/tables");
    DataBaseSystem database(files);
    database.Initial();
    // The results fit a quotient rounded to two decimals whose point then moves right by the zeros
    // in the unit. 12345 gives 1.23 and so 12.3K, and 123456789 gives 1.23 and so 123M. 99999999
    // is still below the hundred million unit, so it rounds up to 100000K and not to 100M.
    const std::vector<std::pair<int, std::string>> cases{
        {999, "999"},        {1000, "1K"},        {1500, "1.50K"},     {9990, "9.99K"},       {10000, "10K"},
        {12345, "12.3K"},    {15000, "15K"},      {21000, "21K"},      {123456, "123.5K"},    {99999999, "100000K"},
        {100000000, "100M"}, {123456789, "123M"}, {250000000, "250M"}, {2147483647, "2147M"},
    };
    for (const auto& [value, shown] : cases) {
        std::string out;
        DataPool::getNumber(out, value);
        EXPECT_EQ(out, shown) << value;
    }
}

TEST(DataPoolTest, MakesDisplayHeroesUpTo999AndItemsOfEveryRow)
{
    // Ids 999 and 1000 sit on both sides of the limit for display heroes. Rows name just the cells
    // that matter here.
    const TableText heroes{
        "HeroAttr.tab", 46, {{2, "STRING"}, {45, "STRING"}}, {{{0, "5"}}, {{0, "999"}}, {{0, "1000"}}}};
    const TableText equip{"Equip.tab",
                          45,
                          {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {44, "STRING"}},
                          {{{0, "10010001"}}, {{0, "10020001"}}}};
    const TableText common{"CommonItem.tab",
                           23,
                           {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}},
                           {{{0, "12000001"}}}};
    ModelRig rig({heroes, equip, common});
    ObjectManager* objects = rig.pool->getObjectManager();
    EXPECT_NE(objects->FindFakeHero(5), nullptr);
    EXPECT_NE(objects->FindFakeHero(999), nullptr);
    EXPECT_EQ(objects->FindFakeHero(1000), nullptr);
    EXPECT_EQ(objects->FindFakeHero(5)->GetTableID(), 5);
    EXPECT_NE(objects->FindFakeItem(10020001), nullptr);
    // The second argument restricts the search to one kind of item, so the same id is found as a
    // common item and missed as equipment.
    EXPECT_NE(objects->FindFakeItem(12000001, ObjectManager::FAKE_COMMON), nullptr);
    EXPECT_EQ(objects->FindFakeItem(12000001, ObjectManager::FAKE_EQUIP), nullptr);
    EXPECT_TRUE(objects->FindFakeItem(10010001)->IsVirtual());
}

TEST(DataPoolTest, ReleaseDropsModelsAndSelectionsButKeepsScreenChoices)
{
    ModelRig rig;
    DataPool& pool = *rig.pool;
    ObjectHero* hero = pool.getObjectManager()->CreateFakeHero(5);
    pool.SetSelectHero(hero);
    pool.SetSelectHeroList(hero, false);
    // A null hero is not added: the list still has one entry.
    pool.SetSelectHeroList(nullptr, false);
    EXPECT_EQ(pool.GetSelectHeroList()->size(), 1u);
    pool.setMainNavgShowUI(mMainNavgType{3});
    pool.setShopShowUI(mShopShowUIType{2});
    pool.m_battleFrom = BATTLE_FROM_ARENA;

    // The selected hero belongs to the ObjectManager, which goes away here, so the selection and
    // the list must be emptied with it or they would dangle.
    pool.Release();
    EXPECT_FALSE(pool.isReady());
    EXPECT_EQ(pool.getObjectManager(), nullptr);
    EXPECT_EQ(pool.GetBattleData(), nullptr);
    EXPECT_EQ(pool.GetSelectHero(), nullptr);
    EXPECT_TRUE(pool.GetSelectHeroList()->empty());
    pool.Tick(100); // nothing to tick

    pool.Initial();
    EXPECT_TRUE(pool.isReady());
    // The shop choice starts over, while the navigation choice and the battle's origin outlive the
    // restart.
    EXPECT_EQ(pool.getShopShowUI(), SHOP_SHOW_NONE);
    EXPECT_EQ(pool.getMainNavgShowUI(), 3);
    EXPECT_EQ(pool.m_battleFrom, BATTLE_FROM_ARENA);
    pool.SetSelectHeroList(nullptr, true);
    EXPECT_TRUE(pool.GetSelectHeroList()->empty());
}

} // namespace
} // namespace zelt
