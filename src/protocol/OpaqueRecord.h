#pragma once

#include "protocol/Wire.h"

#include <algorithm>

namespace zelt {

/// A record of the servers' and the management tool's own, moved byte for byte: the client never looks inside.
/// Cleaned, it is zeros but for Marked bytes of 0xFF from MarkedAt (an empty identifier, or a -1).
template <size_t Size, size_t MarkedAt = 0, size_t Marked = 0>
struct OpaqueRecord {
    static_assert(MarkedAt + Marked <= Size);

    std::array<uint8_t, Size> m_bytes = [] {
        std::array<uint8_t, Size> bytes{};
        std::fill_n(bytes.begin() + MarkedAt, Marked, uint8_t{0xFF});
        return bytes;
    }();

    void fields(Wire& wire) { wire(m_bytes); }
    bool operator==(const OpaqueRecord&) const = default;
};

} // namespace zelt
