#pragma once

#include "protocol/Socket.h"

#include <string>

namespace zelt {

/// A listening TCP socket; the development server accepts its clients through it.
class SocketServer : public Socket {
public:
    static constexpr size_t MAX_HOST = 23;

    SocketServer() = default;
    ~SocketServer() override;

    /// A fresh descriptor that may reuse its address; `port` 0 lets the system pick one when bound.
    bool Create(const char* host, int port);
    bool ReuseAddr(bool on);
    /// Binds to the host's dotted IPv4 address, or to every address when the host is empty.
    bool Bind();
    bool Listen(int backlog);
    /// The new descriptor, or -1.
    int Accept(sockaddr* addr, socklen_t* len);
    /// Closes `client` and gives it the next waiting connection; false when there is none.
    bool Accept(Socket& client);
    void Close();

    /// The bound port, also when the system picked it.
    int GetPort() const;
    const std::string& GetIP() const { return m_host; }

private:
    std::string m_host;
    int m_port = 0;
};

} // namespace zelt
