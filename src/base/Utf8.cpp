/*
 * Converts between UTF-8 and UTF-32 one code point at a time. decodeUtf8 shortens the caller's
 * view from the front, and utf8ToUtf32 repeats it until the view is empty; encodeUtf8 appends to a
 * string, and utf32ToUtf8 repeats it for each value. Bad input turns into U+FFFD in both
 * directions, so neither reports an error.
 */
#include "base/Utf8.h"

namespace zelt {

char32_t decodeUtf8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes before any test, so each return leaves a shorter view and the loop in
    // utf8ToUtf32 comes to an end.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest value that needs a sequence of this length; a smaller result is an overlong
    // form and is refused.
    char32_t least = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads from 0xF5 up would pass
    // 0x10FFFF, so they fall through to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1, code = lead & 0x1FU, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2, code = lead & 0x0FU, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3, code = lead & 0x07U, least = 0x10000;
    } else {
        return REPLACEMENT_CHARACTER;
    }
    if (text.size() < length)
        return REPLACEMENT_CHARACTER;
    for (std::size_t i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        // A byte that continues nothing ends the attempt with just the lead removed, so the bytes
        // after the lead are decoded afresh.
        if ((next & 0xC0U) != 0x80U)
            return REPLACEMENT_CHARACTER;
        code = (code << 6U) | (next & 0x3FU);
    }
    text.remove_prefix(length);
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return REPLACEMENT_CHARACTER;
    return code;
}

void encodeUtf8(char32_t code, std::string& out)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = REPLACEMENT_CHARACTER;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0U | (code >> 6U));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000) {
        // 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0U | (code >> 12U));
        out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (code >> 18U));
        out += static_cast<char>(0x80U | ((code >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    }
}

std::u32string utf8ToUtf32(std::string_view text)
{
    std::u32string out;
    // Each code point uses up at least one byte, so this is room enough.
    out.reserve(text.size());
    while (!text.empty())
        out += decodeUtf8(text);
    return out;
}

std::string utf32ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t code : text)
        encodeUtf8(code, out);
    return out;
}

} // namespace zelt
