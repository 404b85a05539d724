/*
 * Checks the socket classes and the thin SocketInterface calls against the real system, without
 * streams or packets on top. Tests that need a connected pair take it from Loopback, whose client
 * end does not block, so they wait for readability before reading. Failures are checked by the
 * error name from GetSocketErrorDescription as well as by the return value.
 */
#include "Loopback.h"

#include "protocol/SocketInterface.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

namespace zelt {
namespace {

TEST(Socket, ConnectToAPortWithoutListenerIsRefused)
{
    int port = 0;
    {
        test::Listener closed; // Learns a free port, then frees it.
        port = closed.port();
    }
    SocketClient client;
    ASSERT_TRUE(client.Create("127.0.0.1", static_cast<unsigned>(port)));
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(GetSocketErrorDescription(), "ECONNREFUSED");
}

TEST(Socket, ReceiveWithNothingWaitingWouldBlockAndNamesNoError)
{
    test::Loopback loop;
    SocketClient refused;
    ASSERT_TRUE(refused.Create("127.0.0.1", 1));
    // Run only to leave an error name behind; its result does not matter. The receive below must
    // not replace that name, since having nothing to read is not an error.
    refused.Connect();
    const std::string before = GetSocketErrorDescription();

    char byte = 0;
    EXPECT_EQ(loop.client.Receive(&byte, 1, 0), SocketInterface::WOULD_BLOCK);
    EXPECT_EQ(GetSocketErrorDescription(), before);
}

TEST(Socket, HostTextIsCutAndCloseForgetsEverything)
{
    SocketClient client;
    ASSERT_TRUE(client.Create("123456789012345678901234567890", 8000));
    // The 30 characters given are cut to 23.
    EXPECT_EQ(client.GetHost(), "12345678901234567890123");
    client.Close();
    EXPECT_FALSE(client.IsSocketValid());
    EXPECT_EQ(client.GetHost(), "");
    EXPECT_EQ(client.GetHostPort(), 0u);
    client.Close(); // Without a descriptor it only clears the record again.
    EXPECT_FALSE(client.IsSocketValid());
}

TEST(Socket, BytesCrossAConnectionBothWays)
{
    test::Loopback loop;
    loop.serve(test::bytesOf("ping"));
    // The client would otherwise be asked before the bytes have arrived, and answer that it would
    // block.
    loop.waitReadable();
    EXPECT_EQ(loop.client.Available(), 4);
    char text[4];
    EXPECT_EQ(loop.client.Receive(text, 4, 0), 4);
    // The array has no terminating zero, so the length is passed along.
    EXPECT_EQ(std::string(text, 4), "ping");
    EXPECT_EQ(loop.client.Send("pong", 4, MSG_NOSIGNAL), 4);
    EXPECT_EQ(loop.take(4), test::bytesOf("pong"));
}

TEST(Socket, ADatagramCrossesBetweenTwoAddresses)
{
    using namespace SocketInterface;
    const int receiver = socket_create(AF_INET, SOCK_DGRAM, 0);
    const int sender = socket_create(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(receiver, 0);
    ASSERT_GE(sender, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero, so the system picks one; getsockname below writes it back into
    // `address` for the sender to use.
    ASSERT_TRUE(socket_bind(receiver, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length), 0);

    EXPECT_EQ(socket_sendto(sender, "ping", 4, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address), 4);
    // Zeroed and longer than the message, so the 4 bytes received end in a zero for the string
    // comparison.
    char received[8] = {};
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    EXPECT_EQ(socket_recvfrom(receiver, received, sizeof received, 0, reinterpret_cast<sockaddr*>(&from), &fromLength),
              4);
    EXPECT_STREQ(received, "ping");
    // Only the address is compared: the sender was never bound, so its port is the system's
    // choice.
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(socket_sendto(-1, "x", 1, 0, nullptr, 0), -1);
    EXPECT_EQ(GetSocketErrorDescription(), "EBADF");
    socket_close(receiver);
    socket_close(sender);
}

} // namespace
} // namespace zelt
