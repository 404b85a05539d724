/*
 * Lays out the messages of the journey, where convoys cross a map and can be robbed. One packet
 * brings the player's own state under a mask, another the list of convoys when the screen opens,
 * and a broadcast then reports single convoys that come, change or leave. Most requests carry
 * little or nothing beyond their id.
 */
#pragma once

#include "protocol/BitFlag.h"
#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// One convoy on the journey map.
struct QuJingPackData {
    X_GUID m_player;
    FixedText<32> m_playerName;
    int32_t m_first = 0;
    int32_t m_journeyId = 0;
    int32_t m_remainingSeconds = 0;
    std::array<int32_t, 5> m_rest{};

    void fields(Wire& wire) { wire(m_player, m_playerName, m_first, m_journeyId, m_remainingSeconds, m_rest); }
    bool operator==(const QuJingPackData&) const = default;
};

using CGAskQuJingDataPacket = EmptyPacket<400, 1>;

/// The player's own journey; the mask says which fields follow. The left time has a bit but never travels.
struct GCRetQuJingDataPacket : PacketOf<GCRetQuJingDataPacket, 401> {
    static constexpr int THROWN = 0;
    // Values count up from 0 and serve as bit numbers, so CurrentHuSong is bit 0 and LeftTime bit
    // 6. Reordering the names changes the format.
    enum Bit { CurrentHuSong, HuSongTimes, RobTimes, RobCdTime, Heroes, HeroTableIds, LeftTime };

    BitFlag32 m_mask;
    int32_t m_currentHuSongId = -1;
    int32_t m_huSongTimes = 0;
    int32_t m_robTimes = 0;
    int32_t m_robCdTime = 0;
    std::array<X_GUID, 6> m_heroes{};
    // The six -1 values are written out because elements left out of the braces would become 0.
    std::array<int32_t, 6> m_heroTableIds{-1, -1, -1, -1, -1, -1}; // the heroes that may go
    int32_t m_leftTime = 0;

    void fields(Wire& wire)
    {
        wire(m_mask);
        m_mask.optional(wire, CurrentHuSong, m_currentHuSongId);
        m_mask.optional(wire, HuSongTimes, m_huSongTimes);
        m_mask.optional(wire, RobTimes, m_robTimes);
        m_mask.optional(wire, RobCdTime, m_robCdTime);
        m_mask.optional(wire, Heroes, m_heroes);
        // The last value in the packet. A set LeftTime bit is followed by no data, so handling it
        // here would ask for a value that was not sent.
        m_mask.optional(wire, HeroTableIds, m_heroTableIds);
    }
};

using CGOpenQuJingUIPacket = EmptyPacket<402, 1>;

struct GCOpenQuJingUIPacket : PacketOf<GCOpenQuJingUIPacket, 403> {
    static constexpr int THROWN = 0;

    BoundedList<QuJingPackData, 512> m_convoys;

    void fields(Wire& wire) { wire(m_convoys); }
};

using CGRefreshQuJingShiZhePacket = EmptyPacket<404>;
using CGQuJingSetMatrixPacket = LineUpPacket<405>; // the convoy
using CGQuJingHuSongPacket = EmptyPacket<406, 1>;

/// A convoy came, changed or left; one that left sends no convoy.
struct GCQuJingHuSongBroadPacket : PacketOf<GCQuJingHuSongBroadPacket, 407> {
    static constexpr int THROWN = 0;
    enum Type : int32_t { Added = 0, Changed = 1, Left = 2 };

    X_GUID m_player;
    int32_t m_type = Added;
    QuJingPackData m_convoy;

    void fields(Wire& wire)
    {
        wire(m_player, m_type);
        // The type has to be handled first, as it decides whether a convoy follows. Type 0 or 1
        // brings one; type 2 ends after m_player, which then names the convoy that left, and
        // m_convoy is not touched.
        if (m_type == Added || m_type == Changed)
            wire(m_convoy);
    }
};

struct GCQuJingPrizePacket : PacketOf<GCQuJingPrizePacket, 408> {
    static constexpr int THROWN = 0;

    int32_t m_type = -1;
    int32_t m_huSongId = -1;
    int32_t m_totalExp = 0;
    int32_t m_totalWood = 0;
    int32_t m_day = 0;

    void fields(Wire& wire) { wire(m_type, m_huSongId, m_totalExp, m_totalWood, m_day); }
};

using CGQuJingRobPacket = GuidPacket<409, 1>;

struct CGQuJingSpeedUpPacket : PacketOf<CGQuJingSpeedUpPacket, 410> {
    static constexpr int UNHANDLED = 1;

    uint8_t m_type = 0;

    void fields(Wire& wire) { wire(m_type); }
};

using CGRefreshQuJingTangSengPacket = EmptyPacket<411>;

} // namespace zelt
