/*
 * Runs many simulated fights through the battle view and checks that each one reaches its end.
 * SetUp writes the client's skill and impact tables and gives the simulator rules for the same
 * ids, so that its records can be shown. setupOf turns a seed into two teams, the simulator turns
 * those into a record, and play steps the scheduler until the view has finished. Undamaged records
 * are also compared with the values on show; those changed by mutate just have to finish.
 * Everything random comes from the seed, so a seed named in a failure can be played again.
 */
#include "BattleStage.h"

#include "devserver/FightSimulator.h"
#include "engine/Scheduler.h"
#include "model/BattleObject.h"

#include <cstdlib>
#include <random>

namespace zelt {
namespace {

using testing::RecordBuilder;
namespace sc = testing::skill_column;
namespace ic = testing::impact_column;

/// Simulated fights, as the development server makes them, and the same fights damaged at random: each is played
/// to its end on the virtual clock. `ZELT_BATTLE_RECORDS` sets how many of each (1000 for the full run).
class RecordsPlaybackTest : public testing::BattleViewStage {
protected:
    void SetUp() override
    {
        BattleViewStage::SetUp();
        for (const char* effect : {"eff_cut", "eff_orb", "eff_hit", "eff_glow", "eff_field"})
            addEffect(effect, 5);
        // A type of 0, the one that does not travel, also gets another cast place than the rest.
        // The speed is text because it goes into the table as it is.
        const auto row = [](int type, const char* effect, const char* speed) {
            return std::map<int, std::string>{{sc::EFFECT_TYPE, std::to_string(type)},
                                              {sc::EFFECT, effect},
                                              {sc::EFFECT_SCALE, "1"},
                                              {sc::EFFECT_SPEED, speed},
                                              {sc::EFFECT_PLAY, "0.05"},
                                              {sc::CAST_EFFECT, "eff_glow"},
                                              {sc::SHOT_SPEED, "0.05"},
                                              {sc::HURT_EFFECT, "eff_hit"},
                                              {sc::HIT_PLAY, "0.05"},
                                              {sc::CAST_PLACE, type == 0 ? "2" : "0"}};
        };
        writeTable("Skill.tab", testing::TableText(testing::skillTypes())
                                    .row(1, row(0, "eff_cut", "1"))
                                    .row(2, row(2, "eff_orb", "1.2"))
                                    .row(3, row(2, "eff_orb", "0")) // a projectile without speed lands at once
                                    .row(10, row(1, "eff_orb", "1"))
                                    .row(20, row(2, "eff_orb", "0.8"))
                                    .row(30, row(3, "eff_orb", "1"))
                                    .row(40, row(0, "eff_glow", "1"))
                                    .row(50, row(2, "eff_absent", "1")) // a sheet that is not there
                                    .text());
        // The play mode is "1" for an effect shown once and "2" otherwise, as the frog and the
        // lasting impact have it here.
        const auto impact = [](int type, bool once, const char* effect) {
            return std::map<int, std::string>{{ic::TYPE, std::to_string(type)}, {ic::EFFECT, effect},
                                              {ic::EFFECT_SCALE, "1"},          {ic::EFFECT_PLAY, "0.05"},
                                              {ic::HIT_EFFECT, "eff_hit"},      {ic::HIT_SCALE, "1"},
                                              {ic::HIT_PLAY, "0.04"},           {ic::PLAY_MODE, once ? "1" : "2"}};
        };
        writeTable("Impact.tab", testing::TableText(testing::impactTypes())
                                     .row(1, impact(0, true, "-1"))
                                     .row(2, impact(1, true, "eff_field"))
                                     .row(3, impact(2, false, "eff_glow"))
                                     .row(4, impact(0, false, "eff_glow"))
                                     .row(5, impact(0, true, "eff_glow"))
                                     .text());
        // The keys must match the rows of Impact.tab above, and those of the skills the rows of
        // Skill.tab. A rule without a row would produce records that the view cannot look up. The
        // first number of each entry repeats its key.
        rules.impacts = {{1, {1, 0, 0, 0, 0}},
                         {2, {2, 1, 0, 0, 0}},
                         {3, {3, 2, 1, 0, 0}},
                         {4, {4, 0, 2, 8, 0}},
                         {5, {5, 0, 2, -5, 6}}};
        using devserver::Reach;
        rules.skills = {{10, {10, 20, Reach::Row, 120, 0, 1}},
                        {20, {20, 30, Reach::One, 150, 1, 4}},
                        {30, {30, 40, Reach::All, 80, 0, 2}},
                        {40, {40, 30, Reach::Ally, 60, 0, 5}},
                        {50, {50, 25, Reach::One, 110, 3, 3}}};
    }

