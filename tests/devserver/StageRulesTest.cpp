/*
 * Checks the stage rules on small game tables written as text into a temporary folder, so the
 * expected numbers come from the rows here and not from published content. The fixture writes the
 * tables and gives one role a single open stage. The tests ask whether a fight or sweep is
 * allowed, carry it out, and read the outcome from the returned reward and from the role, which
 * the rules change in place. Steps within a test build on each other: later expectations count the
 * gold, experience and stars left by earlier ones.
 */
#include "devserver/StageRules.h"
#include "devserver/ResultText.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zelt::devserver {
namespace {

using Cells = std::map<int, std::string>;

// Builds a tab-separated table: a line of column names, a line of types, then one line per row.
// Rows name only the cells a test cares about; a missing one becomes -1 in a text column and 0 in
// a number column. With 3 columns and no texts, a row of {0, "1"} and {1, "100"} comes out as 1,
// 100, 0.
std::string tableText(int columns, const std::set<int>& texts, const std::vector<Cells>& rows)
{
    std::string out;
    for (int c = 0; c < columns; ++c)
        out += (c ? "\t" : "") + ("c" + std::to_string(c));
    out += "\n";
    for (int c = 0; c < columns; ++c)
        out += std::string(c ? "\t" : "") + (texts.count(c) ? "STRING" : "INT");
    out += "\n";
    for (const Cells& row : rows) {
        for (int c = 0; c < columns; ++c) {
            const auto cell = row.find(c);
            out += (c ? "\t" : "") + (cell != row.end() ? cell->second : texts.count(c) ? "-1" : "0");
        }
        out += "\n";
    }
    return out;
}

/// Two chapters of two stages and the trials: each stage costs 6 action points, allows 2 challenges a day and
/// refreshes for 10 gold; a win gives 50 gold and 60 experience, and level 1 ends at 100.
class StageRulesTest : public ::testing::Test {
protected:
    static constexpr int POTION = 12000001;

    StageRulesTest()
    {
        // The trials' row 1000 stands right after chapter 1002, so a rule that simply took the
        // next row would open stage 91 after stage 22.
        folder.write("CopySceneGroup.tab",
                     tableText(5, {1, 2, 4},
                               {{{0, "1001"}, {4, "11|12"}}, {{0, "1002"}, {4, "21|22"}}, {{0, "1000"}, {4, "91"}}}));
        std::vector<Cells> stages;
        for (const int id : {11, 12, 21, 22, 91})
            stages.push_back(
                {{0, std::to_string(id)}, {7, "6"}, {8, "2"}, {10, "60"}, {12, "50"}, {13, "7"}, {17, "10"}});
        folder.write("CopyScene.tab", tableText(21, {1, 2, 14, 16, 19, 20}, stages));
        // A win's loot is found through three tables: the stage's column 13 names monster 7, the
        // monster's column 10 names drop box 8, and that box holds the potion.
        folder.write("Monster.tab", tableText(11, {1, 2}, {{{0, "7"}, {10, "8"}}}));
        folder.write("DropBox.tab", tableText(5, {1, 4}, {{{0, "8"}, {3, "100"}, {4, std::to_string(POTION)}}}));
        // The free sweeps are the value of privilege 2163, wherever it stands among a level's privileges.
        folder.write("VIP.tab", tableText(15, {2, 13, 14},
                                          {{{0, "0"}, {13, "2163|2164"}, {14, "0|0"}},
                                           {{0, "1"}, {13, "2163|2164"}, {14, "1|2"}},
                                           {{0, "2"}, {13, "2164|2163"}, {14, "4|2"}}}));
        folder.write("HumanLevel.tab", tableText(3, {}, {{{0, "1"}, {1, "100"}}, {{0, "2"}, {1, "500"}}}));
        tables = std::make_unique<GameTables>(folder.path().string());
        role.m_actionPoint = 30;
        role.m_gold = 100;
        role.m_maxChapter = 1001;
        role.m_stages.add({11, StageRules::OPEN, 0, 0});
    }

