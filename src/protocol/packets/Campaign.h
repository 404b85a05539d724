#pragma once

#include "protocol/BoundedList.h"
#include "protocol/FightInfo.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// A battle to watch.
struct GCFightInfoPacket : PacketOf<GCFightInfoPacket, 100> {
    cFightInfo m_fight;

    void fields(Wire& wire) { wire(m_fight); }
};

struct CGAskFightPacket : PacketOf<CGAskFightPacket, 101> {
    int32_t m_copySceneId = -1;
    int8_t m_objType = 0;
    X_GUID m_target;

    void fields(Wire& wire) { wire(m_copySceneId, m_objType, m_target); }
};

using CGAskCopySceneListPacket = ValuePacket<102, -1>; // the chapter

/// How far the player has come in one stage.
struct StageState {
    int32_t m_copySceneId = -1;
    uint8_t m_status = 0xFF;
    uint8_t m_star = 0;
    uint8_t m_challengeCount = 0;

    void fields(Wire& wire) { wire(m_copySceneId, m_status, m_star, m_challengeCount); }
    bool operator==(const StageState&) const = default;
};

/// The stages of one chapter, as far as the player has come.
struct GCRetCopySceneListPacket : PacketOf<GCRetCopySceneListPacket, 103> {
    int32_t m_groupId = -1;
    BoundedList<StageState, 50> m_stages;

    void fields(Wire& wire) { wire(m_groupId, m_stages); }
};

/// The result of one stage, or a sweep's summary. The point travels between the item count and the items.
struct GCUpdateCopyScenePacket : PacketOf<GCUpdateCopyScenePacket, 104> {
    struct Award {
        int32_t m_itemId = -1;
        int32_t m_count = 0;

        void fields(Wire& wire) { wire(m_itemId, m_count); }
        bool operator==(const Award&) const = default;
    };

    int32_t m_copySceneId = -1;
    int32_t m_groupId = -1;
    uint8_t m_status = 0xFF;
    uint8_t m_star = 0;
    uint8_t m_challengeCount = 0;
    int32_t m_awardGold = 0;
    int32_t m_awardStone = 0;
    int32_t m_point = 0;
    int32_t m_awardHumanExp = 0;
    BoundedList<Award, 512> m_awardItems;
    int32_t m_returnType = 0;

    void fields(Wire& wire)
    {
        wire(m_copySceneId, m_groupId, m_status, m_star, m_challengeCount, m_awardGold, m_awardStone, m_awardHumanExp);
        m_awardItems.countField(wire);
        wire(m_point);
        m_awardItems.entryFields(wire);
        wire(m_returnType);
    }
};

} // namespace zelt
