#pragma once

#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

using CGAskChargePacket = ValuePacket<320, -1>;

/// An order to pay for, through the platform's store.
struct GCRetChargePacket : PacketOf<GCRetChargePacket, 321> {
    int32_t m_billNo = 0;
    int32_t m_chargeId = -1;
    int32_t m_groupId = -1;
    FixedText<40> m_userId;

    void fields(Wire& wire) { wire(m_billNo, m_chargeId, m_groupId, m_userId); }
};

} // namespace zelt
