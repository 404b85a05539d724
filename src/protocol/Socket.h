#pragma once

#include <netinet/in.h>

#include <string>

namespace zelt {

/// One IPv4 TCP descriptor and its address record. Failures are results; nothing throws.
class Socket {
public:
    Socket() = default;
    /// Takes over an open descriptor.
    explicit Socket(int descriptor) : m_socket(descriptor) {}
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    virtual ~Socket();

    /// A fresh descriptor; one already held is not closed.
    bool CreateSocket();
    /// Closes the descriptor unless its error state can no longer be read (it is then most likely gone already).
    void SocketClose();

    int GetSocket() const { return m_socket; }
    void SetSocket(int descriptor) { m_socket = descriptor; }
    const sockaddr_in& GetSocketAddr() const { return m_address; }
    void SetSocketAddr(const sockaddr_in& address) { m_address = address; }
    bool IsSocketValid() const { return m_socket != -1; }
    std::string GetIp() const;

    bool SetLinger(unsigned seconds);
    bool SetNonBlocking(bool on);
    bool SetNonDelay(bool on);
    /// True when the pending error cannot be read; reading it clears it.
    bool IsSockError() const;
    /// The pending error, or -1 when it cannot be read.
    int GetSockError() const;
    int GetReceiveBufferSize() const;
    bool SetReceiveBufferSize(int size);
    int GetSendBufferSize() const;
    bool SetSendBufferSize(int size);

    virtual int Send(const void* buf, int len, int flags);
    virtual int Receive(void* buf, int len, int flags);
    virtual int Available() const;

protected:
    void clearAddress();
    sockaddr_in& address() { return m_address; }

private:
    int intOption(int level, int name) const;
    bool setIntOption(int level, int name, int value);

    int m_socket = -1;
    sockaddr_in m_address{};
};

} // namespace zelt
