#pragma once

#include "devserver/AnnouncementBoard.h"
#include "devserver/GameTables.h"
#include "devserver/HeroValues.h"
#include "devserver/RoleStore.h"
#include "devserver/SessionBus.h"
#include "devserver/SocialWorld.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>

namespace zelt::devserver {

/// What every connection of the game server shares: the tables, the stored roles, the gift codes, the random
/// source, which is seeded so that a run can be repeated, and the clock, which a test may set ahead. Every role
/// stored or read has its heroes' values reckoned from the tables.
struct GameWorld {
    using Clock = std::chrono::system_clock;

    GameWorld(const std::string& contentFolder, const std::string& storePath, uint32_t seed,
              std::chrono::seconds clockAhead = {})
        : tables(contentFolder), roles(storePath, [this](Role& role) { reckonHeroes(tables, role); }), m_random(seed),
          m_clockAhead(clockAhead)
    {}

    /// The server's time: the system's, moved ahead by what the server was started with.
    Clock::time_point now() const { return Clock::now() + m_clockAhead; }

    /// A number from `low` to `high`, both included.
    int random(int low, int high)
    {
        const std::lock_guard lock(m_randomLock);
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    GameTables tables;
    RoleStore roles;
    /// Each code with the key of the gift pack it gives.
    std::map<std::string, int, std::less<>> giftCodes;
    AnnouncementBoard announcements;
    /// Every connected session, for telling other players.
    SessionBus sessions;
    /// The arena ladder, the mailboxes, the quests' progress and the chat of late.
    SocialWorld social;
    /// Held while a role is made, so that two connections cannot make one name or one user's role twice.
    std::mutex creating;
    /// Held while a request changes a role. One user may be logged in on two connections: each answer starts from
    /// the stored role, so that neither writes back a copy that the other has made stale.
    std::mutex changing;
    /// The packet id of the one request that goes unanswered, taken by the first session that receives it.
    std::atomic<int> swallowOnce = 0;

private:
    std::mutex m_randomLock;
    std::mt19937 m_random;
    const std::chrono::seconds m_clockAhead;
};

} // namespace zelt::devserver
