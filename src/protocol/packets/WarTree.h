#pragma once

#include "protocol/FixedText.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

/// The player's own war tree.
struct cMyWoodData {
    int32_t m_level = 0;
    int32_t m_remainingSeconds = 0;
    int32_t m_third = 0;
    std::array<X_GUID, 6> m_defenders{};

    void fields(Wire& wire) { wire(m_level, m_remainingSeconds, m_third, m_defenders); }
    bool operator==(const cMyWoodData&) const = default;
};

/// A tree that may be robbed.
struct cRobWoodData {
    FixedText<40> m_ownerName;
    int32_t m_level = 0;
    std::array<int32_t, 6> m_values{}; // the screen shows the first, and the fifth and sixth as a pair
    std::array<int32_t, 6> m_defenderIds{-1, -1, -1, -1, -1, -1}; // hero table ids; -1 is an empty slot
    std::array<int32_t, 6> m_defenderSeconds{1, 1, 1, 1, 1, 1};
    std::array<int32_t, 6> m_defenderThirds{};
    int32_t m_prestige = 0;
    X_GUID m_owner;

    void fields(Wire& wire)
    {
        wire(m_ownerName, m_level, m_values, m_defenderIds, m_defenderSeconds, m_defenderThirds, m_prestige, m_owner);
    }
    bool operator==(const cRobWoodData&) const = default;
};

/// What to do with the war tree. The mail index travels only for revenge.
struct CGWoodAskPacket : PacketOf<CGWoodAskPacket, 350> {
    static constexpr int UNHANDLED = 1;
    enum WOODOPT : int32_t { Enter = 0, Rob = 4, Revenge = 5, None = 7 };

    int32_t m_optType = None;
    int32_t m_mailIndex = 0;
    int32_t m_robNum = 0;

    void fields(Wire& wire)
    {
        wire(m_optType);
        if (m_optType == Revenge)
            wire(m_mailIndex);
        wire(m_robNum);
    }
};

struct GCWoodRetEnterPacket : PacketOf<GCWoodRetEnterPacket, 351> {
    static constexpr int THROWN = 0;

    cMyWoodData m_myWood;
    int32_t m_robCd = 0;
    int32_t m_safeCd = 0;

    void fields(Wire& wire) { wire(m_myWood, m_robCd, m_safeCd); }
};

/// Five trees to rob, all five always sent; the count says how many are real.
struct GCWoodRetRobObjPacket : PacketOf<GCWoodRetRobObjPacket, 352> {
    static constexpr int THROWN = 0;
    static constexpr int32_t TARGETS = 5;

    std::array<cRobWoodData, TARGETS> m_targets{};
    uint8_t m_robType = 0;
    int32_t m_robCount = 0;

    void fields(Wire& wire)
    {
        wire(m_targets, m_robType, m_robCount);
        if (m_robCount < 0 || m_robCount > TARGETS)
            wire.fail("a rob count is negative or above the five targets");
    }
};

struct GCWoodRobPrizePacket : PacketOf<GCWoodRobPrizePacket, 353> {
    static constexpr int THROWN = 0;

    int32_t m_woodNum = 0;

    void fields(Wire& wire) { wire(m_woodNum); }
};

using CGWoodSetMatrixPacket = LineUpPacket<354>; // the tree's defenders

} // namespace zelt
