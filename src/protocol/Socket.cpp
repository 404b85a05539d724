/*
 * Owns one descriptor and passes its operations to SocketInterface, with -1 standing for no
 * descriptor. Moving hands the descriptor over and leaves -1 behind, so only one object closes it.
 */
#include "protocol/Socket.h"

#include "protocol/SocketInterface.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <utility>

namespace zelt {

Socket::Socket(Socket&& other) noexcept : m_socket(other.m_socket), m_address(other.m_address)
{
    // Without this, both destructors would close the same descriptor.
    other.m_socket = -1;
}

Socket& Socket::operator=(Socket&& other) noexcept
{
    if (this != &other) {
        if (IsSocketValid())
            SocketClose();
        m_socket = std::exchange(other.m_socket, -1);
        m_address = other.m_address;
    }
    return *this;
}

Socket::~Socket()
{
    // A SocketClient has already set the descriptor to -1 by now, so this closes nothing a second
    // time.
    if (IsSocketValid())
        SocketClose();
}

bool Socket::CreateSocket()
{
    const int descriptor = SocketInterface::socket_create(AF_INET, SOCK_STREAM, 0);
    if (descriptor == -1)
        return false;
    m_socket = descriptor;
    clearAddress();
    return true;
}

void Socket::SocketClose()
{
    if (!IsSocketValid() || IsSockError())
        return;
    SocketInterface::socket_close(m_socket);
    m_socket = -1;
    m_address = {};
}

void Socket::clearAddress()
{
    m_address = {};
    m_address.sin_family = AF_INET;
}

std::string Socket::GetIp() const
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &m_address.sin_addr, text, sizeof text);
    return text;
}

bool Socket::SetLinger(unsigned seconds)
{
    // Zero seconds switches lingering off, which is not the same as lingering for zero seconds:
    // that would drop unsent data and reset the connection on close.
    const linger value{seconds != 0 ? 1 : 0, static_cast<int>(seconds)};
    return SocketInterface::socket_setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &value, sizeof value);
}

bool Socket::SetNonBlocking(bool on)
{
    return SocketInterface::setsocketnonblocking(m_socket, on);
}

bool Socket::SetNonDelay(bool on)
{
    // On means that small writes go out at once instead of being gathered by Nagle's algorithm.
    return setIntOption(IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0);
}

bool Socket::IsSockError() const
{
    // A pending error such as ECONNRESET is a positive number and does not count here, so
    // SocketClose still closes such a descriptor.
    return GetSockError() == -1;
}

int Socket::GetSockError() const
{
    int pending = 0;
    socklen_t size = sizeof pending;
    if (!SocketInterface::socket_getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &pending, &size))
        return -1;
    return pending;
}

int Socket::intOption(int level, int name) const
{
    int value = 0;
    socklen_t size = sizeof value;
    // A failed query gives 0, so the buffer size getters report failure as a size of 0.
    return SocketInterface::socket_getsockopt(m_socket, level, name, &value, &size) ? value : 0;
}

bool Socket::setIntOption(int level, int name, int value)
{
    return SocketInterface::socket_setsockopt(m_socket, level, name, &value, sizeof value);
}

int Socket::GetReceiveBufferSize() const
{
    return intOption(SOL_SOCKET, SO_RCVBUF);
}

bool Socket::SetReceiveBufferSize(int size)
{
    return setIntOption(SOL_SOCKET, SO_RCVBUF, size);
}

int Socket::GetSendBufferSize() const
{
    return intOption(SOL_SOCKET, SO_SNDBUF);
}

bool Socket::SetSendBufferSize(int size)
{
    return setIntOption(SOL_SOCKET, SO_SNDBUF, size);
}

int Socket::Send(const void* buf, int len, int flags)
{
    return SocketInterface::socket_send(m_socket, buf, len, flags);
}

int Socket::Receive(void* buf, int len, int flags)
{
    return SocketInterface::socket_recv(m_socket, buf, len, flags);
}

int Socket::Available() const
{
    return SocketInterface::socket_available(m_socket);
}

} // namespace zelt
