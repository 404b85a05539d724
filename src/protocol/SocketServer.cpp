/*
 * Runs the listening side of a TCP connection over the descriptor and address held by the Socket
 * base. The calls go in order: Create, Bind, Listen, then Accept for each client. Host and port
 * are only stored by Create and take effect in Bind.
 */
#include "protocol/SocketServer.h"

#include "protocol/SocketInterface.h"

#include <arpa/inet.h>

namespace zelt {

SocketServer::~SocketServer()
{
    if (IsSocketValid())
        Close();
}

bool SocketServer::Create(const char* host, int port)
{
    // A null host becomes an empty one, which Bind takes as every address. The cut leaves room for
    // any dotted IPv4 address, at most 15 characters.
    m_host = std::string(host ? host : "").substr(0, MAX_HOST);
    m_port = port;
    // SO_REUSEADDR must be set before Bind to have an effect there.
    return CreateSocket() && ReuseAddr(true);
}

bool SocketServer::ReuseAddr(bool on)
{
    const int value = on ? 1 : 0;
    return SocketInterface::socket_setsockopt(GetSocket(), SOL_SOCKET, SO_REUSEADDR, &value, sizeof value);
}

bool SocketServer::Bind()
{
    sockaddr_in& local = address();
    local.sin_family = AF_INET;
    // inet_addr already answers in network byte order, so only INADDR_ANY is converted. Host names
    // are not resolved.
    local.sin_addr.s_addr = m_host.empty() ? htonl(INADDR_ANY) : inet_addr(m_host.c_str());
    local.sin_port = htons(static_cast<uint16_t>(m_port));
    return SocketInterface::socket_bind(GetSocket(), reinterpret_cast<const sockaddr*>(&local), sizeof local);
}

bool SocketServer::Listen(int backlog)
{
    return SocketInterface::socket_listen(GetSocket(), backlog);
}

int SocketServer::Accept(sockaddr* addr, socklen_t* len)
{
    return SocketInterface::socket_accept(GetSocket(), addr, len);
}

bool SocketServer::Accept(Socket& client)
{
    // The client is closed before the wait, so it has lost its old connection even when this
    // returns false.
    client.SocketClose();
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    const int descriptor = Accept(reinterpret_cast<sockaddr*>(&peer), &size);
    if (descriptor == -1)
        return false;
    client.SetSocket(descriptor);
    client.SetSocketAddr(peer);
    return true;
}

void SocketServer::Close()
{
    SocketClose();
    m_host.clear();
    m_port = 0;
}

int SocketServer::GetPort() const
{
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    // If the system cannot tell, for example after Close, the stored port is the answer.
    if (getsockname(GetSocket(), reinterpret_cast<sockaddr*>(&bound), &size) != 0)
        return m_port;
    return ntohs(bound.sin_port);
}

} // namespace zelt
