#include "services/SystemTimer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

class SystemTimerTest : public testing::Test {
protected:
    uint64_t monotonic = 5'000'000'000'000; // far beyond 32 bits of milliseconds
    int64_t wall = 1'700'000'000;
    SystemTimer timer{[this] { return monotonic; }, [this] { return wall; }};
};

TEST_F(SystemTimerTest, CountsMillisecondsInSixtyFourBits)
{
    timer.Initial();
    EXPECT_EQ(timer.GetNowTime(), 0u);
    EXPECT_EQ(timer.GetDeltaTime(), 0u);

    monotonic += 3000;
    EXPECT_EQ(timer.GetMillisecondsCPU(), 3000u);
    EXPECT_EQ(timer.GetNowTime(), 0u); // until the tick reads it
    timer.Tick(0);
    EXPECT_EQ(timer.GetNowTime(), 3000u);
    EXPECT_EQ(timer.GetDeltaTime(), 3000u);

    monotonic += uint64_t{6} << 32;
    timer.Tick(0);
    EXPECT_EQ(timer.GetNowTime(), 3000 + (uint64_t{6} << 32));
    EXPECT_EQ(timer.GetDeltaTime(), UINT32_MAX);
}

TEST_F(SystemTimerTest, ServerTimeRunsOnFromTheLastReportInUtcPlusEight)
{
    timer.Initial();
    EXPECT_EQ(timer.GetServerTime(), wall + 8 * 3600);

    timer.SetServerTime(1'000'000);
    EXPECT_EQ(timer.GetServerTime(), 1'000'000 + 8 * 3600);
    wall += 90;
    EXPECT_EQ(timer.GetServerTime(), 1'000'090 + 8 * 3600);

    // 2013-12-24 18:30:00 UTC is the 25th, 02:30, on the server's calendar.
    timer.SetServerTime(1'387'909'800);
    const std::tm date = timer.GetServerDate();
    EXPECT_EQ(date.tm_year + 1900, 2013);
    EXPECT_EQ(date.tm_mday, 25);
    EXPECT_EQ(date.tm_hour, 2);
    EXPECT_EQ(date.tm_min, 30);

    timer.SetServerTime(0);
    EXPECT_EQ(timer.GetServerTime(), 0);
    EXPECT_EQ(timer.GetServerDate().tm_year, 70);
}

TEST_F(SystemTimerTest, SubtractsAcrossOneWrapOfTheCounter)
{
    EXPECT_EQ(SystemTimer::SubTime(5, 3), 2u);
    EXPECT_EQ(SystemTimer::SubTime(3, 5), 4294967293u);
}

TEST(SystemTimerClockTest, TheSystemClockNeverRunsBackwards)
{
    SystemTimer timer;
    timer.Initial();
    const uint64_t first = timer.GetMillisecondsCPU();
    EXPECT_GE(timer.GetMillisecondsCPU(), first);
}

} // namespace
} // namespace zelt
