/*
 * Lays out the packets for sending an escort, showing its state and listing the players who may be
 * plundered. Each fields() function is the wire format for both reading and writing, so a change
 * to its order or types must be made at both ends.
 */
#pragma once

#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// A player on escort who may be plundered.
struct EscortMember {
    X_GUID m_player;
    FixedText<32> m_name;
    int32_t m_level = 0;
    std::array<int32_t, 6> m_heroIds{-1, -1, -1, -1, -1, -1}; // -1 is an empty slot
    std::array<int32_t, 6> m_heroSeconds{-1, -1, -1, -1, -1, -1};
    std::array<int32_t, 6> m_heroThirds{1, 1, 1, 1, 1, 1};
    int32_t m_vipLevel = 0;
    int32_t m_plunderMoney = 0;
    int32_t m_plunderExp = 0;

    void fields(Wire& wire)
    {
        // m_vipLevel travels last although it is declared before the plunder values. The three
        // hero arrays always travel whole, 24 bytes each, empty slots included.
        wire(m_player, m_name, m_level, m_heroIds, m_heroSeconds, m_heroThirds, m_plunderMoney, m_plunderExp,
             m_vipLevel);
    }
    bool operator==(const EscortMember&) const = default;
};

struct CGEscortPacket : PacketOf<CGEscortPacket, 455> {
    int32_t m_itemId = 0;
    int32_t m_second = 0;
    int32_t m_escortLevel = 0;
    int32_t m_escortMoney = 0;

    void fields(Wire& wire) { wire(m_itemId, m_second, m_escortLevel, m_escortMoney); }
};

using CGPlunderEscortPacket = GuidPacket<456>;
using CGSendEscortDataPacket = EmptyPacket<457>;

/// The player's escort.
struct GCSendEscortDataPacket : PacketOf<GCSendEscortDataPacket, 458> {
    int32_t m_escortLevel = 0;
    int32_t m_gold = 0;
    int32_t m_exp = 0;
    int32_t m_itemId = 0;
    int32_t m_itemCount = 0;
    int32_t m_specialItemId = 0;
    int32_t m_escortCount = 0;
    int32_t m_spare = 0;
    int32_t m_escortMark = 0;
    int32_t m_isPlundered = 0;
    int32_t m_escortTime = 0;
    int32_t m_currentTime = 0;

    void fields(Wire& wire)
    {
        // Twelve int32 make 48 bytes. m_spare holds its place at offset 28; without it
        // m_escortMark and all that follows would be read 4 bytes off.
        wire(m_escortLevel, m_gold, m_exp, m_itemId, m_itemCount, m_specialItemId, m_escortCount, m_spare, m_escortMark,
             m_isPlundered, m_escortTime, m_currentTime);
    }
};

using CGReceiveEscortRewardPacket = EmptyPacket<459>;
using CGRequestEscortListPacket = EmptyPacket<460>;

/// Whom the player may plunder.
struct GCRequestEscortListPacket : PacketOf<GCRequestEscortListPacket, 461> {
    // A value of its own, which nothing here ties to the number of entries in m_members.
    int32_t m_plunderCount = -1;
    BoundedList<EscortMember, 10> m_members;

    void fields(Wire& wire) { wire(m_plunderCount, m_members); }
};

} // namespace zelt
