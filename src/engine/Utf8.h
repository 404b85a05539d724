#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelt::utf8 {

/// Shown wherever the text holds bytes that are not UTF-8.
inline constexpr char32_t replacement = 0xFFFD;

/// The code points of `text`; each malformed, overlong or surrogate sequence becomes one `replacement`.
std::vector<char32_t> decode(std::string_view text);

void append(std::string& out, char32_t codePoint);
std::string encode(const std::vector<char32_t>& codePoints);

/// The number of characters, counted as `decode` counts them.
std::size_t length(std::string_view text);

/// The longest prefix of `text` that holds at most `count` characters and ends on a character boundary.
std::string_view prefix(std::string_view text, std::size_t count);

/// `text` without its last character (nothing for an empty text).
std::string_view dropLast(std::string_view text);

} // namespace zelt::utf8
