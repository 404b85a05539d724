/*
 * Compares two copies of one hero and builds a message in which a mask bit stands for each value
 * that differs. heroChanges fills the message and tellHeroChanges sends it, unless the mask is
 * empty. The caller has to copy the hero before it changes the role, since a reference into the
 * roster would show the new values on both sides.
 */
#include "devserver/HeroChanges.h"

#include "devserver/GameSession.h"

namespace zelt::devserver {
namespace {

/// The roster, the only hero container that holds heroes on this server.
constexpr uint8_t ROSTER = 0;

/// Copies one value and marks its bit when it differs from before.
template <class Field, class Value>
void mark(GCHeroDetailAttrPacket& detail, int bit, Field& field, const Value& before, const Value& after)
{
    // The field takes the new value even when nothing changed; the bit alone tells that it
    // differs.
    field = after;
    if (before != after)
        detail.m_mask.setBit(bit);
}

} // namespace

// A running counter numbers the bits, so the order of the calls and of the two lists is part of
// the protocol. The table id has bit 0, the container 1, the position 2, the first list 3 to 18,
// the skills 19, the equipment 20 and the second list 21 to 31. An entry added or moved in the
// middle shifts the bits of those after it.
GCHeroDetailAttrPacket heroChanges(const Role& role, const PlacedHero& before, const PlacedHero& after)
{
    const HeroAttrData& old = before.m_hero;
    const HeroAttrData& now = after.m_hero;
    GCHeroDetailAttrPacket detail;
    detail.m_owner = role.m_guid;
    detail.m_guid = now.m_guid;
    detail.m_containerType = ROSTER;
    // The bits follow the order in which the message carries its fields.
    int bit = 0;
    mark(detail, bit++, detail.m_tableId, old.m_tableId, now.m_tableId);
    // The bit is skipped yet still counted, or the position and what follows would sit one bit too
    // low.
    ++bit; // the container, which does not change here
    mark(detail, bit++, detail.m_pos, int32_t(before.m_pos), int32_t(after.m_pos));
    const std::pair<int32_t GCHeroDetailAttrPacket::*, int32_t HeroAttrData::*> values[] = {
        {&GCHeroDetailAttrPacket::m_level, &HeroAttrData::m_level},
        {&GCHeroDetailAttrPacket::m_exp, &HeroAttrData::m_exp},
        {&GCHeroDetailAttrPacket::m_growRate, &HeroAttrData::m_growRate},
        {&GCHeroDetailAttrPacket::m_bearPoint, &HeroAttrData::m_bearPoint},
        {&GCHeroDetailAttrPacket::m_quality, &HeroAttrData::m_quality},
        {&GCHeroDetailAttrPacket::m_status, &HeroAttrData::m_status},
        {&GCHeroDetailAttrPacket::m_physicAttack, &HeroAttrData::m_physicAttack},
        {&GCHeroDetailAttrPacket::m_magicAttack, &HeroAttrData::m_magicAttack},
        {&GCHeroDetailAttrPacket::m_physicDefence, &HeroAttrData::m_physicDefence},
        {&GCHeroDetailAttrPacket::m_magicDefence, &HeroAttrData::m_magicDefence},
        {&GCHeroDetailAttrPacket::m_hp, &HeroAttrData::m_hp},
        {&GCHeroDetailAttrPacket::m_maxHp, &HeroAttrData::m_maxHp},
        {&GCHeroDetailAttrPacket::m_mp, &HeroAttrData::m_mp},
        {&GCHeroDetailAttrPacket::m_maxMp, &HeroAttrData::m_maxMp},
        {&GCHeroDetailAttrPacket::m_hit, &HeroAttrData::m_hit},
        {&GCHeroDetailAttrPacket::m_dodge, &HeroAttrData::m_dodge},
    };
    for (const auto& [field, value] : values)
        mark(detail, bit++, detail.*field, old.*value, now.*value);
    mark(detail, bit++, detail.m_skills, old.m_skills, now.m_skills);
    // The message carries just the guid of the item in each slot, so the guids are gathered from
    // both states first. The whole set shares one bit: a change in one slot sends all slots.
    std::array<X_GUID, MAX_EQUIP_NUM_PER_HERO> oldEquipment{};
    std::array<X_GUID, MAX_EQUIP_NUM_PER_HERO> newEquipment{};
    for (size_t slot = 0; slot < MAX_EQUIP_NUM_PER_HERO; ++slot) {
        oldEquipment[slot] = old.m_equipment[slot].m_equip;
        newEquipment[slot] = now.m_equipment[slot].m_equip;
    }
    mark(detail, bit++, detail.m_equipment, oldEquipment, newEquipment);
    const std::pair<int32_t GCHeroDetailAttrPacket::*, int32_t HeroAttrData::*> later[] = {
        {&GCHeroDetailAttrPacket::m_color, &HeroAttrData::m_color},
        {&GCHeroDetailAttrPacket::m_hpBeforeTraining, &HeroAttrData::m_hpBeforeTraining},
        {&GCHeroDetailAttrPacket::m_mpBeforeTraining, &HeroAttrData::m_mpBeforeTraining},
        {&GCHeroDetailAttrPacket::m_attackBeforeTraining, &HeroAttrData::m_attackBeforeTraining},
        {&GCHeroDetailAttrPacket::m_defenceBeforeTraining, &HeroAttrData::m_defenceBeforeTraining},
        {&GCHeroDetailAttrPacket::m_trainHp, &HeroAttrData::m_trainHp},
        {&GCHeroDetailAttrPacket::m_trainMp, &HeroAttrData::m_trainMp},
        {&GCHeroDetailAttrPacket::m_trainAttack, &HeroAttrData::m_trainAttack},
        {&GCHeroDetailAttrPacket::m_trainDefence, &HeroAttrData::m_trainDefence},
        {&GCHeroDetailAttrPacket::m_advancedLevel, &HeroAttrData::m_advancedLevel},
        {&GCHeroDetailAttrPacket::m_advancedExp, &HeroAttrData::m_advancedExp},
    };
    for (const auto& [field, value] : later)
        mark(detail, bit++, detail.*field, old.*value, now.*value);
    return detail;
}

bool tellHeroChanges(GameSession& session, const Role& role, const PlacedHero& before, const PlacedHero& after)
{
    GCHeroDetailAttrPacket detail = heroChanges(role, before, after);
    // The owner, the guid and the container are filled in without a bit, so a zero mask means that
    // the two states agree in the compared values.
    if (detail.m_mask.word() == 0)
        return false;
    session.send(detail);
    return true;
}

} // namespace zelt::devserver
