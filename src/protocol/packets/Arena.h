#pragma once

#include "protocol/BoundedList.h"
#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// One player of an arena list. The rank travels after the level, the VIP level last.
struct ArenaMember {
    int32_t m_rank = -1; // from 0
    X_GUID m_player;
    FixedText<32> m_name;
    int32_t m_level = -1;
    std::array<int32_t, 6> m_heroIds{-1, -1, -1, -1, -1, -1}; // -1 is an empty slot
    std::array<int32_t, 6> m_heroSeconds{-1, -1, -1, -1, -1, -1};
    std::array<int32_t, 6> m_heroThirds{1, 1, 1, 1, 1, 1};
    int32_t m_vipLevel = -1;
    int32_t m_winMoney = 0;
    int32_t m_winExp = 0;
    int32_t m_loseMoney = 0;
    int32_t m_loseExp = 0;

    void fields(Wire& wire)
    {
        wire(m_player, m_name, m_level, m_rank, m_heroIds, m_heroSeconds, m_heroThirds, m_winMoney, m_winExp,
             m_loseMoney, m_loseExp, m_vipLevel);
    }
    bool operator==(const ArenaMember&) const = default;
};

using CGArenaAskEnterPacket = EmptyPacket<150, 1>;

/// The arena: the player's standing, whom to challenge, and the top of the ranking.
struct GCArenaAskEnterRetPacket : PacketOf<GCArenaAskEnterRetPacket, 151> {
    int32_t m_rank = -1;
    int32_t m_giftId = 0;
    int32_t m_welfareCd = 0;
    int32_t m_winCount = 0;
    int32_t m_challengesRemaining = -1;
    int32_t m_challengeMoney = -1;
    int32_t m_fightCd = -1;
    BoundedList<ArenaMember, 10> m_members;
    BoundedList<ArenaMember, 10> m_rankMembers;

    void fields(Wire& wire)
    {
        wire(m_rank, m_giftId, m_welfareCd, m_winCount, m_challengesRemaining, m_challengeMoney, m_fightCd, m_members,
             m_rankMembers);
    }
};

using CGArenaChallengePacket = GuidPacket<152, 1>; // the opponent

struct GCArenaChallengePrizePacket : PacketOf<GCArenaChallengePrizePacket, 153> {
    int32_t m_gold = -1;
    int32_t m_exp = 0;

    void fields(Wire& wire) { wire(m_gold, m_exp); }
};

using CGArenaAskDetailPacket = GuidPacket<154, 1>;

} // namespace zelt
