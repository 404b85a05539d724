/*
 * Checks how activities derive their state, time window, level and rewards from table rows, and
 * how the activity list and the shake countdown change. A HuoDong is built from an id, a state and
 * a count, and looks the rest up by id. Time of day comes from the fixture's SystemTimer, which
 * serverAt() sets, while the countdown moves by the milliseconds handed to Tick().
 */
#include "model/HuoDongData.h"

#include "ModelRig.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

constexpr int64_t DAY = 86400;
constexpr int64_t HOUR = 3600;

class HuoDongDataTest : public ::testing::Test {
protected:
    HuoDongDataTest()
    {
        timer.Initial();
        activities.Initial();
    }

    /// Sets the server's clock to that time of day.
    void serverAt(int64_t hour, int64_t minute, int64_t second)
    {
        const int64_t serverZone = SystemTimer::SERVER_HOUR_OFFSET * HOUR;
        // The zone offset is taken off because the time of day is meant in the server's zone.
        // Three whole days leave the time of day unchanged and keep the result positive for early
        // hours.
        timer.SetServerTime(3 * DAY + hour * HOUR + minute * 60 + second - serverZone);
    }

    // In HuoDong.tab, column 3 is the start as hour|minute|second and column 4 the duration in
    // minutes. Activity 5 has its level and scene in CopySceneHuoDong.tab, and scene 1001 leads on
    // to CopyScene.tab for the action cost of 12. The 15 in config.tab is the shake time in
    // seconds, read back as 15000 ms.
    testing::ModelRig rig{{
        TableText{"HuoDong.tab",
                  5,
                  {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}},
                  {{{0, "1"}, {1, "Feast"}, {2, "Mon"}, {3, "20|30|0"}, {4, "90"}},
                   {{0, "2"}, {3, "23|0|0"}, {4, "120"}},
                   {{0, "3"}, {3, "9|5|0"}, {4, "10"}},
                   {{0, "4"}, {3, "12"}, {4, "30"}}}},
        TableText{"EatCheeseHuoDong.tab", 4, {}, {{{0, "1"}, {2, "10"}, {3, "60"}}}},
        TableText{"CopySceneHuoDong.tab", 4, {}, {{{0, "5"}, {2, "20"}, {3, "1001"}}}},
        TableText{"CopyScene.tab", 8, {{1, "STRING"}, {2, "STRING"}}, {{{0, "1001"}, {7, "12"}}}},
        TableText{"config.tab", 3, {{1, "STRING"}}, {{{0, "11"}, {2, "15"}}}},
    }};
    // Declared ahead of timer, whose second callback reads it on each call.
    int64_t wall = 0;
    SystemTimer timer{[] { return uint64_t{0}; }, [this] { return wall; }};
    HuoDongData activities;
};

