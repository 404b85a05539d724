/*
 * Adds a stored host and port to the socket: Create opens the descriptor and records both, Connect
 * builds the target address from them, and Close forgets everything. Create must therefore come
 * before Connect.
 */
#include "protocol/SocketClient.h"

#include "protocol/SocketInterface.h"

#include <arpa/inet.h>

namespace zelt {

SocketClient::~SocketClient()
{
    if (IsSocketValid())
        Close();
}

bool SocketClient::Create(const char* host, unsigned port)
{
    if (!CreateSocket())
        return false;
    m_host = std::string(host ? host : "").substr(0, MAX_HOST);
    m_port = port;
    clearAddress();
    return true;
}

bool SocketClient::Connect()
{
    sockaddr_in& target = address();
    target.sin_family = AF_INET;
    // Parses numeric addresses only; no name is looked up.
    target.sin_addr.s_addr = inet_addr(m_host.c_str());
    target.sin_port = htons(static_cast<uint16_t>(m_port));
    return SocketInterface::socket_connect(GetSocket(), reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

void SocketClient::Close()
{
    if (IsSocketValid() && !IsSockError())
        SocketInterface::socket_close(GetSocket());
    // Done even when nothing was closed, so the base destructor leaves the descriptor alone.
    SetSocket(-1);
    address() = {};
    m_host.clear();
    m_port = 0;
}

} // namespace zelt
