/*
 * Fights small battles over hand-made tables and checks the records they leave. The tests build a
 * setup, hand it with the tables to the simulator and read only the returned record, so a record
 * has to explain itself round by round. A replay helper recounts hit points from the recorded
 * blows and compares them with the next round's opening state and, at the end, with the result.
 * Around it stand tests for repeatability, variety of blows, who wins, the byte limit, the closing
 * round and the order of lasting impacts.
 */
#include "devserver/FightSimulator.h"

#include "network/NetworkSystem.h"
#include "protocol/PacketHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zelt::devserver {
namespace {

// Plain enums, so the names convert to the int ids that key the tables and fill the fighters'
// skill lists. The numbers also surface in text: the variety test looks for "impact 1" to "impact
// 5", so renumbering an impact means changing those strings too.
enum Impacts { BLOW = 1, AREA = 2, SHRINK = 3, BURN = 4, REGROWTH = 5 };
enum Skills { STAB = 10, SWEEP = 11, STORM = 12, HEAL = 13, SEAR = 14, FROG = 15 };

/// Every kind of blow the client shows: one, a row, the whole side, a heal, repeated hits, lasting harm and help.
FightTables tables()
{
    FightTables t;
    t.impacts[BLOW] = {BLOW, 0, 0, 0, 0};
    t.impacts[AREA] = {AREA, 1, 0, 0, 0};
    t.impacts[SHRINK] = {SHRINK, 2, 1, 0, 0};
    t.impacts[BURN] = {BURN, 0, 2, 20, 5};
    // The negative amount makes this impact help instead of hurt: the replay subtracts it, so -15
    // raises hit points by 15. It is the only source here for the "lasting help" the variety test
    // looks for.
    t.impacts[REGROWTH] = {REGROWTH, 0, 2, -15, 0};
    // The one skill in this table with extra hits, and so the only one that can show "repeated
    // hits" in the variety test.
    t.skills[STAB] = {STAB, 30, Reach::One, 150, 2, BLOW};
    t.skills[SWEEP] = {SWEEP, 40, Reach::Row, 90, 0, BLOW};
    t.skills[STORM] = {STORM, 60, Reach::All, 70, 0, AREA};
    t.skills[HEAL] = {HEAL, 40, Reach::Ally, 80, 0, REGROWTH};
    t.skills[SEAR] = {SEAR, 30, Reach::One, 60, 0, BURN};
    t.skills[FROG] = {FROG, 50, Reach::One, 40, 0, SHRINK};
    return t;
}

Fighter fighter(uint64_t id, int position, int hp, int attack, std::vector<int> skills = {})
{
    Fighter f;
    f.id = X_GUID(id);
    f.tableId = static_cast<int>(id);
    f.position = position;
    f.hp = hp;
    f.attack = attack;
    f.defence = 4;
    // The remainder keeps speeds between 25 and 49. Id 103 gives 721 % 25 = 21 and so 46; ids 100
    // and 200 both give 25. As 100 is a multiple of 25, fighters at the same position on the two
    // sides of sixAgainstSix are equally fast.
    f.speed = 25 + static_cast<int>(id * 7 % 25); // below half the bar: the first round is empty
    // Covers the cost of STAB, SEAR, SWEEP and HEAL from the start, but not FROG at 50 or STORM at
    // 60. A test that needs STORM in the first round has to raise it.
    f.mp = 40;
    f.dodge = 15;
    f.critical = 20;
    f.counter = 20;
    f.skills = std::move(skills);
    return f;
}

FightSetup sixAgainstSix(uint64_t seed, int hp)
{
    FightSetup setup;
    setup.seed = seed;
    const std::vector<std::vector<int>> skills = {{STAB}, {SWEEP}, {STORM}, {HEAL}, {SEAR}, {FROG}};
    // Both sides carry the same six skills, the defenders in reverse: position 0 has STAB against
    // FROG, position 5 FROG against STAB. Ids start at 100 and 200, so they stay distinct across
    // the sides, which the replay relies on when it keys hit points by id.
    for (int i = 0; i < 6; ++i) {
        setup.attackers.push_back(fighter(100 + static_cast<uint64_t>(i), i, hp, 60, skills[static_cast<size_t>(i)]));
        setup.defenders.push_back(
            fighter(200 + static_cast<uint64_t>(i), i, hp, 55, skills[5 - static_cast<size_t>(i)]));
    }
    return setup;
}

/// Plays a record the way the client counts hit points: what each round's start should show, from the previous
/// round's start and everything that happened in that round; and after the last round, the side left standing is
/// the result's.
void expectHitPointsAddUp(const cFightInfo& record)
{
    // Counts from 1 so that r is both the number of the round replayed, at index r - 1, and the
    // index of the one after it. A record without rounds passes without a check.
    for (size_t r = 1; r <= record.m_rounds.size(); ++r) {
        const cFightRoundInfo& round = record.m_rounds[r - 1];
        std::map<uint64_t, std::pair<int, int>> hp; // id -> (hp, max hp)
        for (const auto* side : {&round.m_attackers, &round.m_defenders})
            for (const cFObjectInfo& f : *side) {
                int value = f.m_hp;
                // Lasting impacts strike before any turn, one by one in the listed order, and the
                // clamp after each makes that order count. With 10 of 100 hit points, a burn of 20
                // and then a help of -15 leave 15; the other way round they leave 5.
                for (const ActiveImpact& impact : f.m_impacts)
                    value = std::clamp(value - impact.m_hurt, 0, f.m_maxHp);
                hp[f.m_id.GetValue()] = {value, f.m_maxHp};
            }
        // A negative amount heals, up to the maximum. Looking up with at() makes a blow on someone
        // the round did not list throw, where operator[] would quietly invent a fighter.
        auto strike = [&](X_GUID who, int amount) {
            auto& [value, max] = hp.at(who.GetValue());
            value = std::clamp(value - amount, 0, max);
        };
        for (const cAttackInfo& attack : round.m_attacks) {
            // Skills are counted before the plain hit of the same turn. Hits run parallel to
            // targets, and each target has one damage more than m_extraHits: with 2 extra hits,
            // indexes 0, 1 and 2 are read.
            for (const cSkillAttack& use : attack.m_skills)
                for (const cImpactInfo& impact : use.m_impacts)
                    for (size_t j = 0; j < impact.m_targets.size(); ++j)
                        for (int h = 0; h <= impact.m_extraHits; ++h)
                            strike(impact.m_targets[j], impact.m_hits[j].m_damages[static_cast<size_t>(h)]);
            // The plain hit and its counter mean something only when the turn is not skills alone.
            // A dodged hit counts as 0, whatever damage is recorded with it, and the counter
            // strikes back at the attacker.
            if (attack.m_skillOnly == 0) {
                strike(attack.m_hitTarget, attack.m_hitLands ? attack.m_hitDamage : 0);
                if (attack.m_counterattack)
                    strike(attack.m_attacker, attack.m_counterDamage);
            }
        }
        // No later round exists to compare with, so the last one is checked against the result
        // instead. Only attackers standing over a fully fallen side make a 1; both sides standing,
        // or both down, make a 0.
        if (r == record.m_rounds.size()) {
            const auto standing = [&](const auto& side) {
                return std::ranges::any_of(side,
                                           [&](const cFObjectInfo& f) { return hp.at(f.m_id.GetValue()).first > 0; });
            };
            EXPECT_EQ(record.m_result, standing(round.m_attackers) && !standing(round.m_defenders) ? 1 : 0)
                << "the result of a record whose last round leaves attackers " << standing(round.m_attackers)
                << " and defenders " << standing(round.m_defenders) << " standing";
            return;
        }
        const cFightRoundInfo& next = record.m_rounds[r];
        // The ASSERT leaves only this helper, at the first mismatch; the calling test goes on.
        for (const auto* side : {&next.m_attackers, &next.m_defenders})
            for (const cFObjectInfo& f : *side)
                ASSERT_EQ(f.m_hp, hp.at(f.m_id.GetValue()).first) << "round " << r << " fighter " << f.m_id.GetValue();
    }
}

TEST(FightSimulator, TheSameSeedFightsTheSameBattleAndTheHitPointsAddUp)
{
    const FightTables rules = tables();
    const FightSimulator simulator(rules);
    std::vector<cFightInfo> records;
    for (const uint64_t seed : {1u, 2u, 3u, 77u}) {
        // Fighting twice on one simulator also shows that nothing carries over from one battle
        // into the next.
        const cFightInfo first = simulator.fight(sixAgainstSix(seed, 900));
        EXPECT_EQ(first, simulator.fight(sixAgainstSix(seed, 900)));
        expectHitPointsAddUp(first);
        records.push_back(first);
    }
    // Guards against a seed that is ignored, which the equality above would not notice.
    EXPECT_NE(records[0], records[1]);
    EXPECT_NE(records[2], records[3]);
}

TEST(FightSimulator, EveryFormTheClientPlaysTurnsUpInAFewBattles)
{
    const FightTables rules = tables();
    const FightSimulator simulator(rules);
    std::map<std::string, int> seen;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        const cFightInfo record = simulator.fight(sixAgainstSix(seed, 700));
        ++seen[record.m_result == 1 ? "win" : "loss"];
        for (const cFightRoundInfo& round : record.m_rounds) {
            if (round.m_attacks.empty())
                ++seen["empty round"];
            for (const cFObjectInfo& f : round.m_attackers)
                for (const ActiveImpact& impact : f.m_impacts)
                    ++seen[impact.m_hurt > 0 ? "lasting harm" : impact.m_hurt < 0 ? "lasting help" : "lasting"];
            for (const cAttackInfo& attack : round.m_attacks) {
                ++seen[attack.m_skillOnly ? "skills only" : attack.m_skills.empty() ? "plain hit" : "skills and hit"];
                if (attack.m_skillOnly == 0) {
                    // Adds 0 or 1, so the key exists even when the form has not turned up. These
                    // three are read only for turns with a plain hit, as the fields say nothing in
                    // a turn of skills alone.
                    seen["dodge"] += attack.m_hitLands == 0;
                    seen["critical"] += attack.m_hitCritical != 0;
                    seen["counter"] += attack.m_counterattack != 0;
                }
                for (const cSkillAttack& use : attack.m_skills)
                    for (const cImpactInfo& impact : use.m_impacts) {
                        ++seen["impact " + std::to_string(impact.m_impactId)];
                        seen["repeated hits"] += impact.m_extraHits > 0;
                        seen["several targets"] += impact.m_targets.size() > 1;
                        // The first damage on the first target stands for the whole impact; below
                        // zero it is a heal.
                        seen["heal"] += impact.m_hits[0].m_damages[0] < 0;
                    }
            }
        }
    }
    // A form that was never counted reads as 0 through operator[] and fails under its own name.
    // The strings must match the keys above letter for letter.
    for (const char* form : {"win", "loss", "empty round", "lasting harm", "lasting help", "skills only", "plain hit",
                             "skills and hit", "dodge", "critical", "counter", "impact 1", "impact 2", "impact 3",
                             "impact 4", "impact 5", "repeated hits", "several targets", "heal"})
        EXPECT_GT(seen[form], 0) << form;
}

