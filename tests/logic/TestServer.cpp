/*
 * Plays the game server on a thread of its own: run() accepts a connection, serve() reads its
 * requests in turn, and answer() picks one reply to each. The recorded requests and the roles are
 * shared with the test's thread and guarded by m_mutex; the stop flag, the current descriptor and
 * the connection count are atomics. On the wire a packet is an encoded PacketHeader followed by
 * the body that Fill() writes. Roles are keyed by user id and outlive a connection, so a client
 * that connects again finds the role it made.
 */
#include "TestServer.h"

#include "protocol/PacketHeader.h"
#include "protocol/SocketInterface.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zelt::testing {

namespace {

// One recv() may return only part of what was asked for, so this reads on until size bytes are in.
// A size of 0 succeeds without touching the socket, which is how a request with an empty body gets
// through.
bool receiveAll(int descriptor, uint8_t* bytes, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(descriptor, bytes + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

void sendPacket(int descriptor, Packet& packet)
{
    // The body is written first because the header carries its length.
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    packet.Fill(wire);
    uint8_t header[PacketHeader::SIZE];
    PacketHeader{packet.GetPacketID(), 0, static_cast<uint32_t>(body.size())}.encode(header);
    std::vector<uint8_t> frame(header, header + PacketHeader::SIZE);
    frame.insert(frame.end(), body.begin(), body.end());
    size_t sent = 0;
    while (sent < frame.size()) {
        // Without MSG_NOSIGNAL, sending to a client that has already hung up would raise SIGPIPE
        // and end the whole test process.
        const ssize_t n = ::send(descriptor, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

// Fill() serves both directions: over a reading Wire it sets the packet's fields from the body.
// The caller checks the request's id first, as nothing here compares it with Received.
template <class Received>
Received bodyAs(const Request& request)
{
    Received packet;
    Wire wire = Wire::reading(request.body);
    packet.Fill(wire);
    return packet;
}

} // namespace

TestServer::TestServer()
{
    // Port 0 lets the system choose a free port, which port() then reports. Listening starts
    // before the thread does, so a client may connect as soon as the constructor returns.
    EXPECT_TRUE(m_listener.Create("127.0.0.1", 0));
    EXPECT_TRUE(m_listener.Bind());
    EXPECT_TRUE(m_listener.Listen(4));
    m_thread = std::thread([this] { run(); });
}

TestServer::~TestServer()
{
    // The flag is set before the connection is dropped, so that run() sees it once serve()
    // returns. The listener is closed after the join because run() still polls it until then.
    m_stopping = true;
    dropConnection();
    m_thread.join();
    m_listener.Close();
}

void TestServer::dropConnection()
{
    // The exchange hands the descriptor to one caller only. It is shut down here, not closed: that
    // ends the recv() in serve(), and run() then closes it.
    const int descriptor = m_current.exchange(-1);
    if (descriptor >= 0)
        ::shutdown(descriptor, SHUT_RDWR);
}

std::vector<Request> TestServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void TestServer::clearRequests()
{
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

std::map<std::string, TestServer::Role> TestServer::roles() const
{
    const std::lock_guard lock(m_mutex);
    return m_roles;
}

void TestServer::run()
{
    while (!m_stopping) {
        pollfd waiting{m_listener.GetSocket(), POLLIN, 0};
        // Wakes now and then to see whether the test is over.
        if (::poll(&waiting, 1, 20) <= 0)
            continue;
        const int descriptor = ::accept(m_listener.GetSocket(), nullptr, nullptr);
        if (descriptor < 0)
            continue;
        ++m_connections;
        m_current = descriptor;
        serve(descriptor);
        // Cleared before the close, so that a later dropConnection() finds -1 and not a number the
        // system may have given to another socket.
        m_current = -1;
        ::close(descriptor);
    }
}

void TestServer::serve(int descriptor)
{
    // Belongs to the connection: until a CGAskRolelistPacket names the user, requests are looked
    // up under an empty id.
    std::string userId;
    for (;;) {
        uint8_t header[PacketHeader::SIZE];
        if (!receiveAll(descriptor, header, sizeof header))
            return;
        const PacketHeader decoded = PacketHeader::decode(header);
        Request request{decoded.id, std::vector<uint8_t>(decoded.length)};
        if (!receiveAll(descriptor, request.body.data(), request.body.size()))
            return;
        {
            // Recorded before the answer goes out, so a test that has its reply also finds the
            // request in requests(). The lock must end with this block, since answer() takes the
            // same mutex.
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        if (request.id == CGAskRolelistPacket::ID)
            userId = std::string(bodyAs<CGAskRolelistPacket>(request).m_userId.view());
        answer(descriptor, userId, request);
    }
}

void TestServer::answer(int descriptor, const std::string& userId, const Request& request)
{
    // A unique_lock, so that each branch can release it before sending and a slow client never
    // holds up a test that reads the roles.
    std::unique_lock lock(m_mutex);
    const auto role = m_roles.find(userId);
    switch (request.id) {
    case CGAskRolelistPacket::ID:
    case CGCreateRolePacket::ID: {
        // A second creation for the same user keeps the first role and is answered with its guid.
        if (request.id == CGCreateRolePacket::ID && role == m_roles.end()) {
            const auto asked = bodyAs<CGCreateRolePacket>(request);
            m_roles[userId] = {X_GUID(m_nextGuid++), std::string(asked.m_roleName.view()), 1, STARTING_GOLD,
                               asked.m_giftHeroId};
        }
        GCRetRolelistPacket reply;
        // Looked up again because role was found before the insertion and would still be end() for
        // a role just made.
        if (const auto made = m_roles.find(userId); made != m_roles.end())
            reply.m_guid = made->second.guid;
        lock.unlock();
        return sendPacket(descriptor, reply);
    }
    case CGAskUserDataPacket::ID: {
        lock.unlock();
        GCRetUserDataReadyPacket reply;
        return sendPacket(descriptor, reply);
    }
    case CGAskEnterScenePacket::ID: {
        lock.unlock();
        GCRetEnterScenePacket reply;
        reply.m_result = 0;
        return sendPacket(descriptor, reply);
    }
    default: break;
    }
    if (role == m_roles.end()) {
        lock.unlock();
        GCTimePacket reply;
        return sendPacket(descriptor, reply);
    }
    // Copied under the lock, so the replies below need neither the map nor the mutex.
    const Role self = role->second;
    lock.unlock();
    switch (request.id) {
    case CGAskHumanDetailAttrPacket::ID: {
        GCRetHumanDetailAttrPacket reply;
        reply.m_guid = self.guid;
        for (int bit : {0, 1, 6})
            reply.m_mask.setBit(bit);
        reply.m_name.setWhole(self.name);
        reply.m_level = self.level;
        reply.m_gold = self.gold;
        return sendPacket(descriptor, reply);
    }
    case CGAskItemListPacket::ID: {
        const auto container = bodyAs<CGAskItemListPacket>(request).m_value;
        GCNewItemListPacket reply;
        reply.m_owner = self.guid;
        reply.m_containerType = static_cast<uint8_t>(container);
        reply.m_containerSize = CONTAINER_SIZE;
        PlacedItem placed;
        placed.m_pos = 3;
        placed.m_item.m_tableId = container == 0 ? COMMON_ITEM : EQUIPMENT;
        // The guid follows from the owner and the container, so repeated requests name the same
        // item: owner 0x100000001 and container 1 give 0x100000066.
        placed.m_item.m_guid = X_GUID(self.guid.GetValue() + 100 + static_cast<uint64_t>(container));
        placed.m_item.m_count = 7;
        reply.m_items.add(placed);
        return sendPacket(descriptor, reply);
    }
    case CGAskHeroListPacket::ID: {
        const auto container = bodyAs<CGAskHeroListPacket>(request).m_containerType;
        GCNewHeroListPacket reply;
        reply.m_owner = self.guid;
        reply.m_containerType = container;
        reply.m_containerSize = container == 0 ? 128 : 3;
        if (container == 0) {
            PlacedHero placed;
            placed.m_hero.m_guid = X_GUID(self.guid.GetValue() + 200);
            // The default of -1 falls back to HERO, while 0 counts as a chosen hero.
            placed.m_hero.m_tableId = self.giftHeroId >= 0 ? self.giftHeroId : HERO;
            placed.m_hero.m_level = 1;
            placed.m_pos = 0;
            reply.m_heroes.add(placed);
        }
        return sendPacket(descriptor, reply);
    }
    default: {
        GCTimePacket reply;
        return sendPacket(descriptor, reply);
    }
    }
}

} // namespace zelt::testing
