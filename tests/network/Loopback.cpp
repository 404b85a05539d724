/*
 * Sets up a real TCP connection within one thread for the network tests. Loopback listens,
 * connects and accepts in that order, which works because the system completes a connection from
 * the backlog before accept is called. sendAll and takeFrom then loop over partial transfers on
 * the blocking end.
 */
#include "Loopback.h"

#include "protocol/SocketInterface.h"

#include <gtest/gtest.h>

namespace zelt::test {

Listener::Listener()
{
    EXPECT_TRUE(m_server.Create("127.0.0.1", 0));
    EXPECT_TRUE(m_server.Bind());
    EXPECT_TRUE(m_server.Listen(8));
}

Socket Listener::accept()
{
    Socket accepted;
    EXPECT_TRUE(m_server.Accept(accepted));
    return accepted;
}

// The server end has no descriptor until accept supplies one. The client turns non-blocking only
// after Connect, which can thus wait for its result.
Loopback::Loopback() : server(-1)
{
    EXPECT_TRUE(client.Create("127.0.0.1", static_cast<unsigned>(listener.port())));
    EXPECT_TRUE(client.Connect());
    EXPECT_TRUE(client.SetNonBlocking(true));
    server = listener.accept();
}

void Loopback::serve(const std::vector<uint8_t>& bytes)
{
    sendAll(server, bytes);
}

std::vector<uint8_t> Loopback::take(size_t n)
{
    return takeFrom(server, n);
}

void sendAll(Socket& socket, const std::vector<uint8_t>& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const int n = socket.Send(bytes.data() + sent, static_cast<int>(bytes.size() - sent), MSG_NOSIGNAL);
        ASSERT_GT(n, 0);
        sent += static_cast<size_t>(n);
    }
}

std::vector<uint8_t> takeFrom(Socket& socket, size_t n)
{
    std::vector<uint8_t> bytes(n);
    size_t received = 0;
    while (received < n) {
        const int got = socket.Receive(bytes.data() + received, static_cast<int>(n - received), 0);
        EXPECT_GT(got, 0);
        // Without this a closed connection would keep the loop running forever.
        if (got <= 0)
            break;
        received += static_cast<size_t>(got);
    }
    return bytes;
}

void Loopback::waitReadable()
{
    pollfd entry{client.GetSocket(), POLLIN, 0};
    ASSERT_EQ(SocketInterface::socket_poll(&entry, 1, -1), 1);
}

std::vector<uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

} // namespace zelt::test
