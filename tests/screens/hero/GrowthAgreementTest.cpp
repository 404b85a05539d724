// The development server decides what evolving, inheriting and ranking up give; the client previews it from the
// same tables. Both walks are run here over the published tables for a spread of starting points and amounts.
#include "devserver/GameTables.h"
#include "devserver/HeroGrowthRules.h"
#include "model/HeroGrowth.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Runs the client's growth walks and the server's rules from the same starting values and expects
// equal results at each step of the loops. The client functions get their experience and rank
// needs through two callbacks that ask the same rules object, so a mismatch points at the walking
// and its caps rather than at differing table data. One test covers inheritance, the other ranking
// up.
class GrowthAgreement : public ::testing::Test {
protected:
    // Declaration order matters here: rules is built from tables, and the callbacks below reach
    // rules through this fixture.
    devserver::GameTables tables{ZELT_CONTENT_DIR};
    devserver::HeroGrowthRules rules{tables};
    growth::ExpOfLevel expOfLevel = [this](int level) { return rules.expOfLevel(level); };
    growth::RankNeed rankNeed = [this](int rank) { return rules.rankNeed(rank); };
};

TEST_F(GrowthAgreement, TheInheritancePreviewShowsTheLevelAndRankTheServerGives)
{
    // A table without experience needs would leave the level comparisons with nothing to climb, so
    // the test stops at once.
    ASSERT_GT(rules.expOfLevel(1), 0) << "the published experience table";
    for (const int level : {1, 5, 29, 30, 37, 38})
        for (const int within : {0, 7})
            for (const int amount : {0, 1, 99, 100, 101, 5000, 318420, 530700, 10000000}) {
                const int cap = rules.levelCap(1);
                const auto [serverLevel, serverExp] = rules.walkLevels(level, within, cap, amount);
                EXPECT_EQ(growth::levelWalk({level, within}, cap, amount, expOfLevel),
                          (growth::LevelExp{serverLevel, serverExp}))
                    << level << " " << within << " " << amount;
                // The levels double as starting ranks through the remainder by 5: 29 starts at
                // rank 4, 30 at 0 and 37 at 2. Only the first half of the server's result is
                // compared.
                EXPECT_EQ(growth::rankWalk({level % 5, within}, amount, rankNeed),
                          rules.walkRanks(level % 5, within, amount).first);
            }
}

TEST_F(GrowthAgreement, TheRankUpPreviewShowsWhatTheServerGives)
{
    const int cap = rules.rankCap();
    // Ranks just below and at the cap check that both sides stop at the same place. The totals run
    // from 0 to 1998 in steps of 37.
    for (const int rank : {0, 2, cap - 2, cap - 1, cap})
        for (const int within : {0, 5})
            for (int total = 0; total < 2000; total += 37) {
                const auto [serverRank, serverExp] = rules.walkRankUp(rank, within, total);
                EXPECT_EQ(growth::rankUpPreview({rank, within}, cap, total, rankNeed),
                          (growth::LevelExp{serverRank, serverExp}))
                    << rank << " " << within << " " << total;
            }
}

} // namespace
} // namespace zelt
