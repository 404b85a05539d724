/*
 * Carries the tower's traffic: one request that names an option, and the answers that describe the
 * entry state, the current floor's monsters, the prize and the buffers on offer. The answers
 * derive from TowerPacket, which passes their own type and number on to PacketOf and gives them a
 * common THROWN value. StairMonster is the one nested record and is used only by the monster group
 * answer.
 */
#pragma once

#include "protocol/PacketFamilies.h"

namespace zelt {

/// One group of monsters on a floor of the tower.
struct StairMonster {
    std::array<int32_t, 6> m_monsterIds{-1, -1, -1, -1, -1, -1}; // -1 is none
    std::array<int32_t, 6> m_values{};
    int32_t m_first = -1;
    int32_t m_second = -1;

    void fields(Wire& wire) { wire(m_monsterIds, m_values, m_first, m_second); }
    bool operator==(const StairMonster&) const = default;
};

struct CGStairAskPacket : PacketOf<CGStairAskPacket, 360> {
    static constexpr int UNHANDLED = 1;
    enum STAIROPT : int32_t { Enter = 0, Start = 1, Fight = 2, AddPlus = 3, ShowMonsters = 4 };

    // Kept as a plain int32_t rather than STAIROPT, so a number outside the enum can still be held
    // and has to be checked by whoever acts on it.
    int32_t m_optType = Enter;
    int32_t m_monsterGroup = 0; // for fighting and showing
    int32_t m_plusIndex = 0;    // for adding a buffer

    // All three values travel whatever the option is; an Enter request built from the defaults
    // sends 0, 0, 0.
    void fields(Wire& wire) { wire(m_optType, m_monsterGroup, m_plusIndex); }
};

/// Where the player stands in the tower.
template <class Self, int16_t Id>
struct TowerPacket : PacketOf<Self, Id> {
    static constexpr int THROWN = 0;
};

struct GCStairRetEnterPacket : TowerPacket<GCStairRetEnterPacket, 361> {
    int32_t m_times = -1;
    int32_t m_leftTimes = -1;
    int32_t m_layer = -1;
    int32_t m_maxTotalStar = 0;
    int32_t m_maxPassLayers = 0;

    void fields(Wire& wire) { wire(m_times, m_leftTimes, m_layer, m_maxTotalStar, m_maxPassLayers); }
};

/// The monster groups of the current floor: 204 bytes.
struct GCStairMonsterGroupPacket : TowerPacket<GCStairMonsterGroupPacket, 362> {
    int32_t m_layer = -1;
    int32_t m_accStar = -1;
    int32_t m_curStar = -1;
    int32_t m_nextPlusLayers = -1;
    int32_t m_plusAtt = -1;
    int32_t m_plusDef = -1;
    int32_t m_plusHp = -1;
    // The empty braces still run StairMonster's own defaults, so an unfilled group starts with ids
    // of -1, not 0.
    std::array<StairMonster, 3> m_groups{};
    int32_t m_maxTotalStar = -1;
    int32_t m_maxPassLayers = -1;

    void fields(Wire& wire)
    {
        // Seven values before the groups take 28 bytes, three groups of 14 values take 168 and the
        // last two take 8, which gives the 204. A member added to StairMonster lengthens this
        // packet three times over.
        wire(m_layer, m_accStar, m_curStar, m_nextPlusLayers, m_plusAtt, m_plusDef, m_plusHp, m_groups, m_maxTotalStar,
             m_maxPassLayers);
    }
};

struct GCStairPrizePacket : TowerPacket<GCStairPrizePacket, 363> {
    int32_t m_star = 0;
    int32_t m_exp = 0;
    int32_t m_itemId = -1;

    void fields(Wire& wire) { wire(m_star, m_exp, m_itemId); }
};

/// The buffers to choose from.
struct GCStairPlusPacket : TowerPacket<GCStairPlusPacket, 364> {
    int32_t m_begin = 0;
    std::array<int32_t, 3> m_stars{};
    std::array<int32_t, 3> m_pluses{};
    int32_t m_layer = 0;
    int32_t m_accStar = 0;
    int32_t m_curStar = 0;

    void fields(Wire& wire) { wire(m_begin, m_stars, m_pluses, m_layer, m_accStar, m_curStar); }
};

} // namespace zelt
