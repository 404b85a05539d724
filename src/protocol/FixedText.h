#pragma once

#include "protocol/Wire.h"

#include <algorithm>
#include <string_view>

namespace zelt {

/// A text in a field of Size bytes that always travels whole, zeros after the text. A received one need not hold a
/// terminator: the text then ends with the field.
template <size_t Size>
class FixedText {
public:
    FixedText() = default;
    FixedText(std::string_view text) { set(text); }

    /// Keeps at most Size - 1 characters, so that the field stays terminated.
    void set(std::string_view text) { put(text, Size - 1); }

    /// Keeps up to Size characters: a text as long as the field fills it without a terminator.
    void setWhole(std::string_view text) { put(text, Size); }

    std::string_view view() const
    {
        return {m_bytes.data(), static_cast<size_t>(std::ranges::find(m_bytes, '\0') - m_bytes.begin())};
    }
    const std::array<char, Size>& bytes() const { return m_bytes; }

    void fields(Wire& wire) { wire.bytes(m_bytes.data(), Size); }

    bool operator==(const FixedText&) const = default;

private:
    void put(std::string_view text, size_t most)
    {
        m_bytes.fill('\0');
        std::copy_n(text.begin(), std::min(text.size(), most), m_bytes.begin());
    }

    std::array<char, Size> m_bytes{};
};

} // namespace zelt
