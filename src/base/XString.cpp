/*
 * Holds a text as wide characters, one UTF-32 unit each, and makes its UTF-8 and UTF-32 forms on
 * demand. toMultiByte and toUTF32 build their form once and keep it in m_multiByte or m_utf32; the
 * assignments and += call changed to drop both, and a new method that alters m_text must do so
 * too. The two static converters between UTF-16 and UTF-32 use none of this and work through the
 * caller's pointers.
 */
#include "base/XString.h"

#include "base/Utf8.h"

namespace zelt {

// The casts between wchar_t and char32_t below rely on this; where wchar_t has 16 bits, the build
// stops here.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters hold UTF-32 units");

xString::xString(const char* utf8)
{
    // Null leaves the text empty, and bytes that are not valid UTF-8 come in as U+FFFD.
    if (utf8 != nullptr)
        for (const char32_t code : utf8ToUtf32(utf8))
            m_text += static_cast<wchar_t>(code);
}

xString::xString(const char32_t* utf32)
{
    if (utf32 == nullptr)
        return;
    for (; *utf32 != 0; ++utf32)
        m_text += static_cast<wchar_t>(*utf32);
}

xString& xString::operator=(const xString& other)
{
    // Assigning a text to itself skips changed, so pointers already handed out stay good.
    if (this != &other) {
        changed();
        m_text = other.m_text;
    }
    return *this;
}

xString& xString::operator=(xString&& other) noexcept
{
    changed();
    m_text = std::move(other.m_text);
    return *this;
}

xString& xString::operator+=(const xString& other)
{
    changed();
    m_text += other.m_text;
    return *this;
}

xString xString::substr(std::size_t position, std::size_t count) const
{
    return xString(m_text.substr(position, count));
}

// The pointer leads into the cached form, so it holds until the text is next changed or destroyed;
// copy the characters to keep them longer.
const char* xString::toMultiByte() const
{
    if (!m_multiByte) {
        std::string out;
        for (const wchar_t c : m_text)
            encodeUtf8(static_cast<char32_t>(c), out);
        m_multiByte = std::move(out);
    }
    return m_multiByte->c_str();
}

// The same cache rule as for toMultiByte applies to this pointer.
const char32_t* xString::toUTF32() const
{
    if (!m_utf32) {
        std::u32string out;
        for (const wchar_t c : m_text)
            out += static_cast<char32_t>(c);
        m_utf32 = std::move(out);
    }
    return m_utf32->c_str();
}

void xString::changed()
{
    m_multiByte.reset();
    m_utf32.reset();
}

// Both pointers move as units are converted. On false, `source` stands at the unit that could not
// be converted and `target` just past the last one written, so the work done up to there can be
// used.
bool xString::ConvertUTF16toUTF32(const char16_t*& source, const char16_t* sourceEnd, char32_t*& target,
                                  char32_t* targetEnd)
{
    while (source < sourceEnd) {
        const char32_t unit = *source;
        char32_t code = unit;
        std::ptrdiff_t units = 1;
        // A low surrogate is valid only as the second half of a pair, and the branch below takes
        // both halves at once.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (source + 1 >= sourceEnd || source[1] < 0xDC00 || source[1] > 0xDFFF)
                return false;
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((unit - 0xD800) << 10U) + (char32_t{source[1]} - 0xDC00);
            units = 2;
        }
        // Tested before `source` moves, so a full target leaves a pair wholly unread.
        if (target >= targetEnd)
            return false;
        *target++ = code;
        source += units;
    }
    return true;
}

// Reports through the pointers as ConvertUTF16toUTF32 does; false means a surrogate value in the
// input or a full target.
bool xString::ConvertUTF32toUTF16(const char32_t*& source, const char32_t* sourceEnd, char16_t*& target,
                                  char16_t* targetEnd)
{
    for (; source < sourceEnd; ++source) {
        const char32_t code = *source;
        if (code < 0x10000) {
            if ((code >= 0xD800 && code <= 0xDFFF) || target >= targetEnd)
                return false;
            *target++ = static_cast<char16_t>(code);
        } else if (code <= 0x10FFFF) {
            // Both halves must fit, or neither is written: 0x1F600 less 0x10000 is 0xF600, which
            // splits into D83D and DE00.
            if (targetEnd - target < 2)
                return false;
            *target++ = static_cast<char16_t>(((code - 0x10000) >> 10U) + 0xD800);
            *target++ = static_cast<char16_t>(((code - 0x10000) & 0x3FFU) + 0xDC00);
        }
    }
    return true;
}

} // namespace zelt