// With state 1 the count decides: activity 5 is open after one round and done after three,
// activity 1 is done after one, and activity 13 is still open after nine.
TEST_F(HuoDongDataTest, ShowsWhetherTheLimitIsReached)
{
    const struct {
        int id;
        int state;
        int count;
        HuoDong::State shown;
    } cases[] = {
        {1, 1, 1, HuoDong::STATE_DONE},   {2, 1, 0, HuoDong::STATE_OPEN},  {5, 1, 1, HuoDong::STATE_OPEN},
        {5, 1, 3, HuoDong::STATE_DONE},   {13, 1, 9, HuoDong::STATE_OPEN}, {5, 0, 0, HuoDong::STATE_CLOSED},
        {5, 2, 0, HuoDong::STATE_PASSED}, {5, 3, 0, HuoDong::STATE_OTHER}, {5, 7, 0, HuoDong::STATE_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HuoDong(c.id, c.state, c.count).getState(), c.shown) << c.id << " " << c.state << " " << c.count;
    EXPECT_EQ(HuoDong(13, 1, 0).GetType(), HuoDong::KIND_SHAKE);
    EXPECT_EQ(HuoDong(10, 1, 0).GetType(), HuoDong::KIND_NONE);
}

TEST_F(HuoDongDataTest, TheWindowEndsAfterItsDurationAndIsNotWrapped)
{
    const HuoDong feast(1, 0, 0);
    EXPECT_EQ(feast.getTime(), "20:30");
    // 20:30 plus 90 minutes.
    EXPECT_EQ(feast.getEndTime(), "22:00");
    serverAt(22, 0, 0);
    EXPECT_FALSE(feast.isUnderway());
    serverAt(22, 0, 1);
    EXPECT_TRUE(feast.isUnderway());

    const HuoDong late(2, 0, 0);
    // 23:00 plus 120 minutes runs past midnight, and the hour keeps counting to 25 instead of
    // starting again at 0.
    EXPECT_EQ(late.getEndTime(), "25:00");
    serverAt(23, 59, 59);
    EXPECT_FALSE(late.isUnderway());

    // The pieces are joined by colons without zero padding. Both start times fit a limit of five
    // characters: 20:30:0 becomes 20:30, and 9:5:0 stays whole.
    EXPECT_EQ(HuoDong(3, 0, 0).getTime(), "9:5:0");
    EXPECT_EQ(HuoDong(4, 0, 0).getEndTime(), "12:30"); // a start of one piece begins on the hour
    const HuoDong unknown(9, 0, 0);
    EXPECT_EQ(unknown.getEndTime(), "");
    EXPECT_FALSE(unknown.isUnderway());
}

TEST_F(HuoDongDataTest, ReadsLevelsRewardsAndStagesByKind)
{
    EXPECT_EQ(HuoDong(1, 0, 0).getLevelNeed(), 10);
    EXPECT_EQ(HuoDong(1, 0, 0).getAddAction(), 60);
    // Activity 1 has no copy scene, which reads as -1, whereas an absent action reward or cost
    // reads as 0.
    EXPECT_EQ(HuoDong(1, 0, 0).getCopySceneId(), -1);
    EXPECT_EQ(HuoDong(5, 0, 0).getLevelNeed(), 20);
    EXPECT_EQ(HuoDong(5, 0, 0).getAddAction(), 0);
    EXPECT_EQ(HuoDong(5, 0, 0).getCopySceneId(), 1001);
    EXPECT_EQ(HuoDong(5, 0, 0).getCopySceneNeedAction(), 12);
    EXPECT_EQ(HuoDong(6, 0, 0).getCopySceneNeedAction(), 0);
    EXPECT_EQ(HuoDong(1, 0, 0).getName(), "Feast");
    EXPECT_EQ(HuoDong(1, 0, 0).getcontinueTime(), 90);
}

TEST_F(HuoDongDataTest, UpdatesEveryEntryOfAnId)
{
    activities.setHuoDong(5, 0, 0);
    activities.setHuoDong(13, 0, 0);
    // A repeated id is appended rather than merged, so the list holds 5, 13, 5 and the update has
    // to reach positions 0 and 2. Id 42 matches no entry.
    activities.setHuoDong(5, 0, 0);
    activities.setHuoDongState(5, 1, 2);
    activities.setHuoDongState(42, 1, 2);
    EXPECT_EQ(activities.getHuoDong()[0]->getNum(), 2);
    EXPECT_EQ(activities.getHuoDong()[2]->getNum(), 2);
    EXPECT_FALSE(activities.getShakeHuoDongEnable());
    activities.setHuoDongState(13, 1, 0);
    EXPECT_TRUE(activities.getShakeHuoDongEnable());
}

TEST_F(HuoDongDataTest, TheShakeCountdownRunsOnlyWhenStartedAndStopsAtZero)
{
    EXPECT_EQ(activities.getShakeTime(), 15000);
    activities.Tick(4000);
    EXPECT_EQ(activities.getShakeTime(), 15000);

    activities.ShakeReady(1);
    activities.onShake();
    activities.setShakeTimeRunning(true);
    activities.Tick(4000);
    EXPECT_EQ(activities.getShakeTime(), 11000);
    // 11000 - 20000 would be negative; the countdown is held at 0 and stops itself.
    activities.Tick(20000);
    EXPECT_EQ(activities.getShakeTime(), 0);
    EXPECT_FALSE(activities.isShakeTimeRunning());
    // The first onShake() came with time left and was counted; this one is not, so the number
    // stays 1.
    activities.onShake(); // no time left
    EXPECT_EQ(activities.getShakeNum(), 1);
    EXPECT_TRUE(activities.canShake()); // no player: nothing stands in the way

    activities.resetShakeTime();
    EXPECT_EQ(activities.getShakeTime(), 15000);
}

} // namespace
} // namespace zelt
