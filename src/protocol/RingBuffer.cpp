/*
 * Stores bytes in a circle between m_head and m_tail: append and copyOut split a copy in two where
 * it crosses the end, and Resize lays the content out from zero in a larger buffer. Init must come
 * first, because positions wrap by a modulo of the capacity.
 */
#include "protocol/RingBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zelt {

bool RingBuffer::Init(int initial, int maximum)
{
    if (initial < 1 || maximum < 1)
        return false;
    reset(initial);
    m_maximum = maximum;
    return true;
}

int RingBuffer::Length() const
{
    if (m_head <= m_tail)
        return m_tail - m_head;
    // Capacity 10, head 8 and tail 3 give 10 - 8 + 3 = 5 bytes: slots 8, 9, 0, 1 and 2.
    return Capacity() - m_head + m_tail;
}

bool RingBuffer::Resize(int n)
{
    const int held = Length();
    // Capacity 100 and n 20 give 150, as half the capacity is more than n. Summed in 64 bits so
    // that the limit test sees the true size.
    const int64_t grown = int64_t{Capacity()} + std::max(n, Capacity() / 2);
    if (grown <= held || grown > INT32_MAX)
        return false;
    std::vector<uint8_t> buffer;
    try {
        buffer.resize(static_cast<size_t>(grown));
    } catch (const std::bad_alloc&) {
        return false;
    }
    copyOut(0, buffer.data(), held);
    m_buffer.swap(buffer);
    m_head = 0;
    m_tail = held;
    return true;
}

void RingBuffer::reset(int length)
{
    m_buffer.assign(static_cast<size_t>(length), 0);
    m_head = m_tail = 0;
}

void RingBuffer::copyOut(int offset, uint8_t* dst, int n) const
{
    if (n <= 0)
        return;
    const int start = (m_head + offset) % Capacity();
    const int first = std::min(n, Capacity() - start);
    std::memcpy(dst, m_buffer.data() + start, static_cast<size_t>(first));
    if (first < n)
        std::memcpy(dst + first, m_buffer.data(), static_cast<size_t>(n - first));
}

void RingBuffer::append(const uint8_t* src, int n)
{
    if (n <= 0)
        return;
    const int first = std::min(n, Capacity() - m_tail);
    std::memcpy(m_buffer.data() + m_tail, src, static_cast<size_t>(first));
    if (first < n)
        std::memcpy(m_buffer.data(), src + first, static_cast<size_t>(n - first));
    produced(n);
}

} // namespace zelt
