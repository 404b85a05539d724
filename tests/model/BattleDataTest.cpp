/*
 * Checks how BattleData plays back a recorded fight. PrepareData() takes the record and sets up
 * the fighters, and each tickRound() then applies one round's states to them until it returns
 * false. The helpers build records whose ids tie everything together: attackers are 100 to 102,
 * defenders 200 to 202, and a round's state reaches a fighter through its id.
 */
#include "model/BattleData.h"

#include "ModelRig.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::ModelRig;

cFObjectData fighter(uint64_t id, int tableId)
{
    cFObjectData data;
    data.m_id = X_GUID(id);
    data.m_tableId = tableId;
    data.m_quality = 2;
    data.m_level = 7;
    return data;
}

// Distance and speed are the same in every state, so between rounds only the hit points and the
// impacts differ.
cFObjectInfo state(uint64_t id, int hp, std::vector<ActiveImpact> impacts = {})
{
    cFObjectInfo info;
    info.m_id = X_GUID(id);
    info.m_hp = hp;
    info.m_fightDistance = 3;
    info.m_attackSpeed = 4;
    for (const ActiveImpact& impact : impacts)
        info.m_impacts.add(impact);
    return info;
}

/// Three heroes against three monsters, over `rounds` rounds in which every fighter loses 10 hit points a round.
cFightInfo battle(int rounds, int firstHero = 5)
{
    cFightInfo record;
    for (uint64_t i = 0; i < 3; ++i) {
        record.m_attackers.add(fighter(100 + i, firstHero));
        record.m_defenders.add(fighter(200 + i, 9001));
    }
    for (int round = 0; round < rounds; ++round) {
        cFightRoundInfo info;
        // Attackers start at 100 hit points and defenders at 90, so in the third round, index 2,
        // they stand at 80 and 70.
        for (uint64_t i = 0; i < 3; ++i) {
            info.m_attackers.add(state(100 + i, 100 - 10 * round));
            info.m_defenders.add(state(200 + i, 90 - 10 * round));
        }
        cAttackInfo attack;
        // Each round holds a single attack, made by the first hero.
        attack.m_attacker = X_GUID(100);
        info.m_attacks.add(attack);
        record.m_rounds.add(info);
    }
    record.m_result = 1;
    record.m_maxFightDistance = 50;
    return record;
}

class BattleDataTest : public ::testing::Test {
protected:
    // Hero row 5 has a picture and row 6 has none; all monsters use row 9001. The rig comes before
    // data because the reference is taken from its pool.
    ModelRig rig{{testing::heroAttrTable({{{0, "5"}, {45, "abc.pvr"}}, {{0, "6"}}}),
                  {"FightMonster.tab", 29, {{27, "STRING"}}, {{{0, "9001"}, {27, "wolf.pvr"}, {28, "1"}}}}}};
    BattleData& data = *rig.pool->GetBattleData();
};

TEST_F(BattleDataTest, PlaysEveryRoundThenStops)
{
    // With no rounds the first tick already reports the end.
    data.PrepareData(battle(0));
    EXPECT_FALSE(data.tickRound());

    data.PrepareData(battle(3));
    EXPECT_TRUE(data.isWin());
    EXPECT_EQ(data.GetMaxFightDistance(), 50);
    // Found once and kept: rounds and ResetRound() change the fighter in place, so the pointer
    // stays good for the whole test.
    BattleObject* hero = data.FindFighterByGUID(X_GUID(101));
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isAttacker());
    EXPECT_EQ(hero->GetIndex(), 1);
    EXPECT_EQ(hero->GetHP(), 0); // no state before the first round
    EXPECT_EQ(hero->GetFightDistance(), 1);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(data.tickRound());
        EXPECT_EQ(hero->GetHP(), 100 - 10 * round);
        EXPECT_EQ(data.getRoundAttackData()->size(), 1u);
    }
    EXPECT_EQ(hero->GetNextState(), &data.record()->m_rounds[2].m_attackers[1]); // the last round is its own next
    EXPECT_EQ(hero->GetNextFightDistance(), 7);
    // A tick past the end changes nothing, and the round counter stays at 3.
    EXPECT_FALSE(data.tickRound());
    EXPECT_EQ(data.GetcurRound(), 3);

    // Rewinds without a new PrepareData(), so the next tick applies the first round again and the
    // hero is back at 100.
    data.ResetRound();
    ASSERT_TRUE(data.tickRound());
    EXPECT_EQ(hero->GetHP(), 100);
}

