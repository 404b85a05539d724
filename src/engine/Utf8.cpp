/*
 * Converts between UTF-8 bytes and code points, and cuts text at character boundaries. `decode`,
 * `length`, `prefix` and `dropLast` all step through the bytes with `next`, so they agree on what
 * counts as one character, broken bytes included.
 */
#include "engine/Utf8.h"

namespace zelt::utf8 {
namespace {

/// Reads one character at `pos`, moves `pos` past it, and returns it or `replacement`.
char32_t next(std::string_view text, std::size_t& pos)
{
    // Through unsigned char, since a plain char may be negative for bytes from 0x80 up and would
    // spoil the comparisons.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form. C0 80
    // decodes to 0, which is under 0x80, and so becomes a replacement.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, least = 0x10000;
    } else {
        // A stray continuation byte or an impossible lead is passed over alone, which keeps every
        // caller's loop moving forward.
        ++pos;
        return replacement;
    }
    std::size_t i = pos + 1;
    for (std::size_t k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
            pos = i; // the broken sequence is one mark; the byte that broke it starts the next character
            return replacement;
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and then
        // 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return replacement;
    return value;
}

} // namespace

std::vector<char32_t> decode(std::string_view text)
{
    std::vector<char32_t> out;
    // A character takes at least one byte, so this is enough for any text.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        out.push_back(next(text, pos));
    return out;
}

void append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The reverse of `next`: 0x20AC gives E2, then 82, then AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode(const std::vector<char32_t>& codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints)
        append(out, c);
    return out;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        next(text, pos);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t k = 0; k < count && pos < text.size(); ++k)
        next(text, pos);
    // The result is a view into the caller's bytes. Two characters of "a" followed by E2 82 AC and
    // "b" end at byte 4.
    return text.substr(0, pos);
}

std::string_view dropLast(std::string_view text)
{
    std::size_t pos = 0;
    std::size_t last = 0;
    while (pos < text.size()) {
        // Characters are found from the front, so `last` holds the start of the latest one when
        // the text runs out.
        last = pos;
        next(text, pos);
    }
    return text.substr(0, last);
}

} // namespace zelt::utf8
