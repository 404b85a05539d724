#pragma once

#include "protocol/RingBuffer.h"

namespace zelt {

class Packet;
class Socket;

/// Framed packets, waiting until the socket takes them. Writing grows it as needed, also past its maximum; the next
/// `Flush` then drops everything pending and fails, which ends the connection.
class OutputStream : public RingBuffer {
public:
    /// The size `Initsize` goes back to, whatever `Init` was given.
    static constexpr int RESET_LENGTH = 0x100000;

    /// `Flush` results; any negative one ends the connection.
    static constexpr int FLUSH_OVERFLOW = -1;
    static constexpr int FLUSH_FAILED = -2;

    /// Appends `n` bytes, answering `n`; 0 for nothing to write or when the buffer cannot grow.
    int Write(const void* src, int n);
    /// Appends one whole frame, header and body, or nothing at all. Answers the frame's size, or 0 when the packet
    /// could not be written or the buffer cannot grow. `body` is scratch space kept between calls.
    int WritePacket(Packet& packet, std::vector<uint8_t>& body);
    /// Sends what the socket takes without blocking: the bytes sent, or a negative result.
    int Flush(Socket& socket);

    /// It grew past its maximum: the next `Flush` fails.
    bool Overflowed() const { return Capacity() > Maximum(); }

    /// Drops everything and goes back to `RESET_LENGTH` zeroed bytes.
    void Initsize() { reset(RESET_LENGTH); }

private:
    bool reserve(int64_t n);
};

} // namespace zelt
