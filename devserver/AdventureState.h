#pragma once

#include "protocol/Wire.h"

#include <chrono>
#include <cstdint>

namespace zelt::devserver {

/// What the game server keeps of a role's escorts, plunders and war tree. Times are seconds since the epoch on the
/// server's clock; 0 is none.
struct AdventureState {
    int32_t m_day = 0;          // the day the daily counts were last started again
    int32_t m_refillPeriod = 0; // the escort refill period the escort count was last filled in
    int32_t m_escortsLeft = 0;
    int32_t m_plundersLeft = 0;
    int32_t m_escortLevel = 1; // of the running escort, or of the next one
    int64_t m_escortStart = 0;
    int64_t m_escortEnd = 0;
    int32_t m_escortPlundered = 0;
    int32_t m_claimedUnseen = 0; // a claimed reward the client has not been shown yet
    int32_t m_claimedGold = 0;
    int32_t m_claimedExp = 0;
    int32_t m_claimedItem = 0;
    int32_t m_treeLevel = 1;
    int64_t m_treeGrowEnd = 0;
    int64_t m_treeHarvest = 0; // when the tree's wood was last gathered
    int32_t m_woodToday = 0;   // the wood the tree gave and robberies won since the day began
    int32_t m_wood = 0;
    int64_t m_robCooldownEnd = 0;
    int64_t m_safeEnd = 0;
    int32_t m_timesRobbed = 0;  // today
    int32_t m_robListShift = 0; // how far a refresh has turned the rob list

    void fields(Wire& wire)
    {
        wire(m_day, m_refillPeriod, m_escortsLeft, m_plundersLeft, m_escortLevel, m_escortStart, m_escortEnd,
             m_escortPlundered, m_claimedUnseen, m_claimedGold, m_claimedExp, m_claimedItem, m_treeLevel, m_treeGrowEnd,
             m_treeHarvest, m_woodToday, m_wood, m_robCooldownEnd, m_safeEnd, m_timesRobbed, m_robListShift);
    }
};

/// The rules of escorts, plunders and the war tree that depend only on numbers and the clock.
namespace adventure_rules {

inline constexpr int32_t ESCORTS_PER_REFILL = 10;
inline constexpr int32_t PLUNDERS_A_DAY = 3;
inline constexpr int32_t ROBBED_AT_MOST_A_DAY = 3;
/// The tree level from which a role may rob.
inline constexpr int32_t ROB_TREE_LEVEL = 3;
inline constexpr int64_t ROB_COOLDOWN_SECONDS = 600;
/// How long a robbed tree is protected.
inline constexpr int64_t SAFE_SECONDS = 3600;
inline constexpr int64_t SECONDS_A_DAY = 86400;
inline constexpr int64_t SECONDS_AN_HOUR = 3600;
/// The client counts a running escort down from this many units after its start.
inline constexpr int64_t CLIENT_ESCORT_UNITS = 11;

/// Seconds since the epoch.
int64_t secondsOf(std::chrono::system_clock::time_point time);
/// The escort count fills up again at 12:00, 18:00 and midnight: the number of the period `now` lies in.
int32_t refillPeriodOf(int64_t now);
/// Starts the day's plunders and robberies and the period's escorts again when `now` lies in a later day or period.
void startPeriod(AdventureState& state, int64_t now);
/// The tree's growth ends: it is a level higher once its growth time has passed.
void finishGrowth(AdventureState& state, int64_t now);
/// The wood the tree yields from its last gathering to `now`, at `perHour`, gathered into the role's wood.
void gatherWood(AdventureState& state, int64_t now, int32_t perHour);
/// The escort's start as the client reads it: it counts `CLIENT_ESCORT_UNITS` from the start, so the start is moved
/// to make what it counts the seconds left.
int64_t startTheClientCounts(const AdventureState& state, int64_t now);

} // namespace adventure_rules
} // namespace zelt::devserver
