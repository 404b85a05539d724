/*
 * Feeds hand-built packets straight into a BloodData and reads the result back through its
 * getters, with no server involved. The current floor can be created by a monster packet or by a
 * plus offer that arrives first, and a later offer works on the floor that is already there.
 * Initial runs before the handlers, and running it again clears the offer while the floor and the
 * progress stay.
 */
#include "model/BloodData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Sets just the first monster id, which is enough to tell groups apart once the model has
// reordered them.
StairMonster group(int firstMonster)
{
    StairMonster monsters;
    monsters.m_monsterIds[0] = firstMonster;
    return monsters;
}

TEST(BloodDataTest, ABufferOfferBeforeAnyMonstersMakesAFloorWithOnlyItsStars)
{
    BloodData tower;
    tower.Initial();
    GCStairPlusPacket offer;
    offer.m_begin = 1;
    offer.m_stars = {3, 6, 9};
    offer.m_pluses = {11, 12, 13};
    offer.m_layer = 4;
    offer.m_accStar = 20;
    offer.m_curStar = 2;
    tower.handleStairPlusPacket(&offer);
    // A null packet is ignored: the plus count of 1 checked below shows that it neither counted as
    // a second offer nor wiped the first.
    tower.handleStairPlusPacket(nullptr);

    const BattleLayer* floor = tower.GetCurrentLayer();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->layer, 4);
    EXPECT_EQ(floor->accStar, 20);
    EXPECT_EQ(floor->curStar, 2);
    // No monster packet has come, so the fields an offer doesn't carry hold -1 rather than 0 and
    // the group still equals a default one.
    EXPECT_EQ(floor->plusAttack, -1);
    EXPECT_EQ(floor->maxPassLayers, -1);
    EXPECT_EQ(floor->groups[0], StairMonster{});
    EXPECT_EQ(tower.GetPlusChoices(), (std::array<int, 3>{11, 12, 13}));
    EXPECT_EQ(tower.GetPlusCount(), 1);
}

TEST(BloodDataTest, MonsterGroupsAreStoredInReverseAndReplaceTheFloor)
{
    BloodData tower;
    tower.Initial();
    GCStairMonsterGroupPacket monsters;
    monsters.m_layer = 7;
    monsters.m_plusHp = 30;
    // Packet index i lands at floor index 2 - i: 100, 200, 300 is stored as 300, 200, 100.
    monsters.m_groups = {group(100), group(200), group(300)};
    monsters.m_maxTotalStar = 45;
    tower.handleMonsterPacket(&monsters);

    const BattleLayer* floor = tower.GetCurrentLayer();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->groups[0].m_monsterIds[0], 300);
    EXPECT_EQ(floor->groups[1].m_monsterIds[0], 200);
    EXPECT_EQ(floor->groups[2].m_monsterIds[0], 100);
    EXPECT_EQ(floor->layer, 7);
    EXPECT_EQ(floor->plusHp, 30);
    EXPECT_EQ(floor->maxTotalStar, 45);

    GCStairPlusPacket offer;
    tower.handleStairPlusPacket(&offer);
    EXPECT_EQ(tower.GetCurrentLayer(), floor); // the same floor, its groups kept
    EXPECT_EQ(floor->groups[0].m_monsterIds[0], 300);
    tower.Release();
}

TEST(BloodDataTest, InitialForgetsOnlyTheOffer)
{
    BloodData tower;
    tower.Initial();
    GCStairRetEnterPacket entered;
    entered.m_times = 2;
    entered.m_leftTimes = 1;
    entered.m_layer = 5;
    tower.handleStairEnterPacket(&entered);
    GCStairPlusPacket offer;
    offer.m_begin = 1;
    offer.m_stars = {1, 2, 3};
    tower.handleStairPlusPacket(&offer);
    tower.SetExp(80);
    tower.SetItemID(12000001);

    tower.Initial();
    EXPECT_EQ(tower.GetTimes(), 2);
    EXPECT_EQ(tower.GetLayer(), 5);
    EXPECT_NE(tower.GetCurrentLayer(), nullptr);
    EXPECT_EQ(tower.GetExp(), 80);
    EXPECT_EQ(tower.GetItemID(), 12000001);
    EXPECT_EQ(tower.GetBegin(), 0);
    EXPECT_EQ(tower.GetStarChoices(), (std::array<int, 3>{}));
    EXPECT_EQ(tower.GetPlusCount(), 0);
}

} // namespace
} // namespace zelt
