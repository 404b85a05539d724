#pragma once

#include "protocol/Wire.h"

namespace zelt {

/// The identifier of a player, hero or item. It travels as its 64-bit value, least significant byte first.
class X_GUID {
public:
    static constexpr uint64_t EMPTY = ~uint64_t{0};

    X_GUID() = default;
    explicit X_GUID(uint64_t value) : m_value(value) {}
    X_GUID(uint32_t high, uint32_t low) : m_value(uint64_t{high} << 32 | low) {}

    void CleanUp() { m_value = EMPTY; }
    uint64_t GetValue() const { return m_value; }
    uint32_t high() const { return static_cast<uint32_t>(m_value >> 32); }
    uint32_t low() const { return static_cast<uint32_t>(m_value); }

    /// False for the empty identifier and for zero.
    bool IsValid() const { return m_value != EMPTY && m_value != 0; }

    bool operator==(const X_GUID&) const = default;

    void fields(Wire& wire) { wire(m_value); }

private:
    uint64_t m_value = EMPTY;
};

} // namespace zelt
