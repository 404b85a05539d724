#include "base/XStdio.h"

#include "base/Assert.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

namespace zelt {
namespace {

/// Runs a member's body; a failed check inside gives the member's failure value.
template <class Body, class Result>
Result checked(Body body, Result failure)
{
    try {
        return body();
    } catch (const AssertionFailure&) {
        return failure;
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumber(std::string_view text, bool point)
{
    if (text == "-")
        return false;
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return std::all_of(text.begin(), text.end(), [point](char c) { return isDigit(c) || (point && c == '.'); });
}

} // namespace

char* XStdio::Strcpy_s(char* destination, const char* source, int destinationSize)
{
    return checked(
        [&]() -> char* {
            ZELT_CHECK(destination);
            ZELT_CHECK(source);
            ZELT_CHECK(destinationSize >= 0);
            if (destinationSize == 0)
                return destination;
            const std::size_t size = static_cast<std::size_t>(destinationSize);
            const std::size_t length = std::min(std::strlen(source), size - 1);
            // The rest is zeroed too, since fixed-size text fields travel whole.
            std::memcpy(destination, source, length);
            std::memset(destination + length, 0, size - length);
            return destination;
        },
        static_cast<char*>(nullptr));
}

std::string XStdio::Itoa(int value, int radix)
{
    if (radix < 2 || radix > 36)
        return {};
    const bool negative = radix == 10 && value < 0;
    // The magnitude, taken in unsigned arithmetic so that the smallest int has one too.
    uint32_t rest = negative ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    std::string digits;
    do {
        const uint32_t digit = rest % static_cast<uint32_t>(radix);
        digits += static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        rest /= static_cast<uint32_t>(radix);
    } while (rest != 0);
    if (negative)
        digits += '-';
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string XStdio::Uint64toStr(uint64_t value, int radix)
{
    if (radix != 16)
        return std::to_string(value);
    std::string digits;
    do {
        digits += "0123456789abcdef"[value % 16];
        value /= 16;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool XStdio::IsInteger(std::string_view text)
{
    return isNumber(text, false);
}

bool XStdio::IsFloat(std::string_view text)
{
    return isNumber(text, true);
}

void XStdio::EraseStrLeftBlank(std::string& text)
{
    text.erase(0, static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isBlank) - text.begin()));
}

void XStdio::EraseStrRightBlank(std::string& text)
{
    text.erase(static_cast<std::size_t>(std::find_if_not(text.rbegin(), text.rend(), isBlank).base() - text.begin()));
}

void XStdio::EraseStrBlank(std::string& text)
{
    EraseStrRightBlank(text);
    EraseStrLeftBlank(text);
}

bool XStdio::CreateDir(const std::filesystem::path& path)
{
    return checked(
        [&] {
            ZELT_CHECK(!path.empty());
            std::error_code error;
            std::filesystem::create_directories(path, error);
            return std::filesystem::is_directory(path, error);
        },
        false);
}

uint32_t XStdio::GetHashValue(std::span<const char> data)
{
    uint32_t hash = 0;
    for (const char byte : data)
        hash = (hash * 16777619U) ^ static_cast<unsigned char>(byte);
    return hash;
}

void MySleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::size_t MyGetCurrentThreadID()
{
    return std::hash<std::thread::id>{}(std::this_thread::get_id());
}

void SetUpdateFlag(uint32_t& flags, int bit, bool on)
{
    if (bit < 0 || bit > 31)
        return;
    const uint32_t mask = uint32_t{1} << static_cast<unsigned>(bit);
    flags = on ? flags | mask : flags & ~mask;
}

bool IsUpdateFlagSet(uint32_t flags, int bit)
{
    return bit >= 0 && bit <= 31 && (flags & (uint32_t{1} << static_cast<unsigned>(bit))) != 0;
}

int countStrenCost(int count, int level, int price)
{
    // In unsigned 32 bits, so that a sum beyond int wraps as the server's does instead of being undefined.
    uint32_t total = 0;
    for (int i = 0; i < count; ++i) {
        const auto step = static_cast<uint32_t>(level + i);
        total += static_cast<uint32_t>(price) * ((step + 2) * (step + 1) / 2);
    }
    return static_cast<int>(total);
}

} // namespace zelt