    // Wins a stage with nothing left to chance: the random source answers its upper bound, and the
    // item ids count up from 101, so no two are equal.
    StageRules::Reward win(int stage, int fallen = 0)
    {
        return rules().win(
            role, stage, fallen, [](int, int high) { return high; }, [this] { return X_GUID(++guid); });
    }
    StageRules rules() const { return StageRules(*tables); }
    // Only for stages the role already has, since the lookup's result is dereferenced here.
    StageState& state(int id) { return *role.stage(id); }

    zelt::testing::TempFolder folder;
    std::unique_ptr<GameTables> tables;
    Role role;
    uint64_t guid = 100;
};

TEST_F(StageRulesTest, AFightNeedsAnOpenStageAndItsActionPointsAndPaysForARefreshOnceTheDayIsSpent)
{
    EXPECT_EQ(rules().mayFight(role, 12), ResultText::STAGE_LOCKED);
    EXPECT_EQ(rules().mayFight(role, 99), ResultText::STAGE_LOCKED);
    role.m_actionPoint = 5;
    EXPECT_EQ(rules().mayFight(role, 11), ResultText::NOT_ENOUGH_ACTION_POINTS);
    role.m_actionPoint = 6;
    EXPECT_EQ(rules().mayFight(role, 11), 0);
    rules().enter(role, 11);
    EXPECT_EQ(role.m_actionPoint, 0);
    EXPECT_EQ(state(11).m_challengeCount, 1);

    // Action points are filled up again so that the refusal below comes from the gold: with 2 of 2
    // challenges used another fight costs 10, and 9 is one short.
    role.m_actionPoint = 30;
    state(11).m_challengeCount = 2;
    role.m_gold = 9;
    EXPECT_EQ(rules().mayFight(role, 11), ResultText::NOT_ENOUGH_GOLD);
    role.m_gold = 10;
    ASSERT_EQ(rules().mayFight(role, 11), 0);
    rules().enter(role, 11);
    EXPECT_EQ(role.m_gold, 0);
    EXPECT_EQ(state(11).m_challengeCount, 1); // refreshed, then this challenge

    // A new day counts the challenges from 0 again.
    state(11).m_challengeCount = 2;
    StageRules::startDay(*tables, role, 20000);
    EXPECT_EQ(state(11).m_challengeCount, 0);
}

TEST_F(StageRulesTest, ALevelUpFillsTheActionPointsOfTheNewLevelAndLeavesMoreAlone)
{
    // The fixture's table leaves column 2 at 0. Here it gives 40 action points for level 1 and 45
    // for level 2, and the tables are built again from the new text.
    folder.write("HumanLevel.tab",
                 tableText(3, {}, {{{0, "1"}, {1, "100"}, {2, "40"}}, {{0, "2"}, {1, "500"}, {2, "45"}}}));
    tables = std::make_unique<GameTables>(folder.path().string());
    role.m_actionPoint = 3;
    EXPECT_FALSE(rules().gainExp(role, 99));
    EXPECT_EQ(role.m_actionPoint, 3);
    // 99 + 1 reaches the 100 that ends level 1, and the fill is the new level's 45, not the old
    // level's 40.
    EXPECT_TRUE(rules().gainExp(role, 1));
    EXPECT_EQ(role.m_actionPoint, 45);

    // With the level set back, 100 experience ends it once more; 70 points are above level 2's 45
    // and must not be cut down to it.
    role.m_level = 1;
    role.m_actionPoint = 70;
    EXPECT_TRUE(rules().gainExp(role, 100));
    EXPECT_EQ(role.m_actionPoint, 70);
}

TEST_F(StageRulesTest, AWinGivesStarsRewardsAndLevelsAndOpensTheNextStageAndChapter)
{
    const StageRules::Reward first = win(11, 1);
    EXPECT_EQ(first.stars, 4);
    EXPECT_EQ(state(11).m_status, StageRules::PASSED);
    EXPECT_EQ(role.m_gold, 150);
    EXPECT_FALSE(first.levelUp);
    ASSERT_EQ(first.items.size(), 1u);
    EXPECT_EQ(first.items[0].m_itemId, POTION);
    EXPECT_EQ(first.opened, (std::vector<std::pair<int32_t, int32_t>>{{1001, 12}}));
    EXPECT_FALSE(first.chapterOpened);

    // A poorer win keeps the stars already earned; the experience crosses level 1's end.
    const StageRules::Reward again = win(11, 3);
    EXPECT_EQ(again.stars, 4);
    EXPECT_TRUE(again.levelUp);
    EXPECT_EQ(role.m_level, 2);
    // 60 + 60 = 120, of which 100 end the level; the rest carries over.
    EXPECT_EQ(role.m_exp, 20);
    EXPECT_TRUE(again.opened.empty());
    // The potions stack in one place of the bag.
    ASSERT_EQ(role.m_commonItems.size(), 1u);
    EXPECT_EQ(role.m_commonItems[0].m_item.m_count, 2);

    const StageRules::Reward last = win(12);
    EXPECT_EQ(last.stars, StageRules::FULL_STARS);
    EXPECT_EQ(last.opened, (std::vector<std::pair<int32_t, int32_t>>{{1002, 21}}));
    EXPECT_TRUE(last.chapterOpened);
    EXPECT_EQ(role.m_maxChapter, 1002);

    // The last chapter's last stage opens nothing: the trials are not next.
    win(21);
    EXPECT_TRUE(win(22).opened.empty());
    EXPECT_EQ(role.m_maxChapter, 1002);
}

TEST_F(StageRulesTest, ASweepNeedsFiveStarsAndAVipAndSpendsTheFreeSweepsBeforeGold)
{
    // 4 stars refuse the sweep even with a VIP level, and full stars refuse it without one, so
    // each condition is tested alone.
    win(11, 1);
    role.m_vipLevel = 1;
    EXPECT_EQ(rules().maySweep(role, 11), ResultText::SWEEP_NOT_ALLOWED);
    win(11);
    role.m_vipLevel = 0;
    EXPECT_EQ(rules().maySweep(role, 11), ResultText::SWEEP_NOT_ALLOWED);
    role.m_vipLevel = 2;
    // In VIP 2's row 2163 stands second, beside the 2; taking the first value would give 4.
    StageRules::startDay(*tables, role, 19999);
    EXPECT_EQ(role.m_freeSweeps, 2) << "as VIP 2's privileges say";
    role.m_vipLevel = 1;
    StageRules::startDay(*tables, role, 20000);
    EXPECT_EQ(role.m_freeSweeps, 1) << "as VIP 1's privileges say";
    role.m_freeSweeps = 2;

    const int gold = role.m_gold;
    const StageRules::Reward swept = rules().sweep(
        role, 11, [](int, int high) { return high; }, [] { return X_GUID(7); });
    EXPECT_EQ(swept.gold, 50);
    EXPECT_EQ(swept.stars, StageRules::FULL_STARS);
    EXPECT_EQ(role.m_freeSweeps, 1);
    EXPECT_EQ(role.m_gold, gold + 50);
    EXPECT_EQ(state(11).m_challengeCount, 1);

    // With none free the sweep is still allowed but costs SWEEP_GOLD: the two sweeps bring 100 and
    // one of them is paid for. It is also the day's second challenge, which uses up the limit of
    // 2.
    role.m_freeSweeps = 0;
    EXPECT_EQ(rules().maySweep(role, 11), 0);
    rules().sweep(
        role, 11, [](int, int high) { return high; }, [] { return X_GUID(8); });
    EXPECT_EQ(role.m_gold, gold + 100 - StageRules::SWEEP_GOLD);
    EXPECT_EQ(rules().maySweep(role, 11), ResultText::NO_CHALLENGES_LEFT);
    EXPECT_EQ(StageRules::freeSweepsOf(*tables, 0), 0);
    EXPECT_EQ(StageRules::freeSweepsOf(*tables, 9), 0) << "a level the table does not have";
}

} // namespace
} // namespace zelt::devserver
