#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelt {

/// One value for `formatText`, which remembers what kind of value it was given.
struct FormatArg {
    enum class Kind { Signed, Unsigned, Real, Text };

    template <std::integral T>
    FormatArg(T value) : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bytes(sizeof(T))
    {
        if constexpr (std::is_signed_v<T>)
            integer = value;
        else
            unsignedInteger = value;
    }
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    Kind kind;
    int bytes = 0;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double real = 0;
    std::string_view text;
};

/// Fills a printf-style format, such as a text from the language table, with the arguments. Only conversions that
/// fit their argument are carried out: one that does not fit shows the argument as it is, one without an argument
/// stays as written, and neither reaches the C library. Mismatches are logged at debug level.
std::string vformatText(std::string_view format, std::span<const FormatArg> args);

/// The form of a counted text for `count`. A text from the language table may hold two forms separated by "|",
/// the first for a count of one and the second for every other count ("%d day|%d days"); a text of one form is
/// itself for every count.
std::string_view countForm(std::string_view text, long long count);

template <class... Args>
std::string formatText(std::string_view format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return vformatText(format, list);
}

} // namespace zelt
