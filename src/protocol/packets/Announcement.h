/*
 * Lays out the packet for one notice and names the request packet beside it; the order inside
 * fields(), not that of the members, decides the bytes.
 */
#pragma once

#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// A line for the scrolling notice. The fields travel in an order of their own.
struct GCGameAnnouncementPacket : PacketOf<GCGameAnnouncementPacket, 454> {
    int32_t m_announcementId = -1;
    int32_t m_announcementType = 0;
    int32_t m_priority = 0;
    int32_t m_spareA = 0;
    FixedText<32> m_name;
    int32_t m_heroId = -1;
    int32_t m_useItemId = -1;
    int32_t m_getItemId = -1;
    int32_t m_equipId = -1;
    int32_t m_spareB = -1;
    int32_t m_spareC = -1;
    int32_t m_spareD = -1;
    int32_t m_qualityId = -1;
    int32_t m_equipCompoundLevel = -1;

    void fields(Wire& wire)
    {
        // Both ends must agree on this order. m_spareA goes before m_priority, and m_spareD before
        // m_heroId, so sorting the list to match the declarations would put values in the wrong
        // fields without any error.
        wire(m_announcementId, m_announcementType, m_spareA, m_priority, m_name, m_spareD, m_heroId, m_equipId,
             m_spareB, m_spareC, m_useItemId, m_getItemId, m_qualityId, m_equipCompoundLevel);
    }
};

using CGRequestAnnounSystemPacket = ValuePacket<462, -1>;

} // namespace zelt
