#include "protocol/InputStream.h"

#include "protocol/Socket.h"
#include "protocol/SocketInterface.h"

namespace zelt {

bool InputStream::Peek(void* dst, int n) const
{
    if (!dst || n < 1 || n > Length())
        return false;
    copyOut(0, static_cast<uint8_t*>(dst), n);
    return true;
}

int InputStream::Read(void* dst, int n)
{
    if (!Peek(dst, n))
        return 0;
    consume(n);
    return n;
}

bool InputStream::Skip(int n)
{
    if (n < 1 || n > Length())
        return false;
    consume(n);
    return true;
}

std::span<const uint8_t> InputStream::View(int offset, int n, std::vector<uint8_t>& scratch) const
{
    if (offset < 0 || n < 0 || int64_t{offset} + n > Length())
        return {};
    const int start = (GetHead() + offset) % Capacity();
    if (start + n <= Capacity())
        return {data() + start, static_cast<size_t>(n)};
    scratch.resize(static_cast<size_t>(n));
    copyOut(offset, scratch.data(), n);
    return scratch;
}

int InputStream::Reveive(Socket& socket)
{
    int total = 0;
    for (;;) {
        // The free stretch that starts at the write position and ends at the buffer's end or before the read
        // position, whichever comes first.
        const int head = GetHead();
        const int tail = GetTail();
        const int stretch = tail < head ? head - tail - 1 : Capacity() - tail - (head == 0 ? 1 : 0);
        if (stretch == 0) {
            const int grown = growForWaiting(socket);
            if (grown <= 0)
                return grown < 0 ? grown : total;
            continue;
        }
        const int received = socket.Receive(data() + tail, stretch, 0);
        if (received == SocketInterface::WOULD_BLOCK)
            return total;
        if (received == 0)
            return RECEIVE_CLOSED;
        if (received < 0)
            return RECEIVE_FAILED;
        produced(received);
        total += received;
        if (received < stretch)
            return total;
    }
}

// The buffer is full: makes room for what still waits, or gives up when that would pass the maximum.
// Answers 1 after growing, 0 when nothing waits or memory ran out, or the overflow result.
int InputStream::growForWaiting(Socket& socket)
{
    const int waiting = socket.Available();
    if (waiting <= 0)
        return 0;
    if (int64_t{Capacity()} + waiting + 1 > Maximum()) {
        Initsize();
        ClearSocketErrorCode();
        return RECEIVE_OVERFLOW;
    }
    return Resize(waiting + 1) ? 1 : 0;
}

} // namespace zelt