TEST_F(BattleDataTest, TakesTheRecordOverWithoutCopyingIt)
{
    cFightInfo received = battle(3);
    // Noted before the move; finding the same address afterwards proves that the rounds' storage
    // changed hands.
    const cFightRoundInfo* rounds = &received.m_rounds[0];
    data.PrepareData(std::move(received));
    EXPECT_TRUE(received.m_rounds.empty());
    EXPECT_EQ(&data.record()->m_rounds[0], rounds); // the same storage
}

TEST_F(BattleDataTest, NamesPicturesAfterTheHeroOrMonsterRow)
{
    data.PrepareData(battle(1));
    const BattleObject* hero = (*data.getAttack())[0];
    const BattleObject* wolf = (*data.getDefense())[0];
    // The picture abc.pvr loses its extension for the body and the small icon, which get .png,
    // while the head icon keeps .pvr. A prefix tells the three apart.
    EXPECT_EQ(hero->GetBody(), "zhp_abc.png");
    EXPECT_EQ(hero->GetSmallIcon(), "zht_abc.png");
    EXPECT_EQ(hero->GetHeadIcon(), "zhf_abc.pvr");
    EXPECT_TRUE(wolf->isMonster());
    EXPECT_EQ(wolf->GetHeadIcon(), "zhf_wolf.pvr");
}

TEST_F(BattleDataTest, KeepsTheNonZeroHurtsAndDeltasOfTheRound)
{
    cFightInfo record = battle(1);
    // Each impact is an id, a hurt and a magic delta. All four stay in the impact list, but zeros
    // are left out of the other two, so positions there do not match the impacts: the hurts are 5
    // and 7, the deltas just -2.
    record.m_rounds[0].m_attackers[0] = state(100, 50, {{7, 0, 0}, {8, 5, 0}, {9, 0, 0}, {10, 7, -2}});
    // Takes the place of fighter 101's state. The unknown id is skipped, and 101, with no state
    // this round, keeps its 0 hit points.
    record.m_rounds[0].m_attackers[1] = state(999, 50); // no such fighter
    data.PrepareData(std::move(record));
    ASSERT_TRUE(data.tickRound());
    const BattleObject* hero = data.FindFighterByGUID(X_GUID(100));
    EXPECT_EQ(hero->GetImpact()->size(), 4u);
    EXPECT_EQ((*hero->GetImpact())[3].GetId(), 10);
    EXPECT_EQ(*hero->GetImpactHurt(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(*hero->GetMagicDelta(), (std::vector<int32_t>{-2}));
    EXPECT_EQ(data.FindFighterByGUID(X_GUID(101))->GetHP(), 0);
}

TEST_F(BattleDataTest, TheNextBattleReusesTheFightersAndStartsClean)
{
    cFightInfo first = battle(1);
    // Leaves a hurt and a delta on fighter 100, which must be gone when its object serves the next
    // battle.
    first.m_rounds[0].m_attackers[0] = state(100, 50, {{8, 5, 3}});
    data.PrepareData(std::move(first));
    ASSERT_TRUE(data.tickRound());
    data.DestroyBattleData();

    data.PrepareData(battle(1, 6)); // heroes of a row without a picture
    // Three fighters a side make 6; a larger number would mean that new objects were made instead
    // of reusing the old ones.
    EXPECT_EQ(data.pool()->pooled(), 6u);
    const BattleObject* hero = data.FindFighterByGUID(X_GUID(100));
    EXPECT_TRUE(hero->GetImpactHurt()->empty());
    EXPECT_TRUE(hero->GetMagicDelta()->empty());
    // A row without a picture leaves the bare prefix, not the name from the battle before.
    EXPECT_EQ(hero->GetHeadIcon(), "zhf_");
    data.PrepareData(battle(1)); // even without the end of the last one
    EXPECT_EQ(data.pool()->pooled(), 6u);
}

} // namespace
} // namespace zelt
