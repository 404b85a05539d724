#include "model/HeroTraining.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace zelt::heroes {
namespace {

TEST(HeroTraining, FightValueRaisesTheBaseByTheRankAndAddsEquipmentAndTraining)
{
    struct Case {
        const char* what;
        FightStats stats;
        int value;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        // 100 + 50 + 1000 × 0.08 + 100 × 0.48 = 278
        {"base only", {.baseHp = 1000, .baseMp = 100, .baseAttack = 100, .baseDefence = 50}, 278},
        // speed 50: 150 + 50 + 80 + 72 = 352
        {"speed", {.baseHp = 1000, .baseMp = 100, .baseAttack = 100, .baseDefence = 50, .speed = 50}, 352},
        // a negative equipment speed stops the hero's own speed too
        {"slowed",
         {.baseHp = 1000, .baseMp = 100, .baseAttack = 100, .baseDefence = 50, .equipSpeed = -1, .speed = 50},
         278},
        // rank 20 %: attack 120, defence 60, hp 1200, mp 120 → 120 + 60 + 96 + 57.6
        {"ranked", {.baseHp = 1000, .baseMp = 100, .baseAttack = 100, .baseDefence = 50, .rankBonusPercent = 20}, 333},
        // equipment and training are added after the rank bonus
        {"worn and trained", {.baseAttack = 100, .equipAttack = 10, .trainedAttack = 5, .rankBonusPercent = 20}, 135},
        {"a negative base counts nothing", {.baseAttack = -100, .baseDefence = 10, .equipAttack = 40}, 10},
        {"never below 0", {.baseHp = 0, .equipDefence = -500}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fightValue(c.stats), c.value) << c.what;
}

TEST(HeroTraining, FightValueOfExtremeValuesIsHeldToTheRange)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        FightStats stats;
        int value;
    };
    const Case cases[] = {
        // the hp is held to the largest int, of which the value counts 8 percent
        {"a table's largest hp with a rank bonus", {.baseHp = 655, .equipHp = MAX, .rankBonusPercent = 20}, 171798688},
        {"the largest base raised by a rank", {.baseAttack = MAX, .rankBonusPercent = MAX}, MAX},
        {"the largest speeds", {.baseAttack = 100, .equipSpeed = MAX, .speed = MAX}, MAX},
        {"the smallest equipment", {.baseAttack = 100, .equipAttack = MIN, .trainedAttack = -1}, 0},
        {"a rank that takes away", {.baseMp = MAX, .rankBonusPercent = MIN}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fightValue(c.stats), c.value) << c.what;
}

TEST(HeroTraining, TheBarRunsAFullTurnPerLevelCrossed)
{
    struct Case {
        int shown, level, exp, need;
        BarRun run;
    };
    const Case cases[] = {
        {5, 5, 25, 100, {25, 0, false}}, {5, 7, 50, 200, {25, 2, false}},   // two levels up, a quarter into the third
        {8, 6, 0, 100, {0, 2, true}},    {5, 5, 100, 100, {100, 0, false}}, // exactly full stays on its level
        {5, 5, 10, 0, {100, 0, false}},  {5, 5, 150, 100, {100, 0, false}}, // no need, or past it: a full bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(barRun(c.shown, c.level, c.exp, c.need), c.run) << c.shown << "→" << c.level;
}

TEST(HeroTraining, PicksMergeByStackNotByItem)
{
    // Stacks 7 and 9 hold the same item: they stay two entries, each counted whatever the order of picking.
    const std::array<uint64_t, 6> picks{7, 9, 7, 3, 7, 9};
    EXPECT_EQ(mergePicks(picks), (std::vector<UnitPick>{{7, 3}, {9, 2}, {3, 1}}));
    EXPECT_TRUE(mergePicks({}).empty());
}

TEST(HeroTraining, TrainingGatesPillsBeforeGemsForTheFirstTwoModes)
{
    using enum TrainingRefusal;
    struct Case {
        int mode, pills, gems;
        TrainingRefusal refusal;
    };
    const Case cases[] = {
        {0, 4, 100, Pills},  {0, 5, 9, Gems},    {0, 5, 10, None},   //
        {1, 49, 100, Pills}, {3, 49, 100, Gems}, {2, 49, 100, None}, //
        {2, 4, 100, Gems},   {1, 0, 0, Pills},   {2, 5, 0, Gems},    {3, 50, 10, None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trainingRefusal(c.mode, c.pills, c.gems), c.refusal) << c.mode << " " << c.pills << " " << c.gems;
}

TEST(HeroTraining, PotentialIsWhatTheLevelsGiveLessWhatIsKept)
{
    EXPECT_EQ(trainingPotential(1, 7, std::array{0, 0, 0, 0}), 0);
    EXPECT_EQ(trainingPotential(11, 3, std::array{5, 5, 5, 5}), 10);
    EXPECT_EQ(trainedChange(10, 12), 1);
    EXPECT_EQ(trainedChange(10, 8), -1);
    EXPECT_EQ(trainedChange(10, 10), 0);
}

} // namespace
} // namespace zelt::heroes
