// Reads any bytes as the body of a packet the client receives: the first byte picks the packet. A packet that reads
// is then applied by its handler to a fresh model over the game's tables, once before login and once after it, to a
// role with heroes and items.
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

#include <cstdlib>
#include <vector>

namespace {

using namespace zelt;

/// The local player's identifier once logged in.
constexpr uint64_t SELF = 0x100000001;

std::vector<int16_t> receivedIds()
{
    std::vector<int16_t> ids;
    forEachPacket([&]<class Entry>() {
        if constexpr (Entry::HAS_FACTORY)
            ids.push_back(Entry::Type::ID);
    });
    return ids;
}

std::vector<uint8_t> written(Packet& packet)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    if (!packet.Fill(wire))
        std::abort(); // what was read must be writable
    return body;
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
        pool.Initial();
        if (loggedIn)
            logIn();
        std::unique_ptr<Packet> packet = factories.CreatePacket(id);
        Wire wire = Wire::reading(body);
        if (packet->Fill(wire))
            packet->Execute(handlers);
        factories.RemovePacket(std::move(packet));
        events.Tick(0);
        pool.Tick(1);
        pool.Release();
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int16_t> ids = receivedIds();
    static PacketFactoryManager factories = [] {
        PacketFactoryManager made;
        made.Init();
        return made;
    }();
    static Game game;
    if (size == 0)
        return 0;
    const int16_t id = ids[data[0] % ids.size()];
    const std::span<const uint8_t> body(data + 1, size - 1);

    std::unique_ptr<Packet> packet = factories.CreatePacket(id);
    Wire wire = Wire::reading(body);
    const bool read = packet->Fill(wire);
    if (static_cast<size_t>(packet->GetSize()) != wire.offset() || wire.offset() > body.size())
        std::abort(); // the size counts what was read, and reading stays inside the body
    if (!read) {
        factories.RemovePacket(std::move(packet));
        return 0;
    }
    const std::vector<uint8_t> first = written(*packet);
    factories.RemovePacket(std::move(packet));

    // What was written reads back whole into the same pooled packet, and writes the same again: reading and writing
    // follow the same fields, and nothing of the last packet survives the hand-out.
    packet = factories.CreatePacket(id);
    Wire again = Wire::reading(first);
    if (!packet->Fill(again) || again.offset() != first.size() || written(*packet) != first)
        std::abort();
    factories.RemovePacket(std::move(packet));

    game.apply(factories, id, body, false);
    game.apply(factories, id, body, true);
    return 0;
}
