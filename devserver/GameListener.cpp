/*
 * Accepts TCP clients on the loopback interface in one thread and runs a `GameSession` for each in
 * another. `listen` must succeed before `start`, since the accept loop polls the socket and the
 * stop pipe opened there. The sessions share the request table, the packet factories and the
 * world; a mutex guards the list of clients.
 */
#include "devserver/GameListener.h"

#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"

#include "protocol/PacketCatalogue.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace zelt::devserver {
namespace {

/// The longest request body taken; a longer frame ends its connection.
constexpr uint32_t MAX_REQUEST_SIZE = 64 * 1024;

/// Reads every packet a client may send: those the client itself receives have their factories already.
void fileRequestFactories(PacketFactoryManager& factories)
{
    factories.Init();
    forEachPacket([&]<class Entry>() {
        if constexpr (!Entry::HAS_FACTORY)
            factories.RegisterFactory(std::make_unique<PacketFactoryOf<typename Entry::Type, MAX_REQUEST_SIZE>>());
    });
}

} // namespace

GameListener::GameListener()
{
    fileRequestFactories(m_factories);
    fileGameFeatures(m_requests);
}

GameListener::~GameListener()
{
    // The threads poll these descriptors, so they must have ended before any is closed.
    stop();
    if (m_socket >= 0)
        close(m_socket);
    for (int end : m_stopPipe)
        if (end >= 0)
            close(end);
}

bool GameListener::listen(int port)
{
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    const int reuse = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    socklen_t length = sizeof address;
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_socket, 16) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(m_stopPipe, O_CLOEXEC) != 0) {
        close(m_socket);
        m_socket = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    return true;
}

void GameListener::start(GameWorld& world)
{
    m_world = &world;
    m_acceptor = std::thread([this] { acceptClients(); });
}

void GameListener::stop()
{
    if (m_stopPipe[1] >= 0) {
        // The byte is never read out, so the pipe stays readable and wakes the acceptor and every
        // session that polls it.
        const char stop = 0;
        [[maybe_unused]] const auto written = write(m_stopPipe[1], &stop, 1);
    }
    // With the acceptor gone first, no client can be added after the list is emptied below.
    if (m_acceptor.joinable())
        m_acceptor.join();
    // Each client marks itself done under the lock as it ends, so they are joined outside it.
    std::list<Client> clients;
    {
        const std::lock_guard lock(m_clientsLock);
        // Splicing moves the nodes without copying them, so the reference each thread holds to its
        // `Client` stays valid.
        clients.splice(clients.end(), m_clients);
    }
    for (Client& client : clients)
        client.thread.join();
}

void GameListener::acceptClients()
{
    for (;;) {
        pollfd waited[2] = {{m_socket, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (poll(waited, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (waited[1].revents != 0)
            return;
        const int descriptor = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0)
            continue;
        // Takes the same non-recursive lock, so it has to return before the lock below is taken.
        joinFinished();
        const std::lock_guard lock(m_clientsLock);
        Client& client = m_clients.emplace_back();
        client.thread = std::thread([this, descriptor, &client] {
            // The session is a temporary destroyed at the end of this statement, so it has left
            // the world's sessions before the client is marked done.
            GameSession(descriptor, *m_world, m_requests, m_factories).run(m_stopPipe[0]);
            const std::lock_guard done(m_clientsLock);
            client.done = true;
        });
    }
}

void GameListener::joinFinished()
{
    const std::lock_guard lock(m_clientsLock);
    for (auto client = m_clients.begin(); client != m_clients.end();) {
        if (client->done) {
            // The thread set `done` under the lock now held here, so it has already released it
            // and the join cannot deadlock.
            client->thread.join();
            client = m_clients.erase(client);
        } else {
            ++client;
        }
    }
}

} // namespace zelt::devserver
