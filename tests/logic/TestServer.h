#pragma once

#include "protocol/Guid.h"
#include "protocol/SocketServer.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelt::testing {

/// What the server was asked: a request's id and body.
struct Request {
    int16_t id;
    std::vector<uint8_t> body;
};

/// A small game server on the loopback address, one connection at a time, answering the login road and the
/// requests that follow it from roles it keeps in memory. Anything else is answered with the time.
class TestServer {
public:
    /// What a role holds, as the server sends it.
    struct Role {
        X_GUID guid;
        std::string name;
        int16_t level = 1;
        int32_t gold = 0;
        int32_t giftHeroId = -1;
    };

    TestServer();
    ~TestServer();

    int port() const { return m_listener.GetPort(); }
    /// Closes the connection being served, as a server that lost it would.
    void dropConnection();

    std::vector<Request> requests() const;
    void clearRequests();
    std::map<std::string, Role> roles() const;
    int connections() const { return m_connections; }

    static constexpr int32_t CONTAINER_SIZE = 32;
    static constexpr int32_t COMMON_ITEM = 12000001;
    static constexpr int32_t EQUIPMENT = 10000001;
    static constexpr int32_t HERO = 5;
    static constexpr int32_t STARTING_GOLD = 1000;

private:
    void run();
    void serve(int descriptor);
    void answer(int descriptor, const std::string& userId, const Request& request);

    SocketServer m_listener;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_current{-1};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::map<std::string, Role> m_roles;
    uint64_t m_nextGuid = 0x100000001;
};

} // namespace zelt::testing
