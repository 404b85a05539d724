#pragma once

#include <string>
#include <string_view>

namespace zelt {

/// Stands for a byte that belongs to no UTF-8 sequence, or a value that is no Unicode scalar.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Decodes the UTF-8 sequence at the front of `text` and removes it; an invalid byte is removed alone and decodes
/// as U+FFFD. `text` must not be empty.
char32_t decodeUtf8(std::string_view& text);
/// Appends the UTF-8 form of `code`; a value that is no scalar is written as U+FFFD.
void encodeUtf8(char32_t code, std::string& out);

std::u32string utf8ToUtf32(std::string_view text);
std::string utf32ToUtf8(std::u32string_view text);

} // namespace zelt
