#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zelt {

/// A text held as wide characters, which hands out its UTF-8 and UTF-32 forms on demand and keeps each until the
/// text changes. Wide characters are UTF-32 units here. A null pointer given for any form is the empty text.
class xString {
public:
    xString() = default;
    xString(const xString& other) : m_text(other.m_text) {}
    xString(xString&& other) noexcept : m_text(std::move(other.m_text)) {}
    xString(const char* utf8);
    xString(const wchar_t* wide) : m_text(wide ? wide : L"") {}
    xString(const char32_t* utf32);
    explicit xString(std::wstring text) : m_text(std::move(text)) {}

    xString& operator=(const xString& other);
    xString& operator=(xString&& other) noexcept;
    xString& operator=(const char* utf8) { return *this = xString(utf8); }
    xString& operator=(const wchar_t* wide) { return *this = xString(wide); }
    xString& operator=(const char32_t* utf32) { return *this = xString(utf32); }

    xString& operator+=(const xString& other);
    xString& operator+=(const char* utf8) { return *this += xString(utf8); }
    xString& operator+=(const wchar_t* wide) { return *this += xString(wide); }
    xString& operator+=(const char32_t* utf32) { return *this += xString(utf32); }

    const wchar_t* c_str() const { return m_text.c_str(); }
    const std::wstring& text() const { return m_text; }
    std::size_t size() const { return m_text.size(); }
    std::size_t length() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    xString substr(std::size_t position, std::size_t count = std::wstring::npos) const;
    std::size_t find(const wchar_t* text, std::size_t position = 0) const { return m_text.find(text, position); }

    /// The text as UTF-8; the pointer stays valid until the text changes.
    const char* toMultiByte() const;
    /// The text as terminated UTF-32 units; the pointer stays valid until the text changes.
    const char32_t* toUTF32() const;

    friend bool operator==(const xString& a, const xString& b) { return a.m_text == b.m_text; }
    friend std::strong_ordering operator<=>(const xString& a, const xString& b) { return a.m_text <=> b.m_text; }
    friend xString operator+(const xString& a, const xString& b) { return xString(a.m_text + b.m_text); }

    /// UTF-16 to UTF-32 and back, strictly: a lone surrogate, or a target without room, stops the conversion. Both
    /// positions are left at the first unit not converted and just after the last unit written; true when the
    /// whole source was converted.
    static bool ConvertUTF16toUTF32(const char16_t*& source, const char16_t* sourceEnd, char32_t*& target,
                                    char32_t* targetEnd);
    /// Values above U+10FFFF are skipped.
    static bool ConvertUTF32toUTF16(const char32_t*& source, const char32_t* sourceEnd, char16_t*& target,
                                    char16_t* targetEnd);

private:
    void changed();

    std::wstring m_text;
    mutable std::optional<std::string> m_multiByte;
    mutable std::optional<std::u32string> m_utf32;
};

} // namespace zelt
