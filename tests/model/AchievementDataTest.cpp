/*
 * Checks how AchievementData files server records into groups, counts and sorts them, and how a
 * single Achieve reads its row. The fixture writes two small tables, loads them and then
 * initialises the store, so each test starts with two empty groups. A record carries only an id, a
 * status and a count; the rest comes from the row with that id, and the row's key decides which
 * groups list the achievement.
 */
#include "model/AchievementData.h"

#include "Tables.h"
#include "protocol/packets/Activity.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::Tables;

AchieveData record(int id, int status, int count = 0)
{
    return AchieveData{id, status, count};
}

// Puts the status first because it is the leading sort key, so an expected list shows the order at
// a glance.
std::vector<std::pair<int, int>> statusAndId(const AchievementData::Members& members)
{
    std::vector<std::pair<int, int>> result;
    for (const Achieve* a : members)
        result.emplace_back(a->getStatus(), a->getId());
    return result;
}

class AchievementDataTest : public ::testing::Test {
protected:
    AchievementDataTest()
    {
        // id name icon group . . type target other gold items counts . desc . . jewels . . . sets setCounts stages
        tables.write("Achieve.tab", "issiiiiiiissisiiiiiisss",
                     {
                         "3\tThree\ta3.png\t10\t0\t0\t3\t30\t31\t100\t1|2\t5|6\t0\tDo three\t0\t0\t9\t0\t0\t0\t7\t1\t2",
                         "4\tFour\ta4.png\t10\t0\t0\t4\t40\t41\t0\t-1\t-1\t0\t-1\t0\t0\t0\t0\t0\t0\t-1\t-1\t-1",
                         "5\tFive\ta5.png\t10\t0\t0\t2\t50\t51\t0\t-1\t-1\t0\tx\t0\t0\t0\t0\t0\t0\t-1\t-1\t-1",
                         "6\tSix\ta6.png\t99\t0\t0\t1\t60\t61\t0\t-1\t-1\t0\tx\t0\t0\t0\t0\t0\t0\t-1\t-1\t-1",
                         "7\tSeven\ta7.png\t20\t0\t0\t7\t70\t71\t0\t-1\t-1\t0\tx\t0\t0\t0\t0\t0\t0\t-1\t-1\t-1",
                     });
        // Group 1 lists the keys 10 and 20 and group 2 only 20, so achievement 7, with key 20,
        // belongs to both, while 3, 4 and 5, with key 10, belong to the first alone.
        tables.write("AchieveGroup.tab", "isiis", {"1\tPage\t0\t0\t10|20", "2\tOther\t0\t0\t20"});
        tables.load();
        // Must follow load(), as the groups come from AchieveGroup.tab.
        achievements.Initial();
    }

    // Declared before the store, so the tables are destroyed after it.
    Tables tables;
    AchievementData achievements;
};

TEST_F(AchievementDataTest, FilesAchievementsIntoEveryGroupThatListsTheirKey)
{
    // Added out of order on purpose: the groups must come out sorted without a call to Sort().
    for (const AchieveData r : {record(5, 1), record(3, 0), record(4, 2), record(7, 1), record(6, 1)})
        achievements.AddData(&r);

    // Status runs downwards and, within one status, the id upwards: 4 has status 2, then 5 and 7
    // have 1, and 3 has 0.
    EXPECT_EQ(statusAndId(*achievements.getAchievesWithGroup(1)),
              (std::vector<std::pair<int, int>>{{2, 4}, {1, 5}, {1, 7}, {0, 3}}));
    EXPECT_EQ(statusAndId(*achievements.getAchievesWithGroup(2)), (std::vector<std::pair<int, int>>{{1, 7}}));
    // Only status 1 counts as done: 5 and 7 do, but 4 with its status 2 does not.
    EXPECT_EQ(achievements.getAchievesGroupDoneNum(1), 2);
    EXPECT_EQ(achievements.getAchievesGroupDoneNum(2), 1);
    EXPECT_TRUE(achievements.HasAchievementDone());
    // Key 99 is in no group, but the achievement is kept.
    ASSERT_NE(achievements.getData(6), nullptr);
    EXPECT_EQ(achievements.getAchieves().size(), 5u);

    // Orders the full list by the same rule as the groups, which places 6, a member of no group,
    // between 5 and 7.
    achievements.Sort();
    std::vector<int> order;
    for (const auto& a : achievements.getAchieves())
        order.push_back(a->getId());
    EXPECT_EQ(order, (std::vector<int>{4, 5, 6, 7, 3}));
}

