/*
 * Plays the sample campaign through the fight simulator, without a server, to check that its
 * balance fits the players meant to meet it. Content rows become fighters, a stage's monsters
 * become their opponents, and a seed picks the course of the fight, so the tests repeat a fight
 * over several seeds instead of trusting one lucky run. Further tests follow the experience and
 * drops of won stages through the tutorial. The last one gathers what the fight records contain
 * and compares it with the forms the skill table can produce, so new skills in the content widen
 * what it demands.
 */
#include "devserver/FightRules.h"
#include "devserver/FightSimulator.h"
#include "devserver/NewRole.h"
#include "devserver/StageRules.h"
#include "devserver/Tutorial.h"

#include "engine/TempFolder.h"

#include "tables/rows/CopyScene.h"
#include "tables/rows/CopySceneGroup.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/Impact.h"
#include "tables/rows/Skill.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zelt::devserver {
namespace {

// The id of the chapter that campaignStages leaves out, so its stages do not shift the positions
// the tests count by.
constexpr int32_t TRIALS = 1000;
/// The heroes a new player may start with.
constexpr std::array<int32_t, 3> STARTERS = {5, 44, 16};

// Makes a hero straight from its table row. The level is only recorded: attack, defence, health
// and dodge are copied as the row has them, whether the level is 1 or 10.
HeroAttrData heroOf(const HeroAttrTable& row, int level, uint64_t guid)
{
    HeroAttrData hero;
    hero.m_guid = X_GUID(guid);
    hero.m_tableId = row.id();
    hero.m_level = level;
    hero.m_quality = row.quality();
    hero.m_physicAttack = row.physicAttack();
    hero.m_magicAttack = row.magicAttack();
    hero.m_physicDefence = row.physicDefence();
    // Current and maximum values are set together, so the hero begins at full health and mana.
    hero.m_hp = hero.m_maxHp = row.hp();
    hero.m_mp = hero.m_maxMp = row.mp();
    hero.m_dodge = row.dodge();
    // A skill id of zero or less is not added, so a row with a single skill gives a hero with a
    // single skill.
    for (const int skill : {row.firstSkill(), row.secondSkill()})
        if (skill > 0)
            hero.m_skills.add(skill);
    return hero;
}

class SampleStagesTest : public ::testing::Test {
protected:
    SampleStagesTest() : tables(ZELT_CONTENT_DIR), rules(fight_rules::tablesOf(tables)) {}

    // Lists stages chapter by chapter in table order. The tests index this list, so stages[3] is
    // the fourth stage of the campaign and not the stage with id 3.
    std::vector<int> campaignStages() const
    {
        std::vector<int> stages;
        for (const CopySceneGroupTable chapter : tables.rows<CopySceneGroupTable>())
            if (chapter.id() != TRIALS)
                for (const int stage : chapter.stages())
                    stages.push_back(stage);
        return stages;
    }

    // The line-up always attacks, so a result of 1 is its win and 0 its loss. The stage must have
    // a row in CopySceneTable, since the row found is used directly.
    cFightInfo fight(const std::vector<Fighter>& lineUp, int stageId, uint64_t seed) const
    {
        FightSetup setup;
        setup.attackers = lineUp;
        setup.defenders = fight_rules::enemies(tables, tables.find<CopySceneTable>(stageId)->monster(), 1000);
        setup.seed = seed;
        // A new simulator runs each fight, so fights differ by their line-up, stage and seed and
        // not by what was fought before.
        return FightSimulator(rules).fight(setup);
    }

