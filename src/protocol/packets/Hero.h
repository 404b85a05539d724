/*
 * Lays out the hero messages, ids 80 to 94: lists, attribute changes, removals, moves and the
 * requests that spend or improve heroes. A packet's fields() hands its members to the Wire in
 * travelling order, so the argument order there, not the order of declaration, is the format.
 * Small entry structs with a fields() of their own sit inside bounded lists. Three packets leave
 * the plain layout: attributes depend on a mask, recruiting depends on its type, and the rank-up
 * splits its list's count from the entries.
 */
#pragma once

#include "protocol/BitFlag.h"
#include "protocol/HeroAttrData.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

// Hero lists that count with a uint8_t rely on this staying at 255 or below. The bear point list
// shares the limit but leaves its count type at the default.
inline constexpr size_t MAX_HEROES_PER_CONTAINER = 128;

struct CGAskHeroListPacket : PacketOf<CGAskHeroListPacket, 80> {
    uint8_t m_containerType = 0xFF;

    void fields(Wire& wire) { wire(m_containerType); }
};

/// A hero with its position; the record travels first.
struct PlacedHero {
    HeroAttrData m_hero;
    // Signed 16 bits here, while the attribute packet sends a position in 32 bits and a removal in
    // one unsigned byte, so the unset value is -1 here and 0xFF there.
    int16_t m_pos = -1;

    void fields(Wire& wire) { wire(m_hero, m_pos); }
    bool operator==(const PlacedHero&) const = default;
};

/// The heroes of one container of a player, who need not be the local one.
struct GCNewHeroListPacket : PacketOf<GCNewHeroListPacket, 81> {
    X_GUID m_owner;
    uint8_t m_containerType = 0xFF;
    int32_t m_containerSize = 0;
    BoundedList<PlacedHero, MAX_HEROES_PER_CONTAINER, uint8_t> m_heroes;

    void fields(Wire& wire) { wire(m_owner, m_containerType, m_containerSize, m_heroes); }
};

/// The changed attributes of one hero; the mask says which follow. The colour travels after the equipment.
struct GCHeroDetailAttrPacket : PacketOf<GCHeroDetailAttrPacket, 82> {
    X_GUID m_owner;
    X_GUID m_guid;
    // All 32 bits are taken, from 0 for the table id to 31 for the advanced experience, so one
    // more optional field would need a wider mask. A default such as level 0 looks like a received
    // 0; the mask tells them apart.
    BitFlag32 m_mask;
    int32_t m_tableId = -1;
    uint8_t m_containerType = 0xFF;
    int32_t m_pos = -1;
    int32_t m_level = 0;
    int32_t m_exp = 0;
    int32_t m_growRate = 0;
    int32_t m_bearPoint = 0;
    int32_t m_quality = 1;
    int32_t m_status = 0;
    int32_t m_physicAttack = 0;
    int32_t m_magicAttack = 0;
    int32_t m_physicDefence = 0;
    int32_t m_magicDefence = 0;
    int32_t m_hp = 0;
    int32_t m_maxHp = 0;
    int32_t m_mp = 0;
    int32_t m_maxMp = 0;
    int32_t m_hit = 0;
    int32_t m_dodge = 0;
    BoundedList<int32_t, MAX_SKILL_NUM_PER_HERO> m_skills;
    std::array<X_GUID, MAX_EQUIP_NUM_PER_HERO> m_equipment{};
    int32_t m_color = 1;
    int32_t m_hpBeforeTraining = 0;
    int32_t m_mpBeforeTraining = 0;
    int32_t m_attackBeforeTraining = 0;
    int32_t m_defenceBeforeTraining = 0;
    int32_t m_trainHp = 0;
    int32_t m_trainMp = 0;
    int32_t m_trainAttack = 0;
    int32_t m_trainDefence = 0;
    int32_t m_advancedLevel = 0;
    int32_t m_advancedExp = 0;
    std::array<int32_t, 2> m_trailing{}; // always travel, not read by the client

