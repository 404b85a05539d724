/*
 * Checks the task list, which joins status records from the server with definitions from
 * Mission.tab. A record adds a task, updates the one with the same id or removes it, depending on
 * whether its definition can be found at that moment. Sorting is a separate step that the caller
 * asks for after applying records.
 */
#include "model/QuestData.h"

#include "Tables.h"
#include "protocol/packets/Mission.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::Tables;

MissionData record(int id, int status, int done = 0)
{
    return MissionData{id, status, done, {}};
}

// Gives the ids in list order, so one comparison checks both content and order.
std::vector<int> ids(const QuestData& quests)
{
    std::vector<int> result;
    for (const auto& q : quests.getQuest())
        result.push_back(q->getId());
    return result;
}

class QuestDataTest : public ::testing::Test {
protected:
    QuestDataTest()
    {
        // Row 1 has a distinct value in each column that is read back: scene 101, text "Win" and 3
        // jewels. The other rows only need to exist.
        tables.write("Mission.tab", "iiissiiiiii",
                     {"1\t101\t5\tWin\tq.png\t10\t2\t-1\t0\t3\t-1", "3\t0\t1\tx\tq.png\t0\t0\t-1\t0\t0\t-1",
                      "7\t0\t1\tx\tq.png\t0\t0\t-1\t0\t0\t-1", "8\t0\t1\tx\tq.png\t0\t0\t-1\t0\t0\t-1",
                      "9\t0\t1\tx\tq.png\t0\t0\t-1\t0\t0\t-1"});
        tables.load();
        quests.Initial();
    }

    void apply(const MissionData& r) { quests.setServerData(&r); }

    Tables tables;
    QuestData quests;
};

TEST_F(QuestDataTest, SortsClaimableThenUnderWayThenFinishedByIdDescending)
{
    // Status 2 comes first, with 8 before 3, then 7 with status 1, and last 9 with status 4 and 1
    // with status 0.
    for (const MissionData& r : {record(7, 1), record(3, 2), record(9, 4), record(8, 2), record(1, 0)})
        apply(r);
    quests.sortData();
    EXPECT_EQ(ids(quests), (std::vector<int>{8, 3, 7, 9, 1}));
}

TEST_F(QuestDataTest, KeepsOnlyTasksWithADefinitionAndUpdatesInPlace)
{
    apply(record(1, 0, 1));
    apply(record(42, 0)); // no definition, new: nothing added
    EXPECT_EQ(ids(quests), (std::vector<int>{1}));

    apply(record(1, 1, 4));
    ASSERT_EQ(quests.getQuest().size(), 1u);
    const Quest& quest = *quests.getQuest()[0];
    EXPECT_EQ(quest.getDoneNum(), 4);
    EXPECT_EQ(quest.getCopySceneId(), 101);
    EXPECT_EQ(quest.getDesc(), "Win");
    EXPECT_EQ(quest.getJewelNum(), 3);

    // A null record is ignored and leaves the list as it was.
    quests.setServerData(nullptr);
    EXPECT_EQ(quests.getQuest().size(), 1u);
}

TEST_F(QuestDataTest, ATaskThatLosesItsDefinitionLeavesTheList)
{
    apply(record(3, 0));
    apply(record(7, 0));
    // Replaces the whole table, so row 3 is gone after the reload. The task leaves only when its
    // next record is applied.
    tables.write("Mission.tab", "iiissiiiiii", {"7\t0\t1\tx\tq.png\t0\t0\t-1\t0\t0\t-1"});
    tables.load();
    apply(record(3, 1));
    EXPECT_EQ(ids(quests), (std::vector<int>{7}));
}

TEST_F(QuestDataTest, ReleaseKeepsWhetherTheListWasAsked)
{
    quests.setAsked();
    quests.setNewFlag(true);
    apply(record(1, 0));
    // Release empties the list and clears the new flag but keeps the asked mark, which only
    // Initial resets here.
    quests.Release();
    EXPECT_TRUE(quests.getQuest().empty());
    EXPECT_TRUE(quests.isAsked());
    EXPECT_FALSE(quests.getNewFlag());
    quests.Initial();
    EXPECT_FALSE(quests.isAsked());
}

} // namespace
} // namespace zelt
