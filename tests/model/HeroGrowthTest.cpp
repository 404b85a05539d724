/*
 * Checks the arithmetic behind hero levels, ranks, inheritance and bag counts, without tables or a
 * pool. The walks take the need of a level or rank from a callback, so each test supplies its own
 * small table as a lambda. The cases sit on both sides of each boundary, because the walks differ
 * in what happens when a need is met exactly.
 */
#include "model/HeroGrowth.h"

#include <gtest/gtest.h>

#include <limits>

#include <map>

namespace zelt::growth {
namespace {

TEST(HeroGrowth, QualityFilterPassesAllTheLowGradesOrOneGrade)
{
    struct Case {
        int filter, quality;
        bool passes;
    };
    // Filter 0 lets grades 1 and 6 through, filter 2 takes grades 1 and 2 together, and filter 3
    // takes grade 3 alone.
    for (const Case c : {Case{0, 1, true}, Case{0, 6, true}, Case{2, 1, true}, Case{2, 2, true}, Case{2, 3, false},
                         Case{3, 3, true}, Case{3, 2, false}, Case{3, 4, false}, Case{6, 6, true}})
        EXPECT_EQ(passesQualityFilter(c.filter, c.quality), c.passes) << c.filter << " " << c.quality;
}

TEST(HeroGrowth, LevelWalkStopsAtTheCapWithAFullBar)
{
    // Levels 5 and 6 need 100 and 200, every later one 300; the cap is 10.
    const ExpOfLevel exp = [](int level) { return level == 5 ? 100 : level == 6 ? 200 : 300; };
    struct Case {
        LevelExp from;
        int amount;
        LevelExp shown;
    };
    // From {5, 30} the first level lacks 70, so 71 leaves 1 on level 6.
    const Case cases[] = {
        {{5, 30}, 0, {5, 30}},       {{5, 30}, 70, {5, 100}}, // finishing the level keeps it, with a full bar
        {{5, 30}, 71, {6, 1}},       {{5, 30}, 270, {7, 0}},  // exactly finishing level 6 shows level 7 empty
        {{5, 30}, 1169, {9, 299}},  // 70 + 200 + 300 * 3 = 1170 finishes level 9, the last below the cap
        {{5, 30}, 1170, {10, 300}}, // exactly to the cap: the cap, full
        {{5, 30}, 99999, {10, 300}}, {{10, 0}, 5000, {10, 300}}, // already at the cap
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelWalk(c.from, 10, c.amount, exp), c.shown) << c.amount;

    // Experience and levels of the server's extremes are held to the range rather than overflowing.
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    const ExpOfLevel huge = [](int) { return MAX; };
    EXPECT_EQ(levelWalk({5, MIN}, 10, MAX, exp), (LevelExp{10, 300}));
    EXPECT_EQ(levelWalk({5, MIN}, 10, 10, exp), (LevelExp{5, 10})); // experience below 0 counts as none
    // The sum of both values does not fit an int, yet the walk still ends at the cap.
    EXPECT_EQ(levelWalk({5, MAX}, 10, MAX, exp), (LevelExp{10, 300}));
    // A level above the cap is not lowered to it.
    EXPECT_EQ(levelWalk({MAX, 0}, 10, 5, huge), (LevelExp{MAX, 5}));
    // One short of the need, so the level stays; in the next case 1 + MAX is one more than the
    // need and leaves 1 on level 2.
    EXPECT_EQ(levelWalk({1, 0}, 4, MAX - 1, huge), (LevelExp{1, MAX - 1}));
    EXPECT_EQ(levelWalk({1, 1}, 4, MAX, huge), (LevelExp{2, 1}));
}

TEST(HeroGrowth, RankWalkGoesOnUntilARankHasNoRow)
{
    // The needs add up to 90: 89 stops at rank 2, and 90 reaches rank 3, which has no row and ends
    // the walk however much is left. A need met exactly moves on, as 5 + 15 = 20 shows.
    const std::map<int, int> rows{{0, 20}, {1, 30}, {2, 40}};
    const RankNeed need = [&](int rank) -> std::optional<int> {
        const auto row = rows.find(rank);
        return row == rows.end() ? std::nullopt : std::optional(row->second);
    };
    EXPECT_EQ(rankWalk({0, 0}, 19, need), 0);
    EXPECT_EQ(rankWalk({0, 5}, 15, need), 1);
    EXPECT_EQ(rankWalk({0, 0}, 89, need), 2);
    EXPECT_EQ(rankWalk({0, 0}, 90, need), 3);
    EXPECT_EQ(rankWalk({0, 0}, 100000, need), 3);
}

class RankUpPreview : public ::testing::Test {
protected:
    // Rank 2 needs 10, rank 3 30, rank 4 60, any later rank up to 30 needs 100.
    RankNeed need = [](int rank) -> std::optional<int> {
        // No value means that the row is missing, which is different from a need of 0.
        if (rank > 30)
            return std::nullopt;
        return rank == 2 ? 10 : rank == 3 ? 30 : rank == 4 ? 60 : 100;
    };
};

TEST_F(RankUpPreview, WalksRanksAndStopsAtTheCapWithAFullBar)
{
    struct Case {
        int total;
        LevelExp shown;
    };
    const int cap = 6; // ranks 2 to 5 need 5 + 30 + 60 + 100 from rank 2 with 5
    // Unlike the level walk, an exact finish of the starting rank shows the next one empty: 5
    // gives {3, 0}. With 194, 95 goes to ranks 2 to 4 and 99 stays on rank 5. At the cap the bar
    // shows the cap's own need, 100, and any surplus is dropped.
    for (const Case c : {Case{0, {2, 5}}, Case{4, {2, 9}}, Case{5, {3, 0}}, Case{34, {3, 29}}, Case{35, {4, 0}},
                         Case{194, {5, 99}}, Case{195, {6, 100}}, Case{900, {6, 100}}})
        EXPECT_EQ(rankUpPreview({2, 5}, cap, c.total, need), c.shown) << c.total;
    EXPECT_EQ(rankExpToCap({2, 5}, cap, need), 195);
}

TEST_F(RankUpPreview, AHeroWithoutItsRowNeedsTwentyAndAMissingLaterRowEndsTheWalk)
{
    // Only rank 1 has a row. Rank 0 falls back on 20, so 30 leaves 10 on rank 1; 500 pays 20 + 50,
    // reaches rank 2 and stops there, and the remaining 430 is lost.
    const RankNeed gaps = [](int rank) -> std::optional<int> { return rank == 1 ? std::optional(50) : std::nullopt; };
    EXPECT_EQ(rankUpPreview({0, 0}, 30, 19, gaps), (LevelExp{0, 19}));
    EXPECT_EQ(rankUpPreview({0, 0}, 30, 30, gaps), (LevelExp{1, 10}));
    EXPECT_EQ(rankUpPreview({0, 0}, 30, 500, gaps), (LevelExp{2, 0}));
}

TEST_F(RankUpPreview, OnlyTheMaterialsThatReachTheCapAreConsumed)
{
    // Whole materials are counted until their sum reaches the need: two give 120, enough for 100
    // and 120 but not for 121. If all of them fall short, as 240 does of 1000, all are used.
    const int exps[] = {60, 60, 60, 60};
    EXPECT_EQ(materialsConsumed(exps, 100), 2u);
    EXPECT_EQ(materialsConsumed(exps, 120), 2u);
    EXPECT_EQ(materialsConsumed(exps, 121), 3u);
    EXPECT_EQ(materialsConsumed(exps, 1000), 4u);
    EXPECT_EQ(materialsConsumed({}, 10), 0u);
}

TEST(HeroGrowth, GeneralInheritancePassesSixtyPercentTruncated)
{
    EXPECT_EQ(inheritedShare(5, true), 3);
    EXPECT_EQ(inheritedShare(5, false), 5);
    // 60 percent of 999 is 599.4, and the fraction is dropped.
    EXPECT_EQ(inheritedShare(999, true), 599);
    EXPECT_EQ(inheritedShare(999, false), 999);
    EXPECT_EQ(inheritedShare(0, true), 0);
}

TEST(HeroGrowth, BagCountsUnitsAndStacks)
{
    // unitsOf() returns a bag position for each single unit: position 0 three times for its stack
    // of 3, position 2 twice, position 3 once. heldCount() adds up the stacks of one id instead, 3
    // + 1 = 4.
    const Stack bag[] = {{12051166, 3}, {12041001, 9}, {12051170, 2}, {12051166, 1}, {12051004, 4}, {12051004, 5}};
    EXPECT_EQ(unitsOf(bag, 12051166, 12051170), (std::vector<size_t>{0, 0, 0, 2, 2, 3}));
    EXPECT_TRUE(unitsOf(bag, 1, 2).empty());
    EXPECT_EQ(heldCount(bag, 12051166), 4);
    EXPECT_EQ(heldCount(bag, 99), 0);
    // Pills split over two stacks count only the first.
    EXPECT_EQ(firstStackCount(bag, 12051004), 4);
    EXPECT_EQ(firstStackCount(bag, 99), 0);
}

TEST(HeroGrowth, ABarOfNoNeedIsFull)
{
    // A need of 0 cannot be divided by, so the bar counts as full, even with no experience.
    EXPECT_EQ(barPercent(5, 0), 100);
    EXPECT_EQ(barPercent(0, 0), 100);
    EXPECT_EQ(barPercent(25, 100), 25);
    // Experience past the need is held at 100 percent.
    EXPECT_EQ(barPercent(150, 100), 100);
}

} // namespace
} // namespace zelt::growth
