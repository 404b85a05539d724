#pragma once

#include <cstdint>
#include <vector>

namespace zelt {

/// Growable ring storage shared by the two socket streams. The content runs from the read position to the write
/// position, wrapping at the end; the two meet only when it is empty, so one byte always stays free.
class RingBuffer {
public:
    /// False unless both sizes are at least 1.
    bool Init(int initial, int maximum);

    /// Held bytes.
    int Length() const;
    int Capacity() const { return static_cast<int>(m_buffer.size()); }
    int Maximum() const { return m_maximum; }
    int FreeSpace() const { return Capacity() - Length() - 1; }
    int GetHead() const { return m_head; }
    int GetTail() const { return m_tail; }

    /// Grows by `n`, but at least by half the length, keeping the content in order from the start; false when
    /// memory runs out. The length may end above the maximum: each stream decides what that means.
    bool Resize(int n);
    void CleanUp() { m_head = m_tail = 0; }

protected:
    /// Drops everything and reallocates `length` zeroed bytes.
    void reset(int length);
    /// Copies `n` held bytes from `offset` after the read position.
    void copyOut(int offset, uint8_t* dst, int n) const;
    /// Appends `n` bytes that fit.
    void append(const uint8_t* src, int n);
    void consume(int n) { m_head = (m_head + n) % Capacity(); }
    void produced(int n) { m_tail = (m_tail + n) % Capacity(); }
    void emptied() { m_head = m_tail = 0; }
    uint8_t* data() { return m_buffer.data(); }
    const uint8_t* data() const { return m_buffer.data(); }

private:
    std::vector<uint8_t> m_buffer;
    int m_maximum = 0;
    int m_head = 0;
    int m_tail = 0;
};

} // namespace zelt
