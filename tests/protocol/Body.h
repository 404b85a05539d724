#pragma once

#include "protocol/Packet.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zelt::test {

/// Spells out a body by hand, field by field, little-endian, to compare with what the packets write.
class Body {
public:
    Body& u8(uint8_t value) { return put(value, 1); }
    Body& i16(int16_t value) { return put(static_cast<uint16_t>(value), 2); }
    Body& i32(int32_t value) { return put(static_cast<uint32_t>(value), 4); }
    Body& i64(uint64_t value) { return put(value, 8); }
    Body& i32s(std::initializer_list<int32_t> values)
    {
        for (int32_t value : values)
            i32(value);
        return *this;
    }
    Body& repeat(uint8_t byte, size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, byte);
        return *this;
    }
    /// A text in a field of `size` bytes, zeros after it.
    Body& text(std::string_view text, size_t size)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return repeat(0, size - text.size());
    }
    Body& emptyGuid() { return repeat(0xFF, 8); }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    size_t size() const { return m_bytes.size(); }

private:
    Body& put(uint64_t value, int size)
    {
        for (int byte = 0; byte < size; ++byte)
            m_bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
        return *this;
    }

    std::vector<uint8_t> m_bytes;
};

/// The body that `packet` writes; empty when it refuses to.
inline std::vector<uint8_t> written(Packet& packet)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    if (!packet.Fill(wire))
        body.clear();
    return body;
}

/// Reads `body` into `packet`: true when every field moved and nothing was left over.
inline bool read(Packet& packet, const std::vector<uint8_t>& body)
{
    Wire wire = Wire::reading(body);
    return packet.Fill(wire) && static_cast<size_t>(packet.GetSize()) == body.size();
}

} // namespace zelt::test
