/*
 * Reads numbers from text in two steps: readSign takes white space and a sign off the front, then
 * the digits are read without a sign. The integer readers share readDigits, which stops at a limit
 * each caller picks, while parseFloat leaves the digits to std::from_chars.
 */
#include "base/Numbers.h"

#include <charconv>
#include <limits>

namespace zelt {
namespace {

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Skips white space and reads a sign; true for a minus.
bool readSign(std::string_view& text)
{
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    text.remove_prefix(at);
    return negative;
}

/// The digits at the start of `text`, held to `limit`.
uint64_t readDigits(std::string_view text, uint64_t limit)
{
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Stopping here also keeps the 64-bit value from overflowing: the limits passed in are at
        // most 4294967296, so ten times that plus a digit still fits.
        if (value > limit)
            return limit;
    }
    return value;
}

} // namespace

int32_t parseInt(std::string_view text)
{
    const bool negative = readSign(text);
    // The negative range reaches one further: "-2147483648" needs the magnitude 2147483648, which
    // is negated in 64 bits because it does not fit an int32_t.
    const uint64_t limit = uint64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    const uint64_t magnitude = readDigits(text, limit);
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

uint32_t parseUInt(std::string_view text)
{
    const bool negative = readSign(text);
    constexpr uint64_t largest = std::numeric_limits<uint32_t>::max();
    // One past the largest value marks an overflow: "5000000000" comes back as 4294967296 and is
    // held to 4294967295, while "-1" has magnitude 1 and wraps to 4294967295.
    const uint64_t magnitude = readDigits(text, largest + 1);
    if (magnitude > largest)
        return std::numeric_limits<uint32_t>::max();
    return negative ? 0U - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
}

float parseFloat(std::string_view text)
{
    const bool negative = readSign(text);
    double value = 0;
    // from_chars accepts a minus of its own, so without this test "--5" would be read as 5 instead
    // of 0.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        // from_chars leaves the value untouched when out of range, so the exponent's sign tells
        // the two cases apart: "1e-400" becomes 0 and "1e400" infinity.
        const bool tiny = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        return 0;
    }
    // A double such as 1e39 lies past float's range, where a plain cast is undefined, so it
    // becomes infinity first.
    if (value > std::numeric_limits<float>::max())
        value = std::numeric_limits<double>::infinity();
    return static_cast<float>(negative ? -value : value);
}

} // namespace zelt
