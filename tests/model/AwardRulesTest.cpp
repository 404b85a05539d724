/*
 * Checks the award pages' rules for short amounts, event periods, countdowns and key prices. Event
 * times are hour stamps, integers whose digits are year, month, day and hour, so 2026123010 is ten
 * o'clock on 30 December 2026. They compare in time order as plain numbers, but the hours between
 * two of them need calendar arithmetic.
 */
#include "model/AwardRules.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

namespace zelt::award_rules {
namespace {

// Takes calendar values, while std::tm counts years from 1900 and months from 0. The weekday and
// the day of the year stay 0.
std::tm at(int year, int month, int day, int hour, int minute, int second)
{
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

TEST(AwardRules, AmountsReadShortWithTheirUnits)
{
    // The units start at 1,000, 10,000 and 100,000,000. A whole multiple has no decimals and
    // others have two, so 12345 is 1.2345 of the second unit and reads 1.23w. Negative amounts
    // read 0.
    const std::pair<int, std::string> cases[] = {{-5, "0"},        {0, "0"},          {999, "999"},
                                                 {1000, "1k"},     {1500, "1.50k"},   {20000, "2w"},
                                                 {12345, "1.23w"}, {100000000, "1e"}, {250000000, "2.50e"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(shortAmount(amount, "k", "w", "e"), text) << amount;
}

TEST(AwardRules, APeriodRunsFromAfterItsStartHourThroughItsEndHour)
{
    struct Case {
        int start, end, now;
        Period period;
    };
    // The start hour itself is still NotStarted, and the end hour is still Running.
    const Case cases[] = {{2026123010, 2026123112, 2026123009, Period::NotStarted},
                          {2026123010, 2026123112, 2026123010, Period::NotStarted},
                          {2026123010, 2026123112, 2026123011, Period::Running},
                          {2026123010, 2026123112, 2026123112, Period::Running},
                          {2026123010, 2026123112, 2026123113, Period::Ended}};
    for (const Case& c : cases)
        EXPECT_EQ(periodAt(c.start, c.end, c.now), c.period) << c.now;
}

TEST(AwardRules, TheCountdownCountsToTheTargetHourAndNeverShowsSixty)
{
    struct Case {
        int target;
        std::tm now;
        int seconds;
    };
    // From 19:30:15 to 21:00 is 1 h 29 min 45 s. At 19:59:00 the result is 3660, an hour and one
    // minute, not an hour and sixty. A target already passed gives 0.
    const Case cases[] = {{2026122921, at(2026, 12, 29, 19, 30, 15), 3600 + 29 * 60 + 45},
                          {2026122921, at(2026, 12, 29, 19, 59, 0), 3600 + 60},
                          {2026122921, at(2026, 12, 29, 20, 10, 0), 50 * 60},
                          {2026122921, at(2026, 12, 29, 21, 10, 0), 0},
                          {2027010100, at(2026, 12, 31, 22, 0, 0), 2 * 3600},
                          {2026010100, at(2026, 12, 29, 19, 0, 0), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(secondsLeft(c.target, c.now), c.seconds) << c.target;
    EXPECT_EQ(hoursBetween(2026022823, 2026030101), 2) << "across a month's end";
}

TEST(AwardRules, TheCountdownAndTheEndDateReadTheSameClock)
{
    // At 16:33:14 UTC on 30 December 2026 the game's clock, eight hours ahead, reads 00:33:14 on the 31st: an event
    // that ends at 23:00 on 30 November 2027 of that clock, as its date is written, has 334 days and 22:26:46 left.
    constexpr int64_t NOW_UTC = 1798648394; // 2026-12-30 16:33:14 UTC
    // Both clocks are fixed, so the result depends neither on the machine's time nor on its time
    // zone.
    SystemTimer timer([] { return uint64_t{0}; }, [] { return NOW_UTC; });
    timer.Initial();
    const std::tm now = timer.GetServerDate();
    EXPECT_EQ(hourStamp(now), 2026123100);
    EXPECT_EQ(secondsLeft(2027113023, now), 334 * 86400 + 22 * 3600 + 26 * 60 + 46);
}

TEST(AwardRules, ThePeriodOfAPageSpansAllItsRows)
{
    // Takes the earliest start and the latest end, whichever row comes first; the two calls swap
    // the rows to show it. No rows give a start of 0.
    EXPECT_EQ(spanOf({{2014050100, 2014050723}, {2014050300, 2014051023}}).start, 2014050100);
    EXPECT_EQ(spanOf({{2014050300, 2014051023}, {2014050100, 2014050723}}).end, 2014051023);
    EXPECT_EQ(spanOf({}).start, 0);
}

TEST(AwardRules, KeysMissingArePaidInJewels)
{
    // The cost is the number of missing keys times the price: 3 held of 45 at 5 each is 42 * 5 =
    // 210. Holding more than needed costs 0, never less.
    const std::tuple<int, int, int, int> cases[] = {{0, 5, 5, 25}, {3, 5, 5, 10}, {3, 45, 5, 210},
                                                    {5, 5, 10, 0}, {50, 5, 5, 0}, {45, 45, 10, 0}};
    for (const auto& [held, needed, price, cost] : cases)
        EXPECT_EQ(keyCost(held, needed, price), cost) << held << " of " << needed;
}

} // namespace
} // namespace zelt::award_rules