    static int records()
    {
        const char* wanted = std::getenv("ZELT_BATTLE_RECORDS");
        // atoi gives 0 for text that is not a number, and max raises that to one fight, so the
        // loops run at least once.
        return wanted ? std::max(1, std::atoi(wanted)) : 40;
    }

    devserver::FightSetup setupOf(uint64_t seed) const
    {
        // The sequence of mt19937 is fixed by the C++ standard, and the plain remainder below
        // keeps it so; the results of the standard distributions may differ between libraries.
        std::mt19937 dice(static_cast<unsigned>(seed));
        // Gives 0 to n - 1. An n of 0 would divide by zero, so callers with a list must check that
        // it is not empty.
        const auto below = [&](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); };
        devserver::FightSetup setup;
        setup.seed = seed;
        // From 8 to 19 rounds.
        setup.maxRounds = 8 + below(12);
        const std::vector<int> skills = {10, 20, 30, 40, 50};
        for (auto* side : {&setup.attackers, &setup.defenders}) {
            // One to six fighters a side, on places 0 to 5 without gaps.
            const int count = 1 + below(6);
            for (int i = 0; i < count; ++i) {
                devserver::Fighter fighter;
                // Attackers count from 1000 and defenders from 2000, so an id is unique across
                // both sides.
                fighter.id = X_GUID(static_cast<uint64_t>(side == &setup.attackers ? 1000 : 2000) + i);
                fighter.position = i;
                // Gives 1 to 3, the three profession rows written into Skill.tab.
                fighter.profession = static_cast<uint8_t>(1 + below(3));
                // From 150 to 549. The draws depend on their order: adding, removing or moving one
                // changes the later values and so the fight that a seed stands for.
                fighter.hp = 150 + below(400);
                fighter.mp = below(100);
                fighter.attack = 20 + below(40);
                fighter.defence = below(15);
                fighter.speed = 20 + below(60);
                fighter.dodge = below(25);
                fighter.critical = below(30);
                fighter.counter = below(30);
                // Both draws may pick the same skill. Inside braces they are evaluated from left
                // to right, so the order is fixed.
                fighter.skills = {skills[static_cast<size_t>(below(5))], skills[static_cast<size_t>(below(5))]};
                side->push_back(fighter);
            }
        }
        return setup;
    }

    /// Damages a record the ways a faulty or hostile server could: places off the field, unknown rows and ids,
    /// too many repeated hits, no turn bar, no maxima.
    static void mutate(cFightInfo& record, uint64_t seed)
    {
        std::mt19937 dice(static_cast<unsigned>(seed * 7919));
        const auto below = [&](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); };
        const auto wild = [&] {
            // Mixes plausible values with ones past the field, whose last place is 5, and with the
            // ends of the int range. The number of entries must agree with the 9 in the next line.
            const int values[] = {-1, 0, 6, 9, -100000, 2147483647, -2147483647, 3, 424242};
            return values[below(9)];
        };
        // One to six damages a record; several may fall on the same spot, and the last one then
        // stands.
        for (int k = 0, damages = 1 + below(6); k < damages; ++k) {
            // The three cases take one draw in nine each. The other six go to the rounds, where
            // most of the record's content is.
            switch (below(9)) {
            case 0:
                // The size is tested first because below must not be called with 0.
                if (record.m_attackers.size())
                    record.m_attackers[static_cast<size_t>(below(int(record.m_attackers.size())))].m_pos = wild();
                break;
            case 1:
                if (record.m_defenders.size())
                    record.m_defenders[static_cast<size_t>(below(int(record.m_defenders.size())))].m_tableId = wild();
                break;
            case 2: record.m_maxFightDistance = wild(); break;
            default: {
                if (!record.m_rounds.size())
                    break;
                cFightRoundInfo& round = record.m_rounds[static_cast<size_t>(below(int(record.m_rounds.size())))];
                if (round.m_attackers.size() && below(2))
                    round.m_attackers[0].m_maxHp = below(2) ? 0 : wild();
                if (!round.m_attacks.size())
                    break;
                cAttackInfo& attack = round.m_attacks[static_cast<size_t>(below(int(round.m_attacks.size())))];
                // Draws 3 and 4 both reach the default, so the skills are damaged twice as often
                // as any single field of the attack.
                switch (below(5)) {
                // A negative value wraps round to a huge id: -1 becomes the largest 64-bit number.
                case 0: attack.m_attacker = X_GUID(static_cast<uint64_t>(wild())); break;
                case 1: attack.m_hitTarget = X_GUID(static_cast<uint64_t>(wild())); break;
                case 2: attack.m_hitDamage = wild(); break;
                default:
                    if (attack.m_skills.size()) {
                        cSkillAttack& use = attack.m_skills[0];
                        // Skill 50 is a valid row whose effect sheet does not exist, so that path
                        // is taken as well as unknown ids.
                        use.m_skillId = below(2) ? wild() : 50;
                        if (use.m_impacts.size()) {
                            use.m_impacts[0].m_extraHits = wild();
                            // The id is kept about half the time, so that wild repeat counts also
                            // meet impacts that exist.
                            use.m_impacts[0].m_impactId = below(2) ? wild() : use.m_impacts[0].m_impactId;
                        }
                    }
                }
            }
            }
        }
    }

