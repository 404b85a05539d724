#pragma once

#include "protocol/InputStream.h"
#include "protocol/OutputStream.h"

#include <memory>

namespace zelt {

/// The two ring buffers of one connection and the socket they move bytes through.
class SocketStream {
public:
    /// False for a missing socket, a size below 1 or a maximum below its initial size. The socket is not owned.
    bool Init(Socket* socket, int inInitial, int inMaximum, int outInitial, int outMaximum);

    /// Receives what waits: the bytes received, or a negative result that ends the connection.
    int Reveive();
    /// Sends what the socket takes: the bytes sent, or a negative result that ends the connection.
    int Send();
    /// Frames one packet into the output, whole or not at all: the frame's size, or 0.
    int WritePacket(Packet& packet);

    void CleanUp();
    InputStream* GetInputStream() { return m_input.get(); }
    OutputStream* GetOutputStream() { return m_output.get(); }

private:
    Socket* m_socket = nullptr;
    std::unique_ptr<InputStream> m_input;
    std::unique_ptr<OutputStream> m_output;
    /// A sent body is serialised here first, so that a packet that fails leaves nothing behind.
    std::vector<uint8_t> m_body;
};

} // namespace zelt
