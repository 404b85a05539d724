#pragma once

// The services the packet handlers reach, for the fuzz targets that run received packets through them.
#include "../logic/SampleRole.h"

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
    void logIn() { testing::logInSampleRole(handlers, pool, SELF); }

    Files files;
    DataBaseSystem tables{files};
    SystemTimer timer;
    EventSystem events;
    DataPool pool;
    PacketHandlers handlers;
};

} // namespace zelt::fuzzing
