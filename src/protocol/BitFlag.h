#pragma once

#include "protocol/Wire.h"

namespace zelt {

/// Says which of a packet's optional fields follow: bit n for the field numbered n.
template <class Word>
class BitFlag {
public:
    static constexpr int BITS = 8 * sizeof(Word);

    BitFlag() = default;
    explicit BitFlag(Word word) : m_word(word) {}

    void CleanUp() { m_word = 0; }
    Word word() const { return m_word; }

    /// False for a bit beyond the word.
    bool isSetBit(int bit) const { return bit >= 0 && bit < BITS && (m_word >> bit & 1); }

    /// For the end that sends masked packets.
    void setBit(int bit, bool on = true)
    {
        if (bit < 0 || bit >= BITS)
            return;
        const Word mask = Word{1} << bit;
        m_word = on ? (m_word | mask) : (m_word & ~mask);
    }

    /// Moves `fields` only when `bit` is set.
    template <class... Fields>
    void optional(Wire& wire, int bit, Fields&... fields) const
    {
        if (isSetBit(bit))
            wire(fields...);
    }

    void fields(Wire& wire) { wire(m_word); }

    bool operator==(const BitFlag&) const = default;

private:
    Word m_word = 0;
};

using BitFlag16 = BitFlag<uint16_t>;
using BitFlag32 = BitFlag<uint32_t>;

/// Sixty-four presence bits. On the wire the word of bits 32-63 comes first, then that of bits 0-31.
class BitFlag64 : public BitFlag<uint64_t> {
public:
    using BitFlag::BitFlag;

    void fields(Wire& wire)
    {
        auto high = static_cast<uint32_t>(word() >> 32);
        auto low = static_cast<uint32_t>(word());
        wire(high, low);
        *this = BitFlag64(uint64_t{high} << 32 | low);
    }
};

} // namespace zelt
