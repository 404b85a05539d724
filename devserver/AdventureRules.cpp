/*
 * Turns the clock into refills, tree growth and wood on a role's AdventureState. Nothing runs on a
 * timer: each function catches up with the time passed in and changes nothing when called again
 * for the same moment.
 */
#include "devserver/AdventureState.h"

#include <algorithm>

namespace zelt::devserver::adventure_rules {
namespace {

constexpr int64_t NOON = 12 * SECONDS_AN_HOUR;
constexpr int64_t EVENING = 18 * SECONDS_AN_HOUR;
constexpr int32_t PERIODS_A_DAY = 3;

} // namespace

int64_t secondsOf(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

int32_t refillPeriodOf(int64_t now)
{
    const int64_t day = now / SECONDS_A_DAY;
    const int64_t ofDay = now % SECONDS_A_DAY;
    // On day 2 at 13:00 the part is 1 and the period 2 * 3 + 1 = 7; 18:00 starts period 8 and
    // midnight period 9.
    const int64_t part = ofDay < NOON ? 0 : ofDay < EVENING ? 1 : 2;
    return static_cast<int32_t>(day * PERIODS_A_DAY + part);
}

void startPeriod(AdventureState& state, int64_t now)
{
    const auto day = static_cast<int32_t>(now / SECONDS_A_DAY);
    if (day != state.m_day) {
        state.m_day = day;
        state.m_plundersLeft = PLUNDERS_A_DAY;
        state.m_timesRobbed = 0;
        state.m_woodToday = 0;
    }
    const int32_t period = refillPeriodOf(now);
    if (period != state.m_refillPeriod) {
        state.m_refillPeriod = period;
        // Set, not added, so missed periods do not pile up.
        state.m_escortsLeft = ESCORTS_PER_REFILL;
    }
}

void finishGrowth(AdventureState& state, int64_t now)
{
    if (state.m_treeGrowEnd != 0 && now >= state.m_treeGrowEnd) {
        ++state.m_treeLevel;
        // Clearing the end keeps later calls from raising the level again.
        state.m_treeGrowEnd = 0;
    }
}

void gatherWood(AdventureState& state, int64_t now, int32_t perHour)
{
    // A first call, or a clock behind the last gathering, only starts the count.
    if (state.m_treeHarvest == 0 || now < state.m_treeHarvest) {
        state.m_treeHarvest = now;
        return;
    }
    const int64_t hours = (now - state.m_treeHarvest) / SECONDS_AN_HOUR;
    if (hours <= 0 || perHour <= 0)
        return;
    // The cap is applied in 64 bits, before the narrowing.
    const auto gathered = static_cast<int32_t>(std::min<int64_t>(hours * perHour, 1'000'000));
    state.m_wood += gathered;
    state.m_woodToday += gathered;
    // Advances by whole hours, so the rest counts next time: after 9000 seconds at 50 an hour, 100
    // wood is gathered and 1800 seconds remain.
    state.m_treeHarvest += hours * SECONDS_AN_HOUR;
}

int64_t startTheClientCounts(const AdventureState& state, int64_t now)
{
    const int64_t left = std::max<int64_t>(state.m_escortEnd - now, 0);
    // With 4 seconds left the start becomes now - 7, and 11 units from there end at now + 4.
    return now - (CLIENT_ESCORT_UNITS - left);
}

} // namespace zelt::devserver::adventure_rules
