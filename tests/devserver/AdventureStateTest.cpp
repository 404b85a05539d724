/*
 * Runs the adventure rules on a bare state with hand-picked times, so neither a server nor a clock
 * is involved. Each test carries one state through its steps, so their order matters: a step
 * starts from the counters and times the one before it left.
 */
#include "devserver/AdventureState.h"

#include <gtest/gtest.h>

namespace zelt::devserver::adventure_rules {
namespace {

constexpr int64_t DAY = SECONDS_A_DAY;
constexpr int64_t HOUR = SECONDS_AN_HOUR;

TEST(AdventureStateTest, EscortsFillUpAtNoonEveningAndMidnightAndPlundersEachDay)
{
    AdventureState state;
    const int64_t morning = 100 * DAY + 9 * HOUR;
    startPeriod(state, morning);
    EXPECT_EQ(state.m_escortsLeft, ESCORTS_PER_REFILL);
    EXPECT_EQ(state.m_plundersLeft, PLUNDERS_A_DAY);
    state.m_escortsLeft = 0;
    state.m_plundersLeft = 0;
    struct Step {
        int64_t at;
        int32_t escorts, plunders;
    };
    const Step steps[] = {
        {morning + 2 * HOUR + 59 * 60, 0, 0},           // 11:59, the same period
        {100 * DAY + 12 * HOUR, ESCORTS_PER_REFILL, 0}, // noon refills the escorts only
        {100 * DAY + 17 * HOUR, 0, 0},                  // the afternoon stays in the noon period
        {100 * DAY + 18 * HOUR, ESCORTS_PER_REFILL, 0},
        {101 * DAY, ESCORTS_PER_REFILL, PLUNDERS_A_DAY}, // midnight starts the day
    };
    for (const Step& step : steps) {
        startPeriod(state, step.at);
        EXPECT_EQ(state.m_escortsLeft, step.escorts) << step.at % DAY / HOUR;
        EXPECT_EQ(state.m_plundersLeft, step.plunders) << step.at % DAY / HOUR;
        // Both counters are emptied again so that the next step shows its own refill, not a rest
        // from this one.
        state.m_escortsLeft = 0;
        state.m_plundersLeft = 0;
    }
}

TEST(AdventureStateTest, TheClientCountsTheSecondsLeftWhateverTheEscortTakes)
{
    AdventureState state;
    const int64_t now = 1'000'000;
    for (const int64_t left : {0, 1, 11, 60}) {
        state.m_escortEnd = now + left;
        // This is the client's own sum, solved for the start: now + left - CLIENT_ESCORT_UNITS.
        // With more seconds left than units, the start lies after now.
        EXPECT_EQ(CLIENT_ESCORT_UNITS - (now - startTheClientCounts(state, now)), left);
    }
    state.m_escortEnd = now - 5; // long over
    EXPECT_EQ(CLIENT_ESCORT_UNITS - (now - startTheClientCounts(state, now)), 0);
}

TEST(AdventureStateTest, TheTreeGivesWholeHoursOfWoodAndGrowsWhenItsTimeIsUp)
{
    AdventureState state;
    gatherWood(state, 10 * HOUR, 50);
    EXPECT_EQ(state.m_wood, 0); // the first look only starts the count
    // Two and a half hours since the first look pay two whole ones, 100 wood. The count moves on
    // to 12:00, not 12:30, or the look at 13:00 would find no whole hour.
    gatherWood(state, 12 * HOUR + 1800, 50);
    EXPECT_EQ(state.m_wood, 100);
    gatherWood(state, 13 * HOUR, 50); // the half hour left over counts on
    EXPECT_EQ(state.m_wood, 150);
    EXPECT_EQ(state.m_woodToday, 150);

    state.m_treeGrowEnd = 20 * HOUR;
    finishGrowth(state, 20 * HOUR - 1);
    EXPECT_EQ(state.m_treeLevel, 1);
    finishGrowth(state, 20 * HOUR);
    EXPECT_EQ(state.m_treeLevel, 2);
    EXPECT_EQ(state.m_treeGrowEnd, 0);
}

} // namespace
} // namespace zelt::devserver::adventure_rules
