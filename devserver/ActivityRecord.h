#pragma once

#include "protocol/BoundedList.h"
#include "protocol/Wire.h"

#include <cstdint>

namespace zelt::devserver {

/// What the game server keeps of a role's activities, achievements and purchases: the days signed in, the day's
/// counts (which start again at the server's midnight), the gems recharged and spent, and the awards claimed.
struct ActivityRecord {
    static constexpr size_t MAX_CLAIMED = 256;
    static constexpr size_t MAX_CLAIMED_TODAY = 64;

    /// The day the day's counts belong to; -1 before the first.
    int32_t m_day = -1;
    int32_t m_signInDays = 0;
    int32_t m_lastSignInDay = -1;
    int32_t m_rechargedGems = 0;
    int32_t m_spentGems = 0;
    /// One bit per cheese activity eaten today, by its id.
    int32_t m_cheeseEaten = 0;
    int32_t m_itemsBought = 0;
    int32_t m_boxesOpened = 0;
    /// Awards claimed for good.
    BoundedList<int32_t, MAX_CLAIMED> m_claimed;
    /// Daily awards claimed and gift bags bought today.
    BoundedList<int32_t, MAX_CLAIMED_TODAY> m_claimedToday;

    void fields(Wire& wire)
    {
        wire(m_day, m_signInDays, m_lastSignInDay, m_rechargedGems, m_spentGems, m_cheeseEaten, m_itemsBought,
             m_boxesOpened, m_claimed, m_claimedToday);
    }
};

} // namespace zelt::devserver
