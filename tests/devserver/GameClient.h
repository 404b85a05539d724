#pragma once

#include "protocol/Packet.h"
#include "protocol/PacketDecoder.h"
#include "protocol/PacketFactory.h"
#include "protocol/Socket.h"
#include "protocol/SocketStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>

namespace zelt::devserver {

/// A client of the game port that speaks the protocol as the game does, for driving the server from a test.
class GameClient {
public:
    explicit GameClient(int port);

    bool connected() const { return m_socket.IsSocketValid(); }
    void send(Packet& packet);
    /// Writes bytes as they are, whatever they frame.
    void sendRaw(std::span<const uint8_t> bytes);

    /// The id of the next packet the server sends; -1 when the connection ended or nothing came in time.
    int16_t nextId();
    /// Takes the next packet, which the test expects to be a `P`; nothing, and a failed test, when it is not.
    template <class P>
    std::optional<P> take()
    {
        if (nextId() != P::ID) {
            ADD_FAILURE() << "expected packet " << P::ID << ", got " << nextId();
            return std::nullopt;
        }
        P copy = static_cast<P&>(*m_next);
        m_factories.RemovePacket(std::move(m_next));
        return copy;
    }
    /// Whether the server closed the connection, with nothing more sent.
    bool closedByServer();

private:
    bool receive();

    Socket m_socket;
    SocketStream m_stream;
    PacketFactoryManager m_factories;
    std::unique_ptr<PacketDecoder> m_decoder;
    std::unique_ptr<Packet> m_next;
    bool m_ended = false;
};

} // namespace zelt::devserver