    /// Plays the record with scheduler steps (no drawing) until the result is asked for; checks at each round
    /// start that the hit points shown are the record's, less the damage of that round's buffs.
    void play(cFightInfo record, bool checkValues, uint64_t seed)
    {
        startBattle(std::move(record));
        BattleFieldUIView* view = this->view();
        ASSERT_TRUE(view);
        // The record was moved into the battle, so the expected values are read from the battle's
        // own copy. The references are used up to the close event at the end and not after it.
        const BattleData& data = *pool->GetBattleData();
        const cFightInfo& played = *data.record();
        bool wasStarted = false;
        int steps = 0;
        // At 0.05 s a step this is 10000 s of battle time, a bound that turns an endless battle
        // into a failure.
        constexpr int LIMIT = 200000;
        while (!view->isFinished() && steps < LIMIT) {
            Scheduler::shared().update(0.05f);
            ++steps;
            // Acts on the change from not started to started, so the values are compared once a
            // round.
            if (checkValues && view->isRoundStarted() && !wasStarted) {
                // Rounds are counted from 1, the list from 0.
                const cFightRoundInfo& round = played.m_rounds[static_cast<size_t>(data.GetcurRound() - 1)];
                for (const auto* states : {&round.m_attackers, &round.m_defenders}) {
                    for (const cFObjectInfo& state : *states) {
                        // The record's hit points are those before the buffs: with 300 in the
                        // record and buffs of 12 and 8, the view must show 280.
                        int buffs = 0;
                        for (const ActiveImpact& impact : state.m_impacts)
                            buffs += impact.m_hurt;
                        // The record names fighters by id but the view finds them by side and
                        // index, and the battle object links the two.
                        const BattleObject* object = data.FindFighterByGUID(state.m_id);
                        ASSERT_TRUE(object);
                        const Fighter* shown = view->fighter(object->isAttacker(), object->GetIndex());
                        ASSERT_TRUE(shown);
                        EXPECT_EQ(shown->hp, state.m_hp - buffs) << "seed " << seed << " round " << data.GetcurRound();
                    }
                }
            }
            wasStarted = view->isRoundStarted();
        }
        // Not a fatal check, so the battle is still closed below when a fight has run into the
        // limit.
        EXPECT_TRUE(view->isFinished()) << "seed " << seed << " did not end";
        if (checkValues)
            EXPECT_TRUE(testing::showsResult(*view, played)) << "seed " << seed;
        raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    }

    devserver::FightTables rules;
};

TEST_F(RecordsPlaybackTest, SimulatedFightsShowTheRecordsValuesAndEndOnTheResultScreen)
{
    const devserver::FightSimulator simulator(rules);
    int wins = 0;
    for (int seed = 1; seed <= records(); ++seed) {
        cFightInfo record = simulator.fight(setupOf(static_cast<uint64_t>(seed)));
        // Must be read before the record is moved into play.
        wins += record.m_result == 1;
        play(std::move(record), true, static_cast<uint64_t>(seed));
        // A failed ASSERT inside play leaves play alone, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
    // Among the fights there must be at least one that the attackers win and one that they do not,
    // so that the run covers both kinds of result.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, records());
}

TEST_F(RecordsPlaybackTest, DamagedFightsStillEndOnTheResultScreen)
{
    const devserver::FightSimulator simulator(rules);
    for (int seed = 1; seed <= records(); ++seed) {
        // The offset gives other fights than the test above uses, as long as no more than 5000 are
        // asked for.
        cFightInfo record = simulator.fight(setupOf(static_cast<uint64_t>(seed) + 5000));
        mutate(record, static_cast<uint64_t>(seed));
        // The values are not compared, since a damaged record no longer agrees with itself.
        // Reaching the end is what is asked.
        play(std::move(record), false, static_cast<uint64_t>(seed));
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace zelt
