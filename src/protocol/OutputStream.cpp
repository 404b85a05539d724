/*
 * Frames packets into a ring buffer and drains it to the socket. Both writing paths reserve room
 * before appending, so a failed reservation adds nothing. `Flush` consumes only what the socket
 * took, so a partial send resumes at the next unsent byte.
 */
#include "protocol/OutputStream.h"

#include "protocol/Packet.h"
#include "protocol/PacketHeader.h"
#include "protocol/Socket.h"
#include "protocol/SocketInterface.h"

#include <sys/socket.h>

namespace zelt {

bool OutputStream::reserve(int64_t n)
{
    if (n <= FreeSpace())
        return true;
    return n <= INT32_MAX && Resize(static_cast<int>(n - FreeSpace()));
}

int OutputStream::Write(const void* src, int n)
{
    if (!src || n < 1 || !reserve(n))
        return 0;
    append(static_cast<const uint8_t*>(src), n);
    return n;
}

int OutputStream::WritePacket(Packet& packet, std::vector<uint8_t>& body)
{
    body.clear();
    Wire wire = Wire::writing(body);
    // The bound keeps header plus body within an int, the type of the frame size.
    if (!packet.Fill(wire) || body.size() > size_t{INT32_MAX} - PacketHeader::SIZE)
        return 0;
    const PacketHeader header{packet.GetPacketID(), 0, static_cast<uint32_t>(body.size())};
    const auto frame = static_cast<int>(header.frameSize());
    // Reserves for both parts at once: a header left without its body would make the receiver
    // misread every later frame.
    if (!reserve(frame))
        return 0;
    uint8_t bytes[PacketHeader::SIZE];
    header.encode(bytes);
    append(bytes, PacketHeader::SIZE);
    append(body.data(), static_cast<int>(body.size()));
    return frame;
}

int OutputStream::Flush(Socket& socket)
{
    if (Overflowed()) {
        Initsize();
        return FLUSH_OVERFLOW;
    }
    int total = 0;
    while (Length() > 0) {
        const int head = GetHead();
        // Pending bytes that wrap go out in two sends: with capacity 100, head 90 and tail 20,
        // first 10 bytes, then 20.
        const int stretch = (head < GetTail() ? GetTail() : Capacity()) - head;
        const int sent = socket.Send(data() + head, stretch, MSG_NOSIGNAL);
        if (sent == SocketInterface::WOULD_BLOCK || sent == 0)
            return total;
        if (sent < 0)
            return FLUSH_FAILED;
        consume(sent);
        total += sent;
    }
    emptied();
    return total;
}

} // namespace zelt
