/*
 * Wraps C library text, number and folder calls, and adds helpers for digits, blanks, hashes, flag
 * bits and costs. Most of the wrappers run their body through checked, where a failed ZELT_CHECK
 * arrives as AssertionFailure and becomes the failure value given beside the body. The helpers
 * below them work on their arguments alone; the one state kept between calls is Strtok's position,
 * held per thread.
 */
#include "base/XStdio.h"

#include "base/Assert.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include <unistd.h>

namespace zelt {
namespace {

/// Runs a member's body; a failed check inside gives the member's failure value.
template <class Body, class Result>
Result checked(Body body, Result failure)
{
    // Other exceptions pass through. Result is deduced from the failure value alone, which is why
    // callers write it with its type: a bare nullptr would make Result nullptr_t, to which the
    // body's pointer cannot convert.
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

// all_of holds for no characters, so "" passes; a lone "-" is turned away first because dropping
// its sign would leave that empty text. "-12" passes, "+1" and "1-2" do not, and with `point` set
// "1.2.3" passes too.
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
            // Size 0 has no room even for the NUL, and size - 1 below would wrap to the largest
            // size.
            if (destinationSize == 0)
                return destination;
            const std::size_t size = static_cast<std::size_t>(destinationSize);
            // With size 4, "abcdef" gives length 3 and one NUL, and "a" gives length 1 and three
            // NULs. The source must end in a NUL and must not overlap the destination.
            const std::size_t length = std::min(std::strlen(source), size - 1);
            // The rest is zeroed too, since fixed-size text fields travel whole.
            std::memcpy(destination, source, length);
            std::memset(destination + length, 0, size - length);
            return destination;
        },
        static_cast<char*>(nullptr));
}

// The checks cover null pointers; the caller must provide room for the whole source and its NUL.
char* XStdio::Strcpy(char* destination, const char* source)
{
    return checked(
        [&] {
            ZELT_CHECK(destination);
            ZELT_CHECK(source);
            return std::strcpy(destination, source);
        },
        static_cast<char*>(nullptr));
}

// A source shorter than `length` is padded with NULs up to it, so the destination needs `length`
// bytes in either case.
char* XStdio::Strncpy(char* destination, const char* source, int length)
{
    return checked(
        [&] {
            ZELT_CHECK(destination);
            ZELT_CHECK(source);
            ZELT_CHECK(length >= 0);
            return std::strncpy(destination, source, static_cast<std::size_t>(length));
        },
        static_cast<char*>(nullptr));
}

char* XStdio::Strcat(char* destination, const char* source)
{
    return checked(
        [&] {
            ZELT_CHECK(destination);
            ZELT_CHECK(source);
            return std::strcat(destination, source);
        },
        static_cast<char*>(nullptr));
}

// `length` bounds what is taken from the source, not the size of the destination, which needs room
// for its present text, up to `length` more characters and a NUL.
char* XStdio::Strncat(char* destination, const char* source, int length)
{
    return checked(
        [&] {
            ZELT_CHECK(destination);
            ZELT_CHECK(source);
            ZELT_CHECK(length >= 0);
            return std::strncat(destination, source, static_cast<std::size_t>(length));
        },
        static_cast<char*>(nullptr));
}

// The failure value 0 is also the answer for equal texts, so a null pointer compares as equal to
// anything. Callers for whom that matters must rule null out first; the same goes for Strncmp.
int XStdio::Strcmp(const char* first, const char* second)
{
    return checked(
        [&] {
            ZELT_CHECK(first);
            ZELT_CHECK(second);
            return std::strcmp(first, second);
        },
        0);
}

int XStdio::Strncmp(const char* first, const char* second, int length)
{
    return checked(
        [&] {
            ZELT_CHECK(first);
            ZELT_CHECK(second);
            ZELT_CHECK(length >= 0);
            return std::strncmp(first, second, static_cast<std::size_t>(length));
        },
        0);
}

std::size_t XStdio::Strlen(const char* source)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            return std::strlen(source);
        },
        std::size_t{0});
}

// Null stands for no match as well as for a failed check. A match points into `haystack` and lives
// as long as it does.
const char* XStdio::Strstr(const char* haystack, const char* needle)
{
    return checked(
        [&] {
            ZELT_CHECK(haystack);
            ZELT_CHECK(needle);
            return std::strstr(haystack, needle);
        },
        static_cast<const char*>(nullptr));
}

const char* XStdio::Strrchr(const char* source, char character)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            return std::strrchr(source, character);
        },
        static_cast<const char*>(nullptr));
}

