#pragma once

// The role the login road leaves in the model, for tests and fuzz targets that need a logged-in player.
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "protocol/PacketHandlers.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"

#include <cstdint>
#include <initializer_list>

namespace zelt::testing {

/// The sample role's things: two heroes and, after two common items, one piece of equipment.
inline constexpr uint64_t SAMPLE_FIRST_HERO = 0x300000001;
inline constexpr uint64_t SAMPLE_FIRST_ITEM = 0x200000001;
inline constexpr int32_t SAMPLE_COMMON_ITEM = 12050003;
inline constexpr int32_t SAMPLE_EQUIPMENT = 10010001;

/// Makes `self` the local player of `pool` and applies, through `handlers`, the lists the login road sends: two
/// common items, one piece of equipment, and two heroes, the first wearing the equipment and standing in the line-up.
inline void logInSampleRole(PacketHandlers& handlers, DataPool& pool, uint64_t self)
{
    pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, self);
    GCNewItemListPacket common;
    common.m_containerType = EM_ITEM_CONTAINER_COMMON;
    common.m_containerSize = 8;
    GCNewItemListPacket equipment = common;
    equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
    for (int16_t pos = 0; pos < 3; ++pos) {
        PlacedItem placed;
        placed.m_pos = pos;
        placed.m_item.m_guid = X_GUID(SAMPLE_FIRST_ITEM + static_cast<uint64_t>(pos));
        placed.m_item.m_tableId = pos < 2 ? SAMPLE_COMMON_ITEM : SAMPLE_EQUIPMENT;
        placed.m_item.m_count = 5;
        (pos < 2 ? common : equipment).m_items.add(placed);
    }
    GCNewHeroListPacket roster;
    roster.m_owner = X_GUID(self);
    roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
    roster.m_containerSize = 8;
    for (int16_t pos = 0; pos < 2; ++pos) {
        PlacedHero placed;
        placed.m_pos = pos;
        placed.m_hero.m_guid = X_GUID(SAMPLE_FIRST_HERO + static_cast<uint64_t>(pos));
        placed.m_hero.m_tableId = pos == 0 ? 5 : 44;
        placed.m_hero.m_level = 3;
        if (pos == 0)
            placed.m_hero.m_equipment[0].m_equip = X_GUID(SAMPLE_FIRST_ITEM + 2);
        roster.m_heroes.add(placed);
    }
    GCRetHumanDetailAttrPacket detail;
    detail.m_mask.setBit(1);
    detail.m_level = 3;
    detail.m_mask.setBit(12);
    detail.m_fightHeroes[0] = X_GUID(SAMPLE_FIRST_HERO);
    for (Packet* packet : std::initializer_list<Packet*>{&common, &equipment, &roster, &detail})
        packet->Execute(handlers);
}

} // namespace zelt::testing
