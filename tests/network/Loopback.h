#pragma once

#include "protocol/SocketClient.h"
#include "protocol/SocketServer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelt::test {

/// A listening socket on the loopback address, on a port the system picked.
class Listener {
public:
    Listener();
    int port() const { return m_server.GetPort(); }
    /// Waits for the next client.
    Socket accept();

private:
    SocketServer m_server;
};

/// Both ends of one loopback connection: the client end is non-blocking, as the game uses it; the server end blocks.
struct Loopback {
    Loopback();

    /// Writes all of `bytes` from the server end.
    void serve(const std::vector<uint8_t>& bytes);
    /// Reads exactly `n` bytes at the server end.
    std::vector<uint8_t> take(size_t n);
    /// Blocks until the client end has something to read.
    void waitReadable();

    Listener listener;
    SocketClient client;
    Socket server;
};

std::vector<uint8_t> bytesOf(const std::string& text);

/// Writes all of `bytes` to a blocking socket.
void sendAll(Socket& socket, const std::vector<uint8_t>& bytes);
/// Reads exactly `n` bytes from a blocking socket.
std::vector<uint8_t> takeFrom(Socket& socket, size_t n);

} // namespace zelt::test
