/*
 * Checks that a heartbeat goes out once more than 10000 ms of game clock have passed since the
 * last one. The clock is a variable of the fixture, so the tests step to the exact edge of the
 * interval.
 */
#include "model/HeartBeatData.h"

#include "FakeRequests.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelt {
namespace {

class HeartBeatDataTest : public ::testing::Test {
protected:
    HeartBeatDataTest()
    {
        timer.Initial();
        heartBeat.Initial();
    }

    /// Moves the game clock to `ms` and ticks the heartbeat.
    void at(uint64_t ms)
    {
        now = ms;
        // The timer has to tick first, or the heartbeat would still see the old time.
        timer.Tick(0);
        heartBeat.Tick(30);
    }

    uint64_t now = 0;
    SystemTimer timer{[this] { return now; }, [] { return int64_t{0}; }};
    // Optional so that a test can take the request senders away and bring them back.
    std::optional<testing::FakeRequests> requests{std::in_place};
    HeartBeatData heartBeat;
};

TEST_F(HeartBeatDataTest, BeatsOnceTheIntervalHasPassed)
{
    at(10000);
    EXPECT_TRUE(requests->sent.empty());
    at(10001);
    EXPECT_EQ(requests->sent.size(), 1u);
    // Exactly 10000 ms after the beat at 10001, which is not yet enough.
    at(20001);
    EXPECT_EQ(requests->sent.size(), 1u);
    at(20002);
    EXPECT_EQ(requests->sent.size(), 2u);
}

TEST_F(HeartBeatDataTest, BeatsOnWithoutAConnectionAndStartsAgainAfterRelease)
{
    requests.reset(); // no senders: nothing goes out, and the interval starts over all the same
    at(15000);
    requests.emplace();
    // Only 5000 ms after the unsent beat at 15000. Had that one not restarted the interval, a beat
    // would go out here.
    at(20000);
    EXPECT_TRUE(requests->sent.empty());

    heartBeat.Release();
    heartBeat.Initial();
    at(20000);
    EXPECT_EQ(requests->sent.size(), 1u);
}

TEST(HeartBeatDataWithoutClockTest, DoesNothing)
{
    testing::FakeRequests requests;
    HeartBeatData heartBeat;
    heartBeat.Initial();
    // No timer exists here, and the elapsed time passed in does not replace it.
    heartBeat.Tick(20000);
    EXPECT_TRUE(requests.sent.empty());
}

} // namespace
} // namespace zelt
