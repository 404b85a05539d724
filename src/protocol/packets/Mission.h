#pragma once

#include "protocol/BoundedList.h"
#include "protocol/Packet.h"

namespace zelt {

/// The player's progress in one daily task.
struct MissionData {
    int32_t m_id = -1;
    int32_t m_status = -1;
    int32_t m_doneCount = 0;
    std::array<int32_t, 4> m_params{};

    void fields(Wire& wire) { wire(m_id, m_status, m_doneCount, m_params); }
};

/// All of the player's tasks; replaces those the client holds.
struct GCMissionListPacket : PacketOf<GCMissionListPacket, 251> {
    BoundedList<MissionData, 256> m_missions;

    void fields(Wire& wire) { wire(m_missions); }
};

} // namespace zelt
