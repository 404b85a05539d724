#pragma once

#include "devserver/GameRequests.h"
#include "devserver/GameWorld.h"

#include "protocol/PacketFactory.h"

#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace zelt::devserver {

/// The game server's port on the loopback interface: it accepts clients and answers each on a thread of its own
/// until the client leaves or the listener stops.
class GameListener {
public:
    GameListener();
    ~GameListener();
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

    /// Listens on `port` (0 picks a free one); false when the port cannot be had.
    bool listen(int port);
    /// The port listened on; 0 before `listen` succeeded.
    int port() const { return m_port; }
    /// Starts answering clients against `world`, which must outlive the listener's `stop`.
    void start(GameWorld& world);
    /// Closes every connection and waits for their threads; callable from any thread, more than once.
    void stop();

private:
    struct Client {
        std::thread thread;
        bool done = false;
    };

    void acceptClients();
    void joinFinished();

    int m_socket = -1;
    int m_port = 0;
    int m_stopPipe[2] = {-1, -1};
    GameWorld* m_world = nullptr;
    GameRequests m_requests;
    PacketFactoryManager m_factories;
    std::thread m_acceptor;
    std::mutex m_clientsLock;
    std::list<Client> m_clients;
};

} // namespace zelt::devserver
