#pragma once

#include "protocol/PacketFamilies.h"

namespace zelt {

using CGVIPBuyHeroBoxPacket = EmptyPacket<442>;
using CGVIPBuyGoldDragonPacket = PairPacket<443, -1, 0>;
using CGVIPBuyThiefPacket = PairPacket<444, -1, 0>;
using CGVIPBuyBeastPacket = PairPacket<445, -1, 0>;
using CGVIPBuyCopyScenePacket = PairPacket<448, -1, 0>; // the stage, then a value sent as it is
using CGVIPBuyVIPPackagePacket = PairPacket<450, 0, 0>; // the package level, then the achievement
using CGVIPBuySkyLadderPacket = EmptyPacket<452>;

struct CGSendVIPDataPacket : PacketOf<CGSendVIPDataPacket, 449> {
    std::array<int16_t, 2> m_shorts{};
    std::array<int32_t, 13> m_values{};

    void fields(Wire& wire) { wire(m_shorts, m_values); }
};

/// Sweeps a stage.
struct CGVIPMopUpPacket : PacketOf<CGVIPMopUpPacket, 451> {
    int32_t m_copySceneId = 0;
    X_GUID m_target{0};
    int32_t m_third = 1;

    void fields(Wire& wire) { wire(m_copySceneId, m_target, m_third); }
};

} // namespace zelt
