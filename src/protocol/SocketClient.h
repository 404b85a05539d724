#pragma once

#include "protocol/Socket.h"

#include <string>

namespace zelt {

/// The client end of a TCP connection to a dotted IPv4 address.
class SocketClient : public Socket {
public:
    /// Longest host text kept.
    static constexpr size_t MAX_HOST = 23;

    SocketClient() = default;
    SocketClient(SocketClient&&) noexcept = default;
    SocketClient& operator=(SocketClient&&) noexcept = default;
    ~SocketClient() override;

    /// A fresh descriptor for `host` and `port`; the host text is cut to `MAX_HOST` characters.
    bool Create(const char* host, unsigned port);
    /// Blocks until connected or refused, unless the descriptor is non-blocking.
    bool Connect();
    /// Closes the descriptor when it still can be, and forgets it, the address, the host and the port in any case.
    void Close();

    const std::string& GetHost() const { return m_host; }
    in_addr_t GetHostIP() const { return GetSocketAddr().sin_addr.s_addr; }
    unsigned GetHostPort() const { return m_port; }

private:
    std::string m_host;
    unsigned m_port = 0;
};

} // namespace zelt
