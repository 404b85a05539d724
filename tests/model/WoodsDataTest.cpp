/*
 * Checks the player's own tree and the trees of others that can be robbed. A record from the
 * server gives level, seconds left and defenders, and the level's row in Wood.tab supplies the
 * values and the guardian, which is built as a hero from HeroAttr.tab. Tick on the outer object
 * counts down the times of the own tree. Candidates for robbing and the one chosen target arrive
 * through the same call and are kept apart by its flag.
 */
#include "model/WoodsData.h"

#include "ModelRig.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

constexpr int GUARDIAN = 16;

cMyWoodData tree(int level, int seconds, std::array<uint64_t, 6> defenders = {})
{
    cMyWoodData record;
    record.m_level = level;
    record.m_remainingSeconds = seconds;
    for (size_t slot = 0; slot < defenders.size(); ++slot)
        record.m_defenders[slot] = defenders[slot] ? X_GUID(defenders[slot]) : X_GUID();
    return record;
}

class WoodsDataTest : public ::testing::Test {
protected:
    WoodsDataTest() { woods.Initial(); }
    // This body runs before the members are destroyed, so woods lets go of its data while the rig
    // is still alive.
    ~WoodsDataTest() override { woods.Release(); }

    // Level 2 has the values from column 1 to column 5, of which 11 is the first and 15 the fifth,
    // and its guardian 16 in column 6.
    testing::ModelRig rig{
        {TableText{"Wood.tab", 7, {}, {{{0, "2"}, {1, "11"}, {5, "15"}, {6, "16"}}}},
         TableText{"HeroAttr.tab", 50, {{2, "STRING"}, {45, "STRING"}}, {{{0, "16"}, {2, "Warden"}}}}}};
    WoodsData woods;
};

TEST_F(WoodsDataTest, TheOwnTreeTakesItsLevelsGuardianAndDefenders)
{
    ObjectManager& objects = *rig.pool->getObjectManager();
    auto* defender = dynamic_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 900));
    // The first place holds a hero's guid. The second holds the guardian's table id, which must
    // resolve to the guardian object and not to a lookup by guid.
    const cMyWoodData record = tree(2, 30, {900, GUARDIAN, 0, 0, 0, 0});
    SelfWoodData& own = *woods.GetSelfWoodData();
    own.HandleData(&record);

    EXPECT_TRUE(own.isGrowing());
    EXPECT_EQ(own.getGrowTime(), 30000);
    EXPECT_EQ(own.getLevelValues()[0], 11);
    EXPECT_EQ(own.getLevelValues()[4], 15);
    EXPECT_EQ(own.getGuardianTableId(), GUARDIAN);
    ASSERT_NE(own.getGuardian(), nullptr);
    EXPECT_EQ(own.getGuardian()->GetTableID(), GUARDIAN);
    EXPECT_EQ(own.getGuardian()->GetLevel(), 2);
    EXPECT_EQ(own.getDefenders()[0], defender);
    EXPECT_EQ(own.getDefenders()[1], own.getGuardian());
    EXPECT_EQ(own.getDefenders()[2], nullptr);
    EXPECT_TRUE(own.HeroIsDefWood(defender));
    EXPECT_FALSE(own.HeroIsDefWood(nullptr));

    // Level 7 has no row, so the values and the guardian id from the last known level stay.
    const cMyWoodData unknownLevel = tree(7, 0);
    own.HandleData(&unknownLevel);
    EXPECT_EQ(own.getLevelValues()[0], 11); // kept from level 2
    EXPECT_EQ(own.getGuardianTableId(), GUARDIAN);
}

TEST_F(WoodsDataTest, CountdownsStopAtZero)
{
    SelfWoodData& own = *woods.GetSelfWoodData();
    const cMyWoodData record = tree(2, 1);
    own.HandleData(&record);
    // These setters take milliseconds, while the record above takes seconds: its 1 becomes 1000.
    own.SetRobCD(500);
    own.SetSafeCD(2500);
    woods.Tick(1000);
    EXPECT_EQ(own.getGrowTime(), 0);
    // 500 were left and 1000 passed; each countdown stops at 0 by itself while the safe time runs
    // on to 1500.
    EXPECT_EQ(own.GetRobCD(), 0);
    EXPECT_EQ(own.GetSafeCD(), 1500);
    woods.Tick(4000);
    EXPECT_EQ(own.GetSafeCD(), 0);

    const cMyWoodData resting = tree(2, 0);
    own.HandleData(&resting);
    EXPECT_FALSE(own.isGrowing());
    woods.Tick(1000);
    EXPECT_EQ(own.getGrowTime(), 0);
}

TEST_F(WoodsDataTest, ASecondRobListReplacesTheCandidates)
{
    cRobWoodData candidate;
    candidate.m_ownerName.set("Hale");
    woods.HandleRobData(candidate, true);
    // Listed candidates are appended even when they are equal, so the caller has to clear the list
    // before a new one arrives.
    woods.HandleRobData(candidate, true);
    EXPECT_EQ(woods.GetRobWoodCount(), 2);
    // With two candidates the valid indexes are 0 and 1; anything outside gives null.
    EXPECT_EQ(woods.GetRobWoodData(2), nullptr);
    EXPECT_EQ(woods.GetRobWoodData(-1), nullptr);

    woods.clearRobWoodList();
    candidate.m_ownerName.set("Ives");
    woods.HandleRobData(candidate, true);
    ASSERT_EQ(woods.GetRobWoodCount(), 1);
    EXPECT_EQ(woods.GetRobWoodData(0)->m_ownerName.view(), "Ives");
}

TEST_F(WoodsDataTest, TheRobTargetGetsItsLevelsGuardian)
{
    cRobWoodData target;
    target.m_level = 2;
    target.m_ownerName.set("Jory");
    // With false the record becomes the target and the list stays empty. The target is read
    // through the overload without an index, and level 2 determines its guardian.
    woods.HandleRobData(target, false);
    EXPECT_EQ(woods.GetRobWoodCount(), 0);
    EXPECT_EQ(woods.GetRobWoodData()->m_ownerName.view(), "Jory");
    ASSERT_NE(woods.GetRobGuardian(), nullptr);
    EXPECT_EQ(woods.GetRobGuardian()->GetTableID(), GUARDIAN);
}

} // namespace
} // namespace zelt
