#pragma once

#include <cstdint>
#include <string_view>

namespace zelt {

/// Reads texts from tables, settings and the player as numbers the way the game always has: leading white space
/// and a sign, then the digits up to the first other character; a text without digits is 0. None of them depends
/// on the process's locale.

/// A decimal integer, held to the range of int.
int32_t parseInt(std::string_view text);
/// An unsigned decimal integer, held to 0 ... 4294967295; a minus sign wraps as the C library does.
uint32_t parseUInt(std::string_view text);
/// A decimal floating-point number, with "." as the decimal point.
float parseFloat(std::string_view text);

} // namespace zelt