    void fields(Wire& wire)
    {
        wire(m_owner, m_guid, m_mask);
        // Counts up once per optional field, sent or not, so a field's bit is its place in this
        // sequence: m_pos gets 2, m_skills 19, m_equipment 20 and m_color 21. Inserting or
        // swapping a field shifts the bits of those behind it.
        int bit = 0;
        m_mask.optional(wire, bit++, m_tableId);
        m_mask.optional(wire, bit++, m_containerType);
        // The braces need pointers of one type, which is why the one-byte container type is
        // handled before the loop. These seventeen fields take bits 2 to 18.
        for (auto* field :
             {&m_pos, &m_level, &m_exp, &m_growRate, &m_bearPoint, &m_quality, &m_status, &m_physicAttack,
              &m_magicAttack, &m_physicDefence, &m_magicDefence, &m_hp, &m_maxHp, &m_mp, &m_maxMp, &m_hit, &m_dodge})
            m_mask.optional(wire, bit++, *field);
        // One bit stands for the whole skill list and the next for the whole equipment array, so a
        // single changed slot brings the others along.
        m_mask.optional(wire, bit++, m_skills);
        m_mask.optional(wire, bit++, m_equipment);
        for (auto* field :
             {&m_color, &m_hpBeforeTraining, &m_mpBeforeTraining, &m_attackBeforeTraining, &m_defenceBeforeTraining,
              &m_trainHp, &m_trainMp, &m_trainAttack, &m_trainDefence, &m_advancedLevel, &m_advancedExp})
            m_mask.optional(wire, bit++, *field);
        wire(m_trailing);
    }
};

/// A hero at a position, as removals name it.
struct HeroPosition {
    uint8_t m_pos = 0xFF;
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_pos, m_guid); }
    bool operator==(const HeroPosition&) const = default;
};

// The container type stands once for the whole list, so heroes leaving two containers take two
// packets.
struct GCHeroDeletePacket : PacketOf<GCHeroDeletePacket, 83> {
    uint8_t m_containerType = 0xFF;
    BoundedList<HeroPosition, MAX_HEROES_PER_CONTAINER, uint8_t> m_heroes;

    void fields(Wire& wire) { wire(m_containerType, m_heroes); }
};

/// One hero's move between containers.
struct HeroMove {
    X_GUID m_guid;
    uint8_t m_sourcePos = 0xFF;
    uint8_t m_destPos = 0xFF;

    void fields(Wire& wire) { wire(m_guid, m_sourcePos, m_destPos); }
    bool operator==(const HeroMove&) const = default;
};

struct GCHeroPosChangePacket : PacketOf<GCHeroPosChangePacket, 84> {
    uint8_t m_sourceContainerType = 0xFF;
    uint8_t m_destContainerType = 0xFF;
    BoundedList<HeroMove, 3> m_moves;

    void fields(Wire& wire) { wire(m_sourceContainerType, m_destContainerType, m_moves); }
};

struct CGRecruitHeroPacket : PacketOf<CGRecruitHeroPacket, 85> {
    static constexpr int32_t BY_HERO = 2; // the only type that names a hero

    int32_t m_recruitType = -1;
    int32_t m_heroPos = -1;
    X_GUID m_heroGuid;

    void fields(Wire& wire)
    {
        // The type goes first because the test below depends on its value. Type 2 is followed by
        // position and identifier; any other value, the default -1 included, ends the packet here.
        wire(m_recruitType);
        if (m_recruitType == BY_HERO)
            wire(m_heroPos, m_heroGuid);
    }
};

using CGRecruitHeroNewPacket = ValuePacket<86, -1>;

/// A request about one hero, by position and identifier.
template <int16_t Id>
struct HeroRequest : PacketOf<HeroRequest<Id>, Id> {
    int32_t m_heroPos = -1;
    X_GUID m_heroGuid;

    void fields(Wire& wire) { wire(m_heroPos, m_heroGuid); }
};

using CGImproveHeroPacket = HeroRequest<87>;
using CGUpgrateHeroPacket = HeroRequest<89>; // evolution

