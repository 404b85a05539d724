/*
 * Lays out the board game's requests and replies, each reply and the two-number request listing
 * its fields for Wire in the order they travel.
 */
#pragma once

#include "protocol/PacketFamilies.h"

namespace zelt {

// The board-game activity. The client has no factory for its replies, so it never reads them.

using CGChessOpenAskPacket = EmptyPacket<128, 1>;

struct GCChessOpenRetPacket : PacketOf<GCChessOpenRetPacket, 129> {
    std::array<int32_t, 3> m_values{};
    std::array<uint8_t, 128> m_board{};

    // The body is always 140 bytes: three int32 make 12, and the board adds 128.
    void fields(Wire& wire) { wire(m_values, m_board); }
};

using CGChessDiceStartPacket = ValuePacket<130, -1, 1>;

struct GCChessDiceRetPacket : PacketOf<GCChessDiceRetPacket, 131> {
    std::array<int32_t, 3> m_values{};

    void fields(Wire& wire) { wire(m_values); }
};

struct CGChessDiceStartRollPacket : PacketOf<CGChessDiceStartRollPacket, 132> {
    static constexpr int UNHANDLED = 1;

    int32_t m_first = -1;
    int32_t m_second = -1;

    void fields(Wire& wire) { wire(m_first, m_second); }
};

using CGChessMoveEndPacket = EmptyPacket<133, 1>;

struct GCChessMoveRetPacket : PacketOf<GCChessMoveRetPacket, 134> {
    int8_t m_first = 0;
    int8_t m_second = 0;
    std::array<int32_t, 3> m_values{};
    int8_t m_last = 0;

    // Fields are moved one by one, so no padding travels: 1 + 1 + 12 + 1 gives 15 bytes, though
    // the struct in memory is larger.
    void fields(Wire& wire) { wire(m_first, m_second, m_values, m_last); }
};

} // namespace zelt
