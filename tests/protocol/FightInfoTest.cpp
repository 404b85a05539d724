/*
 * Pins the wire layout of the fight report, from a single impact up to a whole round, and of the
 * stage list. Bodies are spelt out by hand with Body, then either compared with what a record
 * writes or fed to a packet to see which field each value lands in. Loose records go straight
 * through a Wire, while packets use read() and written(). The size test fills records from the
 * inside out, so each total builds on the one before it.
 */
#include "protocol/packets/Campaign.h"

#include "protocol/Body.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using test::Body;
using test::read;
using test::written;

// Hands the record straight to a wire instead of going through a packet's Fill(). Nothing here
// looks at ok(), so callers judge the bytes alone.
template <class Record>
std::vector<uint8_t> bytesOf(Record record)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    wire(record);
    return body;
}

// The six damage groups of an impact: four hits and an MP change each.
Body& hits(Body& body, int32_t firstDamage)
{
    // Five int32 make a group of 20 bytes, so the six groups add 120.
    body.i32s({firstDamage, 0, 0, 0, -3});
    for (int target = 1; target < 6; ++target)
        body.i32s({0, 0, 0, 0, 0});
    return body;
}

TEST(cImpactInfo, SendsItsValueTwiceAndKeepsTheLaterOnRead)
{
    cImpactInfo impact;
    impact.m_value = 7;
    impact.m_impactId = 40;
    impact.m_extraHits = 1;
    impact.m_hits[0] = {{120, 0, 0, 0}, -3};
    impact.m_critical = 1;

    Body expected;
    expected.i32s({7, 40, 0, 1, 7});
    hits(expected, 120).i32(1);
    EXPECT_EQ(bytesOf(impact), expected.bytes());
    // 20 bytes up to the repeated value, 120 of damage groups and 4 for the critical flag make
    // 144.
    EXPECT_EQ(expected.size(), 144u) << "all six damage groups travel without targets";

    Body differing;
    // The two copies differ, 7 and then 8, so the value read back shows which one wins.
    differing.i32s({7, 40, 0, 1, 8});
    hits(differing, 120).i32(1);
    cImpactInfo back;
    Wire wire = Wire::reading(differing.bytes());
    wire(back);
    ASSERT_TRUE(wire.ok());
    EXPECT_EQ(back.m_value, 8);
}

// One attacker and a round with one turn of one skill with one impact, spelt out field by field.
TEST(GCFightInfoPacket, ReadsTheNestedRecordInWireOrder)
{
    Body body;
    body.i32(1).i64(100).i32s({5, 2, 3}).u8(4).i32s({20, 1});                        // one attacker
    body.i32(0).u8(0);                                                               // no defenders, monsters
    body.i32(1);                                                                     // one round
    body.i32(1).i64(100).i32s({500, 600, 10, 20, 3, 9, 0}).i32(1).i32s({33, -5, 2}); // its attacker's state
    body.i32(0);                                                                     // no defender states
    body.i32(1).i64(100).i64(200).i32(0);                                            // one turn: attacker, hit target
    body.i32(1).i32(301).i64(200).i32(-10).i32(1);                                   // one skill with one impact
    // Value 9, impact 41, a target count of 1, the target itself, no extra hits, then the value
    // again.
    body.i32s({9, 41, 1}).i64(200).i32s({0, 9});
    hits(body, 75).i32(0);
    body.i32s({1, 0, 50, 0, 0}); // hit lands, not critical, damage 50
    body.i32(1000).i32(1);       // turn-bar length, the attackers won

    GCFightInfoPacket packet;
    ASSERT_TRUE(read(packet, body.bytes()));
    const cFightInfo& fight = packet.m_fight;
    EXPECT_EQ(fight.m_attackers[0].m_level, 20);
    EXPECT_EQ(fight.m_attackers[0].m_profession, 4);
    const cFightRoundInfo& round = fight.m_rounds[0];
    EXPECT_EQ(round.m_attackers[0].m_impacts[0], (ActiveImpact{33, -5, 2}));
    const cAttackInfo& turn = round.m_attacks[0];
    EXPECT_EQ(turn.m_hitTarget, X_GUID(200));
    EXPECT_EQ(turn.m_hitDamage, 50);
    const cImpactInfo& impact = turn.m_skills[0].m_impacts[0];
    EXPECT_EQ(impact.m_impactId, 41);
    EXPECT_EQ(impact.m_targets[0], X_GUID(200));
    EXPECT_EQ(impact.m_hits[0].m_damages[0], 75);
    EXPECT_EQ(fight.m_result, 1);
    EXPECT_EQ(written(packet), body.bytes());
}

TEST(cFightInfo, FullRecordsHaveTheirKnownSizes)
{
    cImpactInfo impact;
    while (impact.m_targets.add(X_GUID(1))) {
    }
    // The 144 bytes of an impact without targets, plus six guids of 8.
    EXPECT_EQ(bytesOf(impact).size(), 192u);
    cSkillAttack skill;
    while (skill.m_impacts.add(impact)) {
    }
    // 20 bytes of its own and four impacts: 20 + 4 * 192.
    EXPECT_EQ(bytesOf(skill).size(), 788u);
    cAttackInfo attack;
    while (attack.m_skills.add(skill)) {
    }
    // 44 bytes of its own and six skills: 44 + 6 * 788.
    EXPECT_EQ(bytesOf(attack).size(), 4772u);
    cFObjectInfo state;
    while (state.m_impacts.add({})) {
    }
    // 40 bytes of its own and twenty impacts of 12.
    EXPECT_EQ(bytesOf(state).size(), 280u);
    cFightRoundInfo round;
    // Adds one state to each side per pass and stops at the first refusal, so both sides fill up
    // only because their capacities match.
    while (round.m_attackers.add(state) && round.m_defenders.add(state)) {
    }
    while (round.m_attacks.add(attack)) {
    }
    // Three counts, twelve states and twelve turns: 12 + 12 * 280 + 12 * 4772.
    EXPECT_EQ(bytesOf(round).size(), 60636u);
}

TEST(cFightInfo, RefusesANestedCountAboveItsCapacity)
{
    Body body;
    body.i32(0).i32(0).u8(0).i32(1);   // one round
    // An empty state takes 40 bytes, so all seven are really there and the refusal cannot come
    // from a short body.
    body.i32(7).repeat(0, 7 * 40 + 8); // seven attacker states: one too many
    GCFightInfoPacket packet;
    Wire wire = Wire::reading(body.bytes());
    EXPECT_FALSE(packet.Fill(wire));
    // Two empty side counts, the monster byte, the round count and the refused count: reading
    // stops at byte 17.
    EXPECT_EQ(wire.offset(), 4u + 4 + 1 + 4 + 4);
}

TEST(GCRetCopySceneListPacket, CarriesSevenBytesAStage)
{
    GCRetCopySceneListPacket packet;
    ASSERT_TRUE(read(packet, Body().i32(3).i32(2).i32(301).u8(0xFF).u8(2).u8(1).i32(302).u8(1).u8(3).u8(0).bytes()));
    EXPECT_EQ(packet.GetSize(), 8 + 14);
    EXPECT_EQ(packet.m_stages[0].m_status, 255);
    EXPECT_EQ(packet.m_stages[1], (StageState{302, 1, 3, 0}));
}

} // namespace
} // namespace zelt