/// Bear points given to one hero.
struct BearPointShare {
    int32_t m_heroPos = -1;
    X_GUID m_heroGuid;
    int32_t m_points = 0;

    void fields(Wire& wire) { wire(m_heroPos, m_heroGuid, m_points); }
    bool operator==(const BearPointShare&) const = default;
};

struct CGDistribHeroBearpointPacket : PacketOf<CGDistribHeroBearpointPacket, 88> {
    BoundedList<BearPointShare, MAX_HEROES_PER_CONTAINER> m_heroes;

    bool AddHero(int32_t pos, const X_GUID& guid, int32_t points) { return m_heroes.add({pos, guid, points}); }

    void fields(Wire& wire) { wire(m_heroes); }
};

struct CGInheritanceHeroPacket : PacketOf<CGInheritanceHeroPacket, 90> {
    int32_t m_srcHeroPos = -1;
    X_GUID m_srcHeroGuid;
    int32_t m_desHeroPos = -1;
    X_GUID m_desHeroGuid;
    int32_t m_type = -1;

    void fields(Wire& wire) { wire(m_srcHeroPos, m_srcHeroGuid, m_desHeroPos, m_desHeroGuid, m_type); }
};

struct CGTrainHeroPacket : PacketOf<CGTrainHeroPacket, 91> {
    int32_t m_heroPos = -1;
    X_GUID m_heroGuid;
    int32_t m_trainType = -1;

    void fields(Wire& wire) { wire(m_heroPos, m_heroGuid, m_trainType); }
};

/// A hero named by position and identifier.
struct HeroRef {
    int32_t m_pos = -1;
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_pos, m_guid); }
    bool operator==(const HeroRef&) const = default;
};

struct CGDecomposeHeroPacket : PacketOf<CGDecomposeHeroPacket, 92> {
    BoundedList<HeroRef, 512> m_heroes;

    bool AddHero(int32_t pos, X_GUID guid) { return m_heroes.add({pos, guid}); }

    void fields(Wire& wire) { wire(m_heroes); }
};

/// What decomposing gave back.
struct GCDecomposeHeroPacket : PacketOf<GCDecomposeHeroPacket, 93> {
    struct Gain {
        int32_t m_itemId = -1;
        int32_t m_itemCount = -1;

        void fields(Wire& wire) { wire(m_itemId, m_itemCount); }
        bool operator==(const Gain&) const = default;
    };

    int32_t m_gold = 0;
    BoundedList<Gain, 512> m_items;

    void fields(Wire& wire) { wire(m_gold, m_items); }
};

/// A hero or item spent on a rank-up. Heroes go with count -1.
struct RankUpMaterial {
    int32_t m_pos = -1;
    X_GUID m_guid;
    int32_t m_count = -1;

    void fields(Wire& wire) { wire(m_pos, m_guid, m_count); }
    bool operator==(const RankUpMaterial&) const = default;
};

/// Ranks a hero up; its material count travels before the material type.
struct CGUpGrowRateHeroPacket : PacketOf<CGUpGrowRateHeroPacket, 94> {
    enum MaterialType : int32_t { Heroes = 0, Items = 1 };

    int32_t m_targetPos = -1;
    X_GUID m_targetGuid;
    int32_t m_materialType = 0;
    int32_t m_materialNum = 0; // kept for the sender, never sent
    BoundedList<RankUpMaterial, 512> m_materials;

    // The default count suits heroes; for items the caller passes the number to spend. The
    // material type is not touched here and has to be set to match what is added.
    bool AddMaterial(int32_t pos, X_GUID guid, int32_t count = -1) { return m_materials.add({pos, guid, count}); }

    void fields(Wire& wire)
    {
        wire(m_targetPos, m_targetGuid);
        // Count and entries go separately because the type sits between them, which passing the
        // list whole would not allow. Two heroes travel as target, count 2, type 0, then two
        // entries.
        m_materials.countField(wire);
        wire(m_materialType);
        m_materials.entryFields(wire);
    }
};

} // namespace zelt