    // Must stay declared before the rules: members are initialised in the order of declaration,
    // and the rules are built from these tables.
    GameTables tables;
    FightTables rules;
};

TEST_F(SampleStagesTest, ANewPlayerWinsTheFirstStagesWithAnyStarterInAFewTurns)
{
    const std::vector<int> stages = campaignStages();
    ASSERT_GE(stages.size(), 3u);
    for (const int32_t starter : STARTERS) {
        const auto row = tables.find<HeroAttrTable>(starter);
        ASSERT_TRUE(row) << starter;
        // One hero at level 1 in place 0, alone against the stage. Three starters, two stages and
        // five seeds make 30 fights, all to be won.
        const std::vector<Fighter> lineUp = {fight_rules::heroFighter(tables, heroOf(*row, 1, 1), 0)};
        for (size_t k = 0; k < 2; ++k)
            for (uint64_t seed = 1; seed <= 5; ++seed) {
                const cFightInfo record = fight(lineUp, stages[k], seed);
                EXPECT_EQ(record.m_result, 1) << "hero " << starter << " stage " << stages[k] << " seed " << seed;
                // Turns are summed over all the rounds, since the limit is on the length of the
                // whole fight and a round can hold several attacks.
                size_t attacks = 0;
                for (const cFightRoundInfo& round : record.m_rounds)
                    attacks += round.m_attacks.size();
                // Each turn plays for about a second: a fight of this many turns plays in under 30 s.
                EXPECT_LE(attacks, 25u) << "hero " << starter << " stage " << stages[k];
            }
    }
}

TEST_F(SampleStagesTest, TheUnderdogLosesTheFirstStageOfTheChapterItHasReached)
{
    zelt::testing::TempFolder folder;
    GameWorld world(ZELT_CONTENT_DIR, (folder.path() / "roles.sqlite").string(), 0);
    const auto role = makeUnderdogRole(world);
    ASSERT_TRUE(role);
    ASSERT_EQ(role->m_heroes.size(), 1u);
    // The stage to lose is found through the role's own highest chapter, so the test follows the
    // underdog if it is seeded elsewhere in the campaign.
    const auto chapter = tables.find<CopySceneGroupTable>(role->m_maxChapter);
    ASSERT_TRUE(chapter);
    const int stage = chapter->stages().front();
    ASSERT_TRUE(const_cast<Role&>(*role).stage(stage)) << "the stage is open to the underdog";
    const std::vector<Fighter> lineUp = {fight_rules::heroFighter(tables, role->m_heroes[0].m_hero, 0)};
    // All twenty seeds must end in a loss; a single lucky win would fail the test.
    for (uint64_t seed = 1; seed <= 20; ++seed)
        EXPECT_EQ(fight(lineUp, stage, seed).m_result, 0) << "seed " << seed;
}

TEST_F(SampleStagesTest, TheApprenticeStandsWhereTheTutorialsSeventhGroupEndsAndWinsTheFightsAfterIt)
{
    zelt::testing::TempFolder folder;
    GameWorld world(ZELT_CONTENT_DIR, (folder.path() / "roles.sqlite").string(), 0);
    const auto role = makeApprenticeRole(world);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->m_freshGuideGroup, 7);
    EXPECT_EQ(role->m_level, 4);
    EXPECT_EQ(role->m_equipment.size(), 3u) << "a piece to wear and two to feed it";
    // Each fighter is given the place it holds in the line-up, not its position in this vector, so
    // a gap between two heroes is kept in the fight.
    std::vector<Fighter> lineUp;
    for (size_t slot = 0; slot < role->m_lineUp.size(); ++slot)
        for (const PlacedHero& hero : role->m_heroes)
            if (role->m_lineUp[slot].IsValid() && hero.m_hero.m_guid == role->m_lineUp[slot])
                lineUp.push_back(fight_rules::heroFighter(tables, hero.m_hero, static_cast<int>(slot)));
    ASSERT_EQ(lineUp.size(), 2u);
    EXPECT_EQ(role->m_heroes[1].m_hero.m_level, 10);
    EXPECT_EQ(role->m_heroes[1].m_hero.m_growRate, 1);

    // The rest of the first chapter and the start of the second, one stage a fight as the tutorial opens them.
    const std::vector<int> stages = campaignStages();
    ASSERT_GE(stages.size(), 9u);
    // These two mark where the role stands: the third stage is passed and the fourth is open,
    // which is why the fights below begin at index 3.
    EXPECT_EQ(const_cast<Role&>(*role).stage(stages[2])->m_status, StageRules::PASSED);
    EXPECT_EQ(const_cast<Role&>(*role).stage(stages[3])->m_status, StageRules::OPEN);
    // Indices 3 to 8 are six stages, and with twenty seeds each the two heroes have to win 120
    // fights.
    for (size_t k = 3; k < 9; ++k)
        for (uint64_t seed = 1; seed <= 20; ++seed)
            EXPECT_EQ(fight(lineUp, stages[k], seed).m_result, 1) << "stage " << stages[k] << " seed " << seed;

    // Level 5, whose level-up popup the tutorial closes, comes with the second of those fights and no sooner, and
    // level 6 not before the tutorial's last fight.
    Role playing = *role;
    const StageRules stageRules(tables);
    const auto expOf = [&](size_t k) { return tables.find<CopySceneTable>(stages[k])->exp(); };
    // gainExp tells whether the level rose. The fight at index 3 must leave level 4 unchanged and
    // the one at index 4 must bring level 5, so the order of the calls matters.
    EXPECT_FALSE(stageRules.gainExp(playing, expOf(3)));
    EXPECT_TRUE(stageRules.gainExp(playing, expOf(4)));
    EXPECT_EQ(playing.m_level, 5);
    // Four more wins, indices 5 to 8, are added to the same role, so the check below is on the
    // running total.
    for (size_t k = 5; k < 9; ++k)
        stageRules.gainExp(playing, expOf(k));
    EXPECT_EQ(playing.m_level, 5);
}

