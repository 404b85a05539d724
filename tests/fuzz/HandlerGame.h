#pragma once

// The services the packet handlers reach, for the fuzz targets that run received packets through them.
#include "engine/Files.h"
#include "logic/PacketHandler.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "protocol/PacketCatalogue.h"
#include "protocol/PacketFactory.h"
#include "protocol/PacketHandlers.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SystemTimer.h"

#include <span>
#include <vector>

namespace zelt::fuzzing {

/// The local player's identifier once logged in.
constexpr uint64_t SELF = 0x100000001;

/// The ids of every packet the client receives.
inline std::vector<int16_t> receivedIds()
{
    std::vector<int16_t> ids;
    forEachPacket([&]<class Entry>() {
        if constexpr (Entry::HAS_FACTORY)
            ids.push_back(Entry::Type::ID);
    });
    return ids;
}

/// One factory of every packet, made on first use and kept for the process.
inline PacketFactoryManager& sharedFactories()
{
    static PacketFactoryManager factories = [] {
        PacketFactoryManager made;
        made.Init();
        return made;
    }();
    return factories;
}

/// The local player's own things once logged in: two heroes, one wearing the equipment, and two common items.
constexpr uint64_t FIRST_HERO = 0x300000001;
constexpr uint64_t FIRST_ITEM = 0x200000001;
constexpr int32_t COMMON_ITEM = 12050003;
constexpr int32_t EQUIPMENT = 10010001;

/// The services the handlers reach, over the game's own tables and without a connection.
struct Game {
    Game()
    {
        files.addSearchPath(ZELT_FUZZ_TABLES);
        tables.Initial();
        timer.Initial();
        events.Initial();
        fileLogicHandlers(handlers);
    }

    /// Applies `body` as packet `id` to a new data pool; when `loggedIn`, to a role with heroes and items.
    void apply(PacketFactoryManager& factories, int16_t id, std::span<const uint8_t> body, bool loggedIn)
    {
        begin(loggedIn);
        receive(factories, id, body);
        pool.Release();
    }

    /// A new data pool; when `loggedIn`, with a role that has heroes and items.
    void begin(bool loggedIn)
    {
        pool.Initial();
        if (loggedIn)
            logIn();
    }

    /// Applies `body` as packet `id` when it reads, then runs the game's tick after the network step.
    void receive(PacketFactoryManager& factories, int16_t id, std::span<const uint8_t> body)
    {
        std::unique_ptr<Packet> packet = factories.CreatePacket(id);
        Wire wire = Wire::reading(body);
        if (packet->Fill(wire))
            packet->Execute(handlers);
        factories.RemovePacket(std::move(packet));
        events.Tick(0);
        pool.Tick(1);
    }

    /// What the login road leaves behind, through the handlers that build it.
    void logIn()
    {
        pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
        GCNewItemListPacket common;
        common.m_containerType = EM_ITEM_CONTAINER_COMMON;
        common.m_containerSize = 8;
        GCNewItemListPacket equipment = common;
        equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
        for (int16_t pos = 0; pos < 3; ++pos) {
            PlacedItem placed;
            placed.m_pos = pos;
            placed.m_item.m_guid = X_GUID(FIRST_ITEM + static_cast<uint64_t>(pos));
            placed.m_item.m_tableId = pos < 2 ? COMMON_ITEM : EQUIPMENT;
            placed.m_item.m_count = 5;
            (pos < 2 ? common : equipment).m_items.add(placed);
        }
        GCNewHeroListPacket roster;
        roster.m_owner = X_GUID(SELF);
        roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
        roster.m_containerSize = 8;
        for (int16_t pos = 0; pos < 2; ++pos) {
            PlacedHero placed;
            placed.m_pos = pos;
            placed.m_hero.m_guid = X_GUID(FIRST_HERO + static_cast<uint64_t>(pos));
            placed.m_hero.m_tableId = pos == 0 ? 5 : 44;
            placed.m_hero.m_level = 3;
            if (pos == 0)
                placed.m_hero.m_equipment[0].m_equip = X_GUID(FIRST_ITEM + 2);
            roster.m_heroes.add(placed);
        }
        GCRetHumanDetailAttrPacket detail;
        detail.m_mask.setBit(1);
        detail.m_level = 3;
        detail.m_mask.setBit(12);
        detail.m_fightHeroes[0] = X_GUID(FIRST_HERO);
        common.Execute(handlers);
        equipment.Execute(handlers);
        roster.Execute(handlers);
        detail.Execute(handlers);
    }

    Files files;
    DataBaseSystem tables{files};
    SystemTimer timer;
    EventSystem events;
    DataPool pool;
    PacketHandlers handlers;
};

} // namespace zelt::fuzzing