TEST(FightSimulator, TheStrongerSideWinsAndAnUndecidedBattleIsLost)
{
    const FightTables rules = tables();
    const FightSimulator simulator(rules);
    FightSetup setup;
    setup.attackers = {fighter(1, 0, 500, 80, {STAB}), fighter(2, 1, 500, 80)};
    setup.defenders = {fighter(3, 0, 60, 5)};
    EXPECT_EQ(simulator.fight(setup).m_result, 1);

    // The same fighters with the roles turned: the lone weak one now attacks and loses, so the
    // result follows the attackers and not the stronger side.
    std::swap(setup.attackers, setup.defenders);
    EXPECT_EQ(simulator.fight(setup).m_result, 0);

    // A million hit points each cannot be worn down in three rounds, so the battle stops at its
    // round limit with both sides standing. Exactly three rounds also means that no closing round
    // is added when nobody fell.
    setup = sixAgainstSix(4, 1'000'000);
    setup.maxRounds = 3;
    const cFightInfo undecided = simulator.fight(setup);
    EXPECT_EQ(undecided.m_rounds.size(), 3u);
    EXPECT_EQ(undecided.m_result, 0);
}

TEST(FightSimulator, ARecordAlwaysFitsTheClientsInputBuffer)
{
    static_assert(FightSimulator::MAX_RECORD_BYTES + PacketHeader::SIZE <= NetworkSystem::INPUT_MAXIMUM);
    FightTables rules = tables();
    // Makes turns as large as the tables allow: skills cost nothing, reach the whole side and ask
    // for many repeats, so the record grows into its byte limit quickly.
    for (auto& [id, skill] : rules.skills) {
        skill.manaCost = 0;
        skill.reach = Reach::All;
        skill.extraHits = 9; // more than the client plays
    }
    // Close to the top of a 32-bit int, 2,147,483,647, yet below it. Nobody falls, so the battle
    // cannot end early by a win.
    FightSetup setup = sixAgainstSix(5, 2'000'000'000);
    setup.maxRounds = 1000;
    for (auto* side : {&setup.attackers, &setup.defenders})
        for (Fighter& f : *side)
            f.skills = {STAB, SWEEP, STORM, SEAR, FROG, STAB, SWEEP};
    cFightInfo record = FightSimulator(rules).fight(setup);
    EXPECT_LE(recordBytes(record), FightSimulator::MAX_RECORD_BYTES);
    // The battle was cut by its size, not by its round count.
    EXPECT_LT(record.m_rounds.size(), size_t{FightSimulator::MAX_ROUNDS});
    // The lower bound matters as much as the upper: a simulator that stopped far too early would
    // still pass the size check.
    EXPECT_GT(recordBytes(record), FightSimulator::MAX_RECORD_BYTES * 9 / 10);
    EXPECT_EQ(record.m_result, 0);
    for (const cFightRoundInfo& round : record.m_rounds)
        for (const cAttackInfo& attack : round.m_attacks)
            for (const cSkillAttack& use : attack.m_skills)
                for (const cImpactInfo& impact : use.m_impacts)
                    EXPECT_LE(impact.m_extraHits, FightSimulator::MAX_EXTRA_HITS);
}

/// A battle that fells anyone in its last round closes with a round of no turns: the states it ends in, which the
/// client reads at that round's start and shows every fall by, even one no number showed.
TEST(FightSimulator, ABattleThatFellsAnyoneInItsLastRoundClosesWithItsEndStates)
{
    const FightTables rules = tables();
    FightSetup setup;
    setup.attackers = {fighter(1, 0, 5000, 400, {STORM})};
    // Pays for STORM at 60 at once, and the speed gives the attacker a turn in the first round.
    // STORM reaches the whole side, so both defenders can fall to one use and leave exactly two
    // rounds: the fight and the closing one.
    setup.attackers[0].mp = 100;
    setup.attackers[0].speed = 100;
    setup.defenders = {fighter(2, 0, 50, 1), fighter(3, 4, 50, 1)};
    const cFightInfo won = FightSimulator(rules).fight(setup);
    ASSERT_EQ(won.m_result, 1);
    ASSERT_EQ(won.m_rounds.size(), 2u);
    const cFightRoundInfo& closing = won.m_rounds[1];
    EXPECT_TRUE(closing.m_attacks.empty());
    // The fallen stay listed, with 0 hit points and no impacts left on them.
    for (const cFObjectInfo& state : closing.m_defenders) {
        EXPECT_EQ(state.m_hp, 0);
        EXPECT_TRUE(state.m_impacts.empty());
    }
    ASSERT_EQ(closing.m_attackers.size(), 1u);
    EXPECT_GT(closing.m_attackers[0].m_hp, 0);
    EXPECT_EQ(closing.m_attackers[0].m_attackSpeed, 0) << "no marker moves in a round of no turns";
    expectHitPointsAddUp(won);

    // Burning to death at a round's start, the lasting impact's last strike.
    setup.attackers[0].skills = {SEAR};
    setup.defenders = {fighter(2, 0, 30, 1)};
    const cFightInfo burnt = FightSimulator(rules).fight(setup);
    ASSERT_EQ(burnt.m_result, 1);
    // Only a lower bound is asked and the last round is found from the size, so the check does not
    // depend on which round the defender falls in.
    ASSERT_GE(burnt.m_rounds.size(), 2u);
    EXPECT_EQ(burnt.m_rounds[burnt.m_rounds.size() - 1].m_defenders[0].m_hp, 0);
    expectHitPointsAddUp(burnt);
}

/// A record cut by its size ends where the record ends: the round that did not fit decides nothing.
TEST(FightSimulator, ARoundThatDoesNotFitTheRecordDecidesNothing)
{
    const FightTables rules = tables();
    FightSetup setup;
    setup.attackers = {fighter(1, 0, 5000, 400)};
    setup.attackers[0].speed = 100;
    setup.defenders = {fighter(2, 0, 50, 1)};
    // With no dodge the only hit is certain to land, and without skills it is a plain one. The
    // whole battle is then one deciding round and one closing round.
    setup.defenders[0].dodge = 0;
    const cFightInfo whole = FightSimulator(rules).fight(setup);
    ASSERT_EQ(whole.m_result, 1);
    ASSERT_EQ(whole.m_rounds.size(), 2u);

    // One byte short of the whole record: the round that fells the defender does not fit beside the closing one.
    cFightInfo copy = whole;
    // The second argument is the byte limit. The deciding round is kept only together with its
    // closing round, so one missing byte drops both: no rounds remain, and the result is 0
    // although the defender would have fallen.
    const cFightInfo cut = FightSimulator(rules, recordBytes(copy) - 1).fight(setup);
    EXPECT_TRUE(cut.m_rounds.empty());
    EXPECT_EQ(cut.m_result, 0);
    expectHitPointsAddUp(cut);
}

TEST(FightSimulator, AFightersHurtingImpactsComeFirst)
{
    // Tables of its own: both skills cost nothing, so one turn can use the two of them, and the
    // weak blows leave the defender alive to carry both impacts.
    FightTables rules;
    rules.impacts[BURN] = {BURN, 0, 3, 10, 0};
    rules.impacts[SHRINK] = {SHRINK, 2, 3, 0, 0};
    rules.skills[FROG] = {FROG, 0, Reach::All, 10, 0, SHRINK};
    rules.skills[SEAR] = {SEAR, 0, Reach::All, 10, 0, BURN};
    FightSetup setup;
    // The shrinking impact lands before the burning one, yet the burn is listed first.
    setup.attackers = {fighter(1, 0, 5000, 20, {FROG, SEAR})};
    setup.attackers[0].speed = 100;
    setup.defenders = {fighter(2, 0, 5000, 1)};
    const cFightInfo record = FightSimulator(rules).fight(setup);
    ASSERT_GE(record.m_rounds.size(), 2u);
    // Round 0 lists the states before the first turn, so impacts laid in it show up at index 1 at
    // the earliest.
    const auto& impacts = record.m_rounds[1].m_defenders[0].m_impacts;
    ASSERT_EQ(impacts.size(), 2u);
    EXPECT_EQ(impacts[0].m_id, BURN);
    EXPECT_GT(impacts[0].m_hurt, 0);
    EXPECT_EQ(impacts[1].m_id, SHRINK);
    EXPECT_EQ(impacts[1].m_hurt, 0);
}

} // namespace
} // namespace zelt::devserver
