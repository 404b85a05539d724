#pragma once

#include "protocol/packets/Announcement.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace zelt::devserver {

/// The server-wide announcements of late, numbered from 1. Each client asks now and then for those it has not seen.
class AnnouncementBoard {
public:
    /// How many are kept for clients that ask late.
    static constexpr size_t KEPT = 32;

    void post(const GCGameAnnouncementPacket& announcement)
    {
        const std::lock_guard lock(m_mutex);
        m_posted.push_back(announcement);
        if (m_posted.size() > KEPT)
            m_posted.pop_front();
        ++m_last;
    }

    /// Those after number `seen`, oldest first; `seen` becomes the last one's number.
    std::vector<GCGameAnnouncementPacket> since(uint64_t& seen) const
    {
        const std::lock_guard lock(m_mutex);
        const uint64_t first = m_last - m_posted.size() + 1;
        std::vector<GCGameAnnouncementPacket> fresh;
        for (uint64_t number = std::max(seen + 1, first); number <= m_last; ++number)
            fresh.push_back(m_posted[size_t(number - first)]);
        seen = m_last;
        return fresh;
    }

    /// The number of the last one posted: a client that comes later sees only what follows it.
    uint64_t last() const
    {
        const std::lock_guard lock(m_mutex);
        return m_last;
    }

private:
    mutable std::mutex m_mutex;
    std::deque<GCGameAnnouncementPacket> m_posted;
    uint64_t m_last = 0;
};

} // namespace zelt::devserver
