/*
 * Checks SystemTimer with two clocks the tests can move by hand: a millisecond counter for elapsed
 * time and a wall clock in seconds for server time. Elapsed time starts at Initial and is sampled
 * by Tick, while server time runs on with the wall clock from the last value reported.
 */
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

class SystemTimerTest : public testing::Test {
protected:
    uint64_t monotonic = 5'000'000'000'000; // far beyond 32 bits of milliseconds
    int64_t wall = 1'700'000'000;
    // The functions read the fields anew on each call, so a test moves time by changing monotonic
    // or wall.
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
    // The step of 6 << 32 has 32 low bits of zero, so cutting it to 32 bits would report no time
    // at all. The delta is held at its maximum, while GetNowTime keeps the full sum.
    EXPECT_EQ(timer.GetDeltaTime(), UINT32_MAX);
}

TEST_F(SystemTimerTest, ServerTimeRunsOnFromTheLastReportInUtcPlusEight)
{
    timer.Initial();
    EXPECT_EQ(timer.GetServerTime(), wall + 8 * 3600);

    timer.SetServerTime(1'000'000);
    EXPECT_EQ(timer.GetServerTime(), 1'000'000 + 8 * 3600);
    wall += 90;
    // The 90 seconds pass on the local wall clock and are added to the reported 1,000,000.
    EXPECT_EQ(timer.GetServerTime(), 1'000'090 + 8 * 3600);

    // 2013-12-24 18:30:00 UTC is the 25th, 02:30, on the server's calendar.
    timer.SetServerTime(1'387'909'800);
    const std::tm date = timer.GetServerDate();
    EXPECT_EQ(date.tm_year + 1900, 2013);
    EXPECT_EQ(date.tm_mday, 25);
    EXPECT_EQ(date.tm_hour, 2);
    EXPECT_EQ(date.tm_min, 30);

    timer.SetServerTime(0);
    // Zero stands for no known time and gets no eight hours added; the date is then in 1970.
    EXPECT_EQ(timer.GetServerTime(), 0);
    EXPECT_EQ(timer.GetServerDate().tm_year, 70);
}

TEST_F(SystemTimerTest, KnowsTheServerMonthsLengthAndItsFirstAndLastDays)
{
    timer.Initial();
    struct Case {
        // Each row takes eight hours from midnight of the month's last day, so the timer's own
        // offset brings it back to exactly 00:00 on that day.
        int64_t serverUtc;
        // Weekdays count from Sunday as 0, so a Thursday is 4.
        int days, lastWeekday, firstWeekday;
    };
    // The server's calendar runs eight hours ahead of UTC.
    for (const Case& c : {Case{1'709'164'800 - 8 * 3600, 29, 4, 4},    // 2024-02-29, a Thursday; February began on one
                          Case{1'677'542'400 - 8 * 3600, 28, 2, 3},    // 2023-02-28, a Tuesday; it began on a Wednesday
                          Case{1'703'980'800 - 8 * 3600, 31, 0, 5}}) { // 2023-12-31, a Sunday; it began on a Friday
        timer.SetServerTime(c.serverUtc);
        EXPECT_EQ(timer.GetDayNumOfMonth(), c.days) << c.serverUtc;
        std::tm first{};
        std::tm last{};
        timer.GetFirstDayOfMonth(first);
        timer.GetLastDayOfMonth(last);
        EXPECT_EQ(first.tm_mday, 1);
        EXPECT_EQ(first.tm_wday, c.firstWeekday) << c.serverUtc;
        EXPECT_EQ(last.tm_mday, c.days);
        EXPECT_EQ(last.tm_wday, c.lastWeekday) << c.serverUtc;
        // The day of the year must be filled in too: for February 2024 the two days lie 28 apart.
        EXPECT_EQ(last.tm_yday - first.tm_yday, c.days - 1);
    }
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
    // Equality is allowed, as both readings can fall within the same millisecond.
    EXPECT_GE(timer.GetMillisecondsCPU(), first);
}

} // namespace
} // namespace zelt
