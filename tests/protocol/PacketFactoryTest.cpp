/*
 * Takes packet ids through a table of factories and packets through a table of handlers, with
 * GCMissionListPacket as the sample. A PacketFactoryManager knows its ids from Init until Release,
 * lends a packet by id and takes it back through RemovePacket, so the same object serves again.
 * PacketHandlers keeps the callable set for a packet class, and the packet's Execute runs it and
 * gives its result, or UNHANDLED or THROWN.
 */
#include "protocol/PacketFactory.h"
#include "protocol/packets/Mission.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(PacketFactoryManager, KnowsOnlyTheIdsItHasFactoriesFor)
{
    PacketFactoryManager factories;
    EXPECT_FALSE(factories.CheckPacketID(GCMissionListPacket::ID)) << "no table before Init";
    ASSERT_TRUE(factories.Init());
    // -1 and 32767 test both ends of the id's range: neither may be used as an index outside the
    // table.
    for (int16_t id : {-1, 0, 1, 441, 463, 32767})
        EXPECT_FALSE(factories.CheckPacketID(id)) << id;
    EXPECT_EQ(factories.GetPacketMaxSize(463), 0u);
    EXPECT_EQ(factories.CreatePacket(463), nullptr);
    EXPECT_TRUE(factories.CheckPacketID(GCMissionListPacket::ID));
    EXPECT_EQ(factories.GetPacketMaxSize(GCMissionListPacket::ID), 7172u);
    factories.Release();
    EXPECT_FALSE(factories.CheckPacketID(GCMissionListPacket::ID));
}

TEST(PacketFactoryManager, HandsBackTheSamePacketCleanedOnlyWhenHandedOutAgain)
{
    PacketFactoryManager factories;
    ASSERT_TRUE(factories.Init());
    auto packet = factories.CreatePacket(GCMissionListPacket::ID);
    ASSERT_NE(packet, nullptr);
    auto& missions = static_cast<GCMissionListPacket&>(*packet);
    missions.m_missions.add({.m_id = 7});
    missions.SetSize(16);
    // Taken before the move, which leaves packet null. The reference missions stays usable because
    // the manager keeps the returned object alive.
    Packet* const address = packet.get();

    ASSERT_TRUE(factories.RemovePacket(std::move(packet)));
    EXPECT_EQ(missions.m_missions.size(), 1u) << "a returned packet stays as its handler left it";

    auto again = factories.CreatePacket(GCMissionListPacket::ID);
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(missions.m_missions.empty());
    EXPECT_EQ(again->GetSize(), 0);
    EXPECT_FALSE(factories.RemovePacket(nullptr));
}

TEST(PacketFactoryManager, RefusesASecondFactoryForAnId)
{
    PacketFactoryManager factories;
    ASSERT_TRUE(factories.Init());
    EXPECT_FALSE(factories.RegisterFactory(std::make_unique<PacketFactoryOf<GCMissionListPacket, 1>>()));
    EXPECT_FALSE(factories.RegisterFactory(nullptr));
    EXPECT_EQ(factories.GetPacketMaxSize(GCMissionListPacket::ID), 7172u);
}

TEST(PacketHandlers, RunTheFiledHandlerAndOtherwiseDoNothing)
{
    PacketHandlers handlers;
    GCMissionListPacket packet;
    EXPECT_EQ(packet.Execute(handlers), GCMissionListPacket::UNHANDLED);

    int seen = 0;
    handlers.set<GCMissionListPacket>([&](GCMissionListPacket& missions) {
        seen = static_cast<int>(missions.m_missions.size());
        return 1;
    });
    // One default mission, so that a handler that ran leaves 1 in seen and not its starting 0.
    packet.m_missions.add({});
    EXPECT_EQ(packet.Execute(handlers), 1);
    EXPECT_EQ(seen, 1);

    // This replaces the handler above. Its exception must not leave Execute, which turns it into
    // THROWN.
    handlers.set<GCMissionListPacket>([](GCMissionListPacket&) -> int { throw std::runtime_error("broken"); });
    EXPECT_EQ(packet.Execute(handlers), GCMissionListPacket::THROWN);

    handlers.reset(GCMissionListPacket::ID);
    EXPECT_FALSE(handlers.has(GCMissionListPacket::ID));
}

} // namespace
} // namespace zelt
