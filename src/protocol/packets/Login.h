#pragma once

#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

using CGHeartBeatPacket = EmptyPacket<1>;
using CGAskClosePacket = EmptyPacket<47>;

/// The server's clock, in Unix seconds.
struct GCTimePacket : PacketOf<GCTimePacket, 2> {
    int32_t m_time = 0;

    void fields(Wire& wire) { wire(m_time); }
};

/// Between servers: a connection coming up.
struct SSConnectPacket : PacketOf<SSConnectPacket, 3> {
    int32_t m_first = -1;
    int32_t m_second = -1;

    void fields(Wire& wire) { wire(m_first, m_second); }
};

/// Between servers: news of a player.
struct SSNotifyUserPacket : PacketOf<SSNotifyUserPacket, 4> {
    X_GUID m_guid;
    int32_t m_value = -1;

    void fields(Wire& wire) { wire(m_guid, m_value); }
};

/// The answer to most requests. The result id is also the id of the text that tells the player.
struct GCGameResultPacket : PacketOf<GCGameResultPacket, 5> {
    int32_t m_resultId = -1;
    int32_t m_param = 0;
    std::array<int32_t, 10> m_heroIds{}; // the heroes a recruit gained

    void fields(Wire& wire) { wire(m_resultId, m_param, m_heroIds); }
};

/// A load test that the client never sends.
struct CGPerformanceTestPacket : PacketOf<CGPerformanceTestPacket, 9> {
    std::array<int32_t, 3> m_values{};
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_values, m_guid); }
};

/// The first request on a new connection.
struct CGAskRolelistPacket : PacketOf<CGAskRolelistPacket, 40> {
    FixedText<40> m_userId;
    int32_t m_playerId = -1;
    int32_t m_groupId = -1; // the chosen game server
    FixedText<16> m_unusedShort;
    FixedText<40> m_unusedLong;
    FixedText<64> m_gameVersion;

    void fields(Wire& wire) { wire(m_userId, m_playerId, m_groupId, m_unusedShort, m_unusedLong, m_gameVersion); }
};

struct GCRetRolelistPacket : PacketOf<GCRetRolelistPacket, 41> {
    X_GUID m_guid; // empty while the account has no role

    void fields(Wire& wire) { wire(m_guid); }
};

struct CGCreateRolePacket : PacketOf<CGCreateRolePacket, 42> {
    FixedText<40> m_userId;
    int32_t m_playerId = -1;
    FixedText<32> m_roleName; // set with setWhole: a 32-byte name has no terminator
    int32_t m_giftHeroId = -1;

    void fields(Wire& wire) { wire(m_userId, m_playerId, m_roleName, m_giftHeroId); }
};

struct CGAskUserDataPacket : PacketOf<CGAskUserDataPacket, 43> {
    X_GUID m_guid;
    int32_t m_playerId = -1;

    void fields(Wire& wire) { wire(m_guid, m_playerId); }
};

/// The role's data is ready.
struct GCRetUserDataReadyPacket : PacketOf<GCRetUserDataReadyPacket, 44> {
    static constexpr int THROWN = 0;
};

using CGAskEnterScenePacket = ValuePacket<45, -1>;

struct GCRetEnterScenePacket : PacketOf<GCRetEnterScenePacket, 46> {
    int32_t m_result = -1; // 0 is success
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_result, m_guid); }
};

} // namespace zelt