TEST_F(SampleStagesTest, AWonStageDropsNoPieceOfEquipmentUntilTheTutorialsUpgradeLessonIsBehind)
{
    // Spider Hollow, the stage after the evolve lesson, drops a War Axe and a ring among its items.
    const int stage = campaignStages().at(3);
    const StageRules stageRules(tables);
    // Wins the stage with a new role for the given tutorial group and returns how many pieces
    // reached its equipment. Nothing carries over between calls, so the group alone makes the
    // difference.
    const auto pieces = [&](int32_t group) {
        Role role;
        role.m_level = 5;
        role.m_actionPoint = 40;
        role.m_freshGuideGroup = group;
        role.m_stages.add({stage, StageRules::OPEN, 0, 0});
        // Raised before use, so the first GUID handed out is 101 and no two are alike.
        uint64_t guid = 100;
        // The roll always gives its lower bound, which takes chance out of the drops. Without
        // that, a count of zero pieces could be mere bad luck.
        const StageRules::Reward reward = stageRules.win(
            role, stage, 0, [](int low, int) { return low; }, [&] { return X_GUID(++guid); });
        // Checked for every group, so where no piece is expected the win is still shown to have
        // dropped something.
        EXPECT_FALSE(reward.items.empty()) << "group " << group << ": every drop falls";
        return role.m_equipment.size();
    };
    EXPECT_EQ(pieces(0), 0u);
    // Tests both sides of the limit: one group before the lesson's gives no piece, the lesson's
    // own group gives both.
    EXPECT_EQ(pieces(TutorialLessons::UPGRADE_GROUP - 1), 0u);
    EXPECT_EQ(pieces(TutorialLessons::UPGRADE_GROUP), 2u);
}

TEST_F(SampleStagesTest, BetweenThemTheSampleStagesUseEveryFormTheClientPlays)
{
    std::vector<Fighter> veterans;
    for (const HeroAttrTable row : tables.rows<HeroAttrTable>()) {
        if (veterans.size() == 6)
            break;
        // Both uses of size() are read before the vector grows, so the first hero gets GUID 1 and
        // place 0 and the sixth GUID 6 and place 5.
        veterans.push_back(
            fight_rules::heroFighter(tables, heroOf(row, 10, 1 + veterans.size()), static_cast<int>(veterans.size())));
    }
    // Counts how often each form turns up, under a name. A name not met before starts at zero, and
    // a condition added to it counts as 0 or 1.
    std::map<std::string, int> seen;
    for (const int stage : campaignStages())
        for (const auto* lineUp : {&veterans})
            for (uint64_t seed = 1; seed <= 3; ++seed) {
                // The stage's id shifts the seeds, so stages do not all replay seeds 1 to 3; a
                // stage with id 7 would use 8, 9 and 10.
                const cFightInfo record = fight(*lineUp, stage, seed + static_cast<uint64_t>(stage));
                ++seen[record.m_result == 1 ? "win" : "loss"];
                for (const cFightRoundInfo& round : record.m_rounds) {
                    seen["empty round"] += round.m_attacks.empty();
                    for (const auto* side : {&round.m_attackers, &round.m_defenders})
                        for (const cFObjectInfo& f : *side)
                            for (const ActiveImpact& impact : f.m_impacts)
                                seen["buff with damage"] += impact.m_hurt != 0;
                    for (const cAttackInfo& attack : round.m_attacks) {
                        // An attack that is a skill alone has no ordinary hit to judge. Without
                        // this condition, one whose m_hitLands is 0 would be counted as a dodge.
                        if (attack.m_skillOnly == 0) {
                            seen["dodge"] += attack.m_hitLands == 0;
                            seen["critical"] += attack.m_hitCritical != 0;
                            seen["counter"] += attack.m_counterattack != 0;
                        }
                        for (const cSkillAttack& use : attack.m_skills) {
                            if (const auto skill = tables.find<SkillTable>(use.m_skillId)) {
                                ++seen["skill effect " + std::to_string(skill->effectType())];
                                ++seen["cast position " + std::to_string(skill->castPosition())];
                                ++seen["reach " + std::to_string(skill->reach())];
                            }
                            for (const cImpactInfo& impact : use.m_impacts) {
                                const auto row = tables.find<ImpactTable>(impact.m_impactId);
                                // An impact without a row is counted under type -1, apart from the
                                // types 0, 1 and 2 that are asked for below.
                                ++seen["impact type " + std::to_string(row ? row->type() : -1)];
                                seen["repeated hits"] += impact.m_extraHits > 0;
                            }
                        }
                    }
                }
            }
    // Every form that some skill of the table has.
    std::set<std::string> skillForms;
    // The names must be spelled exactly as in the counting above, since they are the keys looked
    // up. The set keeps one entry for a form that many skills share.
    for (const SkillTable skill : tables.rows<SkillTable>())
        for (const std::string& form :
             {"skill effect " + std::to_string(skill.effectType()),
              "cast position " + std::to_string(skill.castPosition()), "reach " + std::to_string(skill.reach())})
            skillForms.insert(form);
    // These forms do not come from the skill table and are listed by hand; the ones gathered from
    // the skills are appended to them.
    std::vector<std::string> forms = {"win",           "loss",          "empty round",  "buff with damage",
                                      "dodge",         "critical",      "counter",      "repeated hits",
                                      "impact type 0", "impact type 1", "impact type 2"};
    forms.insert(forms.end(), skillForms.begin(), skillForms.end());
    // Looking up a form that never occurred creates it with zero, so the check fails with the
    // form's name.
    for (const std::string& form : forms)
        EXPECT_GT(seen[form], 0) << form;
}

} // namespace
} // namespace zelt::devserver
