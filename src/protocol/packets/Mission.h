#pragma once

#include "protocol/BoundedList.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// The player's progress in one daily task.
struct MissionData {
    int32_t m_id = -1;
    int32_t m_status = 0;
    int32_t m_doneCount = 0;
    std::array<int32_t, 4> m_params{};

    void fields(Wire& wire) { wire(m_id, m_status, m_doneCount, m_params); }
    bool operator==(const MissionData&) const = default;
};

using CGAskMissionListPacket = EmptyPacket<250>;

/// All of the player's tasks; replaces those the client holds.
struct GCMissionListPacket : PacketOf<GCMissionListPacket, 251> {
    static constexpr int THROWN = 0;

    BoundedList<MissionData, 256> m_missions;

    void fields(Wire& wire) { wire(m_missions); }
};

/// One task, newly accepted or changed.
template <int16_t Id>
struct MissionPacket : PacketOf<MissionPacket<Id>, Id> {
    static constexpr int THROWN = 0;

    MissionData m_mission;

    void fields(Wire& wire) { wire(m_mission); }
};

using GCAcceptMissionPacket = MissionPacket<252>;
using GCUpdateMissionPacket = MissionPacket<253>;
using CGSubmitMissionPacket = ValuePacket<254, 0>;

} // namespace zelt
