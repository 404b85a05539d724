#pragma once

#include <cstdint>
#include <cstring>

namespace zelt {

/// What precedes every body in both directions: the id, an encrypt flag that is always 0, and the body's length,
/// little-endian and unpadded.
struct PacketHeader {
    static constexpr int SIZE = 7;

    int16_t id = 0;
    uint8_t encryptFlag = 0;
    uint32_t length = 0;

    /// The whole frame, summed wide enough that no length can wrap it.
    uint64_t frameSize() const { return uint64_t{length} + SIZE; }

    void encode(uint8_t (&bytes)[SIZE]) const
    {
        const auto unsignedId = static_cast<uint16_t>(id);
        bytes[0] = static_cast<uint8_t>(unsignedId);
        bytes[1] = static_cast<uint8_t>(unsignedId >> 8);
        bytes[2] = encryptFlag;
        for (int i = 0; i < 4; ++i)
            bytes[3 + i] = static_cast<uint8_t>(length >> (8 * i));
    }

    static PacketHeader decode(const uint8_t (&bytes)[SIZE])
    {
        PacketHeader header;
        header.id = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
        header.encryptFlag = bytes[2];
        for (int i = 0; i < 4; ++i)
            header.length |= uint32_t{bytes[3 + i]} << (8 * i);
        return header;
    }
};

} // namespace zelt
