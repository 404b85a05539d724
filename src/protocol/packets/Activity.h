#pragma once

#include "protocol/BoundedList.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

using CGBuyActionPointPacket = EmptyPacket<180>;
using CGExchangeStonePacket = ValuePacket<181, 0>;
using CGEatCheesePacket = ValuePacket<230, 0>;        // the activity
using CGRefreshCopyScenePacket = ValuePacket<231, 0>; // the activity
using CGBuyBearPointPacket = ValuePacket<232, 0>;
using CGAskAchievementPacket = EmptyPacket<233>;
using CGFreshGuidePacket = ValuePacket<236, -1>; // the finished tutorial group

struct CGAskHuoDongListPacket : PacketOf<CGAskHuoDongListPacket, 210> {
    int32_t m_unused = -1;
    int32_t m_copySceneId = 0; // set only to ask a scene's adventure count

    void fields(Wire& wire) { wire(m_unused, m_copySceneId); }
};

/// A timed activity's state.
struct HuoDongState {
    int32_t m_id = -1;
    int32_t m_state = -1;
    int32_t m_param = -1;

    void fields(Wire& wire) { wire(m_id, m_state, m_param); }
    bool operator==(const HuoDongState&) const = default;
};

/// Every timed activity, with the server's week day and time; the activity data value sits between the count and
/// the activities.
struct GCHuoDongListPacket : PacketOf<GCHuoDongListPacket, 211> {
    int32_t m_weekDay = -1;
    int32_t m_hourMin = -1;
    BoundedList<HuoDongState, 128> m_huoDongs;
    int32_t m_huoDongData = -1;

    void fields(Wire& wire)
    {
        wire(m_weekDay, m_hourMin);
        m_huoDongs.countField(wire);
        wire(m_huoDongData);
        m_huoDongs.entryFields(wire);
    }
};

struct GCHuoDongStateChangePacket : PacketOf<GCHuoDongStateChangePacket, 212> {
    HuoDongState m_huoDong;

    void fields(Wire& wire) { wire(m_huoDong); }
};

/// The player's progress in one achievement.
struct AchieveData {
    int32_t m_id = -1;
    int32_t m_status = 0; // 1: done, its award claimable
    int32_t m_count = 0;

    void fields(Wire& wire) { wire(m_id, m_status, m_count); }
    bool operator==(const AchieveData&) const = default;
};

struct GCRetAchievementPacket : PacketOf<GCRetAchievementPacket, 234> {
    BoundedList<AchieveData, 512> m_achievements;

    void fields(Wire& wire) { wire(m_achievements); }
};

struct CGGetAchievementAwardPacket : PacketOf<CGGetAchievementAwardPacket, 235> {
    int32_t m_achieveId = -1;
    int32_t m_dataType = 0;

    void fields(Wire& wire) { wire(m_achieveId, m_dataType); }
};

} // namespace zelt
