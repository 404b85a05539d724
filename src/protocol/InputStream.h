#pragma once

#include "protocol/RingBuffer.h"

#include <span>

namespace zelt {

class Socket;

/// Received bytes, waiting until the decoder takes whole frames. When full it grows by at least half its size, and
/// gives up, dropping everything, when the bytes waiting on the socket would take it past its maximum.
class InputStream : public RingBuffer {
public:
    /// The size `Initsize` goes back to, whatever `Init` was given.
    static constexpr int RESET_LENGTH = 0x40000;

    /// `Reveive` results; any negative one ends the connection.
    static constexpr int RECEIVE_CLOSED = -1;
    static constexpr int RECEIVE_FAILED = -2;
    static constexpr int RECEIVE_OVERFLOW = -3;

    /// Copies `n` held bytes without consuming them; false when fewer are held.
    bool Peek(void* dst, int n) const;
    /// Copies and consumes `n` bytes, answering `n`; 0 and nothing consumed when fewer are held.
    int Read(void* dst, int n);
    bool Skip(int n);
    /// `n` bytes from `offset` after the read position, in one piece: in place when they do not wrap, else copied
    /// to `scratch`. Empty when fewer are held.
    std::span<const uint8_t> View(int offset, int n, std::vector<uint8_t>& scratch) const;

    /// Receives what is waiting on `socket` without blocking: the bytes received, or a negative result.
    int Reveive(Socket& socket);

    /// Drops everything and goes back to `RESET_LENGTH` zeroed bytes.
    void Initsize() { reset(RESET_LENGTH); }

private:
    int growForWaiting(Socket& socket);
};

} // namespace zelt