// strtok_r writes a NUL over the delimiter that ends a token, so the text must be writable and
// must outlive the last call that goes on with it. `source` goes unchecked because null is how a
// caller continues.
char* XStdio::Strtok(char* source, const char* delimiters)
{
    // Each thread goes on with its own text, so that two threads never share a position.
    thread_local char* position = nullptr;
    return checked(
        [&] {
            ZELT_CHECK(delimiters);
            return strtok_r(source, delimiters, &position);
        },
        static_cast<char*>(nullptr));
}

// Text without digits gives 0, and -1 marks a null pointer but is also what "-1" gives. Unlike
// parseInt, nothing is held to the range of int: where long has 64 bits, "4294967297" keeps its
// low 32 bits and gives 1.
int XStdio::Atoi(const char* source)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            return static_cast<int>(std::strtol(source, nullptr, 10));
        },
        -1);
}

double XStdio::Atof(const char* source)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            return std::strtod(source, nullptr);
        },
        -1.0);
}

int64_t XStdio::Strtol(const char* source, char** end, int base)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            return static_cast<int64_t>(std::strtol(source, end, base));
        },
        int64_t{-1});
}

// The failure value is also what "-1" and "4294967295" give, so it does not prove a failure.
uint32_t XStdio::Strtouint(const char* source, char** end, int base)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            return static_cast<uint32_t>(std::strtoul(source, end, base));
        },
        uint32_t{4294967295U});
}

// Null gives 0 without a check, and `end` is then left unwritten; Strtouint64 does the same.
int64_t XStdio::Strtoint64(const char* source, char** end, int base)
{
    return source ? static_cast<int64_t>(std::strtoll(source, end, base)) : 0;
}

uint64_t XStdio::Strtouint64(const char* source, char** end, int base)
{
    return source ? static_cast<uint64_t>(std::strtoull(source, end, base)) : 0;
}

double XStdio::Strtod(const char* source, char** end)
{
    return checked(
        [&] {
            ZELT_CHECK(source);
            ZELT_CHECK(end);
            return std::strtod(source, end);
        },
        -1.0);
}

int XStdio::Chdir(const char* path)
{
    return checked(
        [&] {
            ZELT_CHECK(path);
            return chdir(path);
        },
        -1);
}

std::string XStdio::Itoa(int value, int radix)
{
    if (radix < 2 || radix > 36)
        return {};
    // -255 in radix 10 is worked out from 255 and a sign, while in radix 16 its bits are shown as
    // "ffffff01".
    const bool negative = radix == 10 && value < 0;
    // The magnitude, taken in unsigned arithmetic so that the smallest int has one too.
    uint32_t rest = negative ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    std::string digits;
    // Digits come out lowest first, so -255 builds "552-" before the reversal. The body runs once
    // even for 0, which gives "0" rather than an empty text.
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
    // Lowest digit first here as well, and one round for 0.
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
    // A text of nothing but blanks finds its end here and is emptied.
    text.erase(0, static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isBlank) - text.begin()));
}

void XStdio::EraseStrRightBlank(std::string& text)
{
    // base() of the reverse iterator is the place just after the last non-blank character, so
    // everything from there on goes; an all-blank text gives begin() and is emptied.
    text.erase(static_cast<std::size_t>(std::find_if_not(text.rbegin(), text.rend(), isBlank).base() - text.begin()));
}

void XStdio::EraseStrBlank(std::string& text)
{
    // Either order leaves the same text; with the right end cut first, the left erase has fewer
    // characters to move.
    EraseStrRightBlank(text);
    EraseStrLeftBlank(text);
}

bool XStdio::CreateDir(const std::filesystem::path& path)
{
    return checked(
        [&] {
            ZELT_CHECK(!path.empty());
            std::error_code error;
            // The result comes from is_directory because create_directories returns false for a
            // folder that already existed. The error_code overloads matter too: a filesystem
            // exception is not an AssertionFailure and would escape `checked`.
            std::filesystem::create_directories(path, error);
            return std::filesystem::is_directory(path, error);
        },
        false);
}

uint32_t XStdio::GetHashValue(std::span<const char> data)
{
    uint32_t hash = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into the upper
    // bits where char is signed. "ab" goes from 0 to 0x61 and then to 0x610098D1.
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
    // A hash of the library's thread id, not the number the system gives the thread.
    return std::hash<std::thread::id>{}(std::this_thread::get_id());
}

void SetUpdateFlag(uint32_t& flags, int bit, bool on)
{
    // Shifting by a negative count or by 32 and more is undefined, so such a bit changes nothing
    // here and reads as not set in IsUpdateFlagSet.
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
        // One of two neighbouring numbers is even, so halving their product loses nothing. From
        // level 0 with count 2 and price 10 the steps cost 10 * 1 and 10 * 3, 40 in all.
        total += static_cast<uint32_t>(price) * ((step + 2) * (step + 1) / 2);
    }
    return static_cast<int>(total);
}

} // namespace zelt
