/*
 * Connects to a server on the loopback address and exchanges packets with it from the test's own
 * thread. Outgoing packets are pushed until the stream is empty; incoming bytes are decoded one
 * packet at a time, and the decoded packet is held until a test takes it.
 */
#include "GameClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace zelt::devserver {
namespace {

/// Long enough for a loaded sanitizer build; only reached when the server fails to answer.
constexpr int PATIENCE_MS = 10000;

} // namespace

// A failure does not throw: the socket stays invalid and connected() tells. Non-blocking mode
// comes after connect, which could otherwise return before the connection is made.
GameClient::GameClient(int port)
{
    m_factories.Init();
    m_decoder = std::make_unique<PacketDecoder>(m_factories);
    if (!m_socket.CreateSocket())
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (connect(m_socket.GetSocket(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        m_socket.SocketClose();
        return;
    }
    m_socket.SetNonBlocking(true);
    m_stream.Init(&m_socket, 4096, 1 << 22, 4096, 1 << 20);
}

void GameClient::send(Packet& packet)
{
    // One Send may write only part of the buffer on a non-blocking socket, hence the loop.
    ASSERT_GT(m_stream.WritePacket(packet), 0);
    while (m_stream.GetOutputStream()->Length() > 0)
        ASSERT_GE(m_stream.Send(), 0);
}

void GameClient::sendRaw(std::span<const uint8_t> bytes)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // kills the test process.
    ASSERT_EQ(::send(m_socket.GetSocket(), bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

bool GameClient::receive()
{
    pollfd waited{m_socket.GetSocket(), POLLIN, 0};
    if (poll(&waited, 1, PATIENCE_MS) <= 0)
        return false;
    // Still returns true at the end of the connection, so that nextId decodes what arrived before
    // it.
    if (m_stream.Reveive() < 0)
        m_ended = true;
    return true;
}

// Peeks: the packet stays in m_next, so repeated calls give the same id until take removes it.
int16_t GameClient::nextId()
{
    while (!m_next) {
        auto next = m_decoder->Next(*m_stream.GetInputStream());
        if (next.step == PacketDecoder::Step::Decoded) {
            m_next = std::move(next.packet);
            break;
        }
        if (next.step != PacketDecoder::Step::Waiting) {
            ADD_FAILURE() << "the server sent a frame that does not read";
            return -1;
        }
        if (m_ended || !receive())
            return -1;
    }
    return m_next->GetPacketID();
}

bool GameClient::closedByServer()
{
    if (nextId() != -1) {
        ADD_FAILURE() << "the server sent packet " << nextId() << " instead of closing";
        return false;
    }
    // A -1 also stands for a timeout; only m_ended tells a real close.
    return m_ended;
}

} // namespace zelt::devserver