TEST_F(AchievementDataTest, ARecordWithoutADefinitionChangesNothingAndARepeatUpdatesInPlace)
{
    // No row has the id 42, and a null record is ignored in the same way.
    const AchieveData unknown = record(42, 1);
    achievements.AddData(&unknown);
    achievements.AddData(nullptr);
    EXPECT_TRUE(achievements.getAchieves().empty());
    EXPECT_FALSE(achievements.HasAchievementDone());

    const AchieveData first = record(3, 0, 1);
    const AchieveData again = record(3, 1, 3);
    achievements.AddData(&first);
    achievements.AddData(&again);
    // The repeat is not filed a second time, yet its new count and status are taken over, so the
    // group's done number rises from 0 to 1.
    EXPECT_EQ(achievements.getAchievesGroupAllNum(1), 1);
    EXPECT_EQ(achievements.getData(3)->getTimes(), 3);
    EXPECT_EQ(achievements.getAchievesGroupDoneNum(1), 1);
}

TEST_F(AchievementDataTest, ResetForgetsTheDoneCountsButKeepsTheGroups)
{
    const AchieveData done = record(5, 1);
    achievements.AddData(&done);
    ASSERT_TRUE(achievements.HasAchievementDone());

    // Empties the groups but leaves both in place; Release() further down removes the groups as
    // well.
    achievements.Reset();
    EXPECT_FALSE(achievements.HasAchievementDone());
    EXPECT_EQ(achievements.getAchievesGroupDoneNum(1), 0);
    EXPECT_TRUE(achievements.getAchievesGroupisNull(1));
    EXPECT_EQ(achievements.getAchievesLayerNum(), 2);
    EXPECT_EQ(achievements.getAchievesGroupIds(), (std::vector<int>{1, 2}));

    achievements.Release();
    EXPECT_EQ(achievements.getAchievesLayerNum(), 0);
}

TEST_F(AchievementDataTest, AnUnknownGroupIsAddedEmpty)
{
    // Merely asking about a group adds it: 8 comes in here and 9 with the next call, which makes
    // four with the two from the table. The table itself gains no row.
    EXPECT_TRUE(achievements.getAchievesGroupisNull(8));
    EXPECT_EQ(achievements.getAchievesGroupDoneNum(9), 0);
    EXPECT_EQ(achievements.getAchievesLayerNum(), 4);
    EXPECT_FALSE(AchievementData::getAchievesGroupTbaleData(8));
}

TEST_F(AchievementDataTest, ReadsTargetsAndAwardsFromTheDefinition)
{
    // The type decides which column holds the target. Type 3 takes the first, 30 for achievement
    // 3; types 4 and 7 take the second, 41 and 71; types 1 and 2 need just 1, whatever their
    // columns say.
    const struct {
        int id;
        int target;
    } targets[] = {{3, 30}, {4, 41}, {5, 1}, {6, 1}, {7, 71}};
    for (const auto& t : targets) {
        Achieve a;
        ASSERT_TRUE(a.setId(t.id));
        EXPECT_EQ(a.getAllTimes(), t.target) << t.id;
    }
    Achieve none;
    EXPECT_FALSE(none.setId(42));
    // What an Achieve without a definition reports: a target of 100 and the type -1.
    EXPECT_EQ(none.getAllTimes(), 100);
    EXPECT_EQ(none.getAchieveType(), -1);

    Achieve three;
    three.setId(3);
    // Starts with a stray value to show that each getter replaces the list instead of appending to
    // it; the return value is the new size.
    std::vector<int> list{99};
    EXPECT_EQ(three.getItemId(list), 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_EQ(three.getItemNum(list), 2);
    EXPECT_EQ(list, (std::vector<int>{5, 6}));
    EXPECT_EQ(three.getEquipGroupStage(list), 1);
    EXPECT_EQ(three.getGold(), 100);
    EXPECT_EQ(three.getJewel(), 9);
    EXPECT_EQ(three.getDesc(), "Do three");
    Achieve four;
    four.setId(4);
    // A description of -1 in the table reads as empty text.
    EXPECT_EQ(four.getDesc(), "");
}

} // namespace
} // namespace zelt
