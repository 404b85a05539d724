/*
 * Holds one hero record and the order in which its values cross the wire. One `fields` list serves
 * both reading and writing, so moving a name in it changes the format in both directions, while
 * reordering the declarations does not. Only the skill list varies in length: a hero with n skills
 * takes 204 + 4n bytes, thus 212 with both.
 */
#pragma once

#include "protocol/BoundedList.h"
#include "protocol/Guid.h"

namespace zelt {

inline constexpr size_t MAX_EQUIP_NUM_PER_HERO = 6;
inline constexpr size_t MAX_SKILL_NUM_PER_HERO = 2;

/// The equipment a hero wears in one slot.
struct HeroEquipSlot {
    X_GUID m_equip;
    int32_t m_star = 0;

    void fields(Wire& wire) { wire(m_equip, m_star); }
    bool operator==(const HeroEquipSlot&) const = default;
};

/// One hero as the server sends it in a hero list.
struct HeroAttrData {
    X_GUID m_guid;
    X_GUID m_secondGuid; // not read by the client
    int32_t m_tableId = -1;
    int32_t m_level = 0;
    int32_t m_exp = 0;
    int32_t m_growRate = 0;
    int32_t m_bearPoint = 0;
    int32_t m_quality = 1;
    int32_t m_color = 1;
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
    // Indexed by slot and sent without a count, so all six entries travel, 12 bytes each, and an
    // unfilled one keeps the empty identifier.
    std::array<HeroEquipSlot, MAX_EQUIP_NUM_PER_HERO> m_equipment{};

    // The skill ids travel after the training values, far from their count.
    void fields(Wire& wire)
    {
        wire(m_guid, m_secondGuid, m_tableId, m_level, m_exp, m_growRate, m_bearPoint, m_quality, m_color, m_status,
             m_physicAttack, m_magicAttack, m_physicDefence, m_magicDefence, m_hp, m_maxHp, m_mp, m_maxMp, m_hit,
             m_dodge);
        // Reading sizes the list here, which is how `entryFields` knows how many ids to take
        // later. A count below 0 or above 2 fails the wire, and no ids are then read.
        m_skills.countField(wire);
        wire(m_hpBeforeTraining, m_mpBeforeTraining, m_attackBeforeTraining, m_defenceBeforeTraining, m_trainHp,
             m_trainMp, m_trainAttack, m_trainDefence, m_advancedLevel, m_advancedExp);
        m_skills.entryFields(wire);
        wire(m_equipment);
    }

    bool operator==(const HeroAttrData&) const = default;
};

} // namespace zelt
