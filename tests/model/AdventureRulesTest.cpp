/*
 * Checks three pure rules, each from a table of inputs or a few direct calls, with no fixture or
 * shared state.
 */
#include "model/AdventureRules.h"

#include <gtest/gtest.h>

namespace zelt::adventure {
namespace {

// A refill hour counts towards the next one: 12:00:00 gives six hours, not 0, and 11:59:59 gives
// 1.
TEST(AdventureRulesTest, TheRefillCountdownRunsToTheNextOfNoonEveningAndMidnight)
{
    struct Case {
        int hour, minute, second, expected;
    };
    const Case cases[] = {
        {11, 30, 20, 29 * 60 + 40}, {0, 0, 0, 12 * 3600}, {11, 59, 59, 1},  {12, 0, 0, 6 * 3600}, {17, 59, 0, 60},
        {18, 0, 0, 6 * 3600},       {23, 59, 59, 1},      {23, 0, 1, 3599},
    };
    for (const Case& c : cases)
        EXPECT_EQ(secondsToNextRefill(c.hour, c.minute, c.second), c.expected)
            << c.hour << ":" << c.minute << ":" << c.second;
}

// Hours appear from 3,600,000 ms on and do not wrap at a day, hence 100:00:00.
TEST(AdventureRulesTest, TheRobCooldownDropsItsHoursOnlyWhenThereAreNone)
{
    const std::pair<unsigned, const char*> cases[] = {
        {0, "00:00"},
        {65'000, "01:05"},
        {3'599'000, "59:59"},
        {3'600'000, "01:00:00"},
        {3'900'000, "01:05:00"},
        {360'000'000, "100:00:00"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(robCooldownText(ms), text) << ms;
}

// Either reason is enough: a first value above 0 with a second of 0, or a third above the fourth.
// Equal values, 20 and 20, do not count.
TEST(AdventureRulesTest, TheWarTreeBadgeAsksForPlundersWithoutCooldownOrAnOutgrownTree)
{
    EXPECT_TRUE(warTreeBadge(1, 0, 20, 20));
    EXPECT_FALSE(warTreeBadge(1, 5, 20, 20));
    EXPECT_FALSE(warTreeBadge(0, 0, 20, 20));
    EXPECT_TRUE(warTreeBadge(0, 5, 21, 20));
}

} // namespace
} // namespace zelt::adventure
