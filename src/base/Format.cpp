/*
 * Fills printf-style texts from a list of typed arguments and copes with formats that do not match
 * them. `vformatText` copies the plain text, lets `parse` read each conversion and takes the next
 * argument; `render` shows it when `fits` accepts the pair, and `renderPlain` does otherwise.
 * Numbers go through `snprintf` with a format rebuilt by `spec`, while texts and characters go
 * through `pad`. A conversion that is unsupported or has no argument stays in the output as
 * written. `countForm` stands apart and picks one of two wordings by a count.
 */
#include "base/Format.h"

#include "base/Log.h"

#include <algorithm>
#include <cstdio>

namespace zelt {
namespace {

/// Wider fields than this are narrowed, so that a table cannot make a text of any size.
constexpr int MAX_FIELD = 512;

// For width and precision, -1 means not given, which differs from zero: "%.0f" shows no decimals,
// while "%f" shows the usual six.
struct Conversion {
    std::string flags;
    int width = -1;
    int precision = -1;
    char type = 0;
};

bool isFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int readNumber(std::string_view text, std::size_t& at)
{
    int value = 0;
    while (at < text.size() && isDigit(text[at])) {
        // Limiting the value at each digit keeps a long run of digits from overflowing: it never
        // passes 5129 before the cut. "9999" gives 512, and no digits at all give 0, so "%.f" has
        // precision 0.
        value = std::min(value * 10 + (text[at] - '0'), MAX_FIELD);
        ++at;
    }
    return value;
}

/// Reads the conversion that starts just after a "%" at `at`; false when it is not one this formatter carries out.
bool parse(std::string_view format, std::size_t& at, Conversion& conversion)
{
    while (at < format.size() && isFlag(format[at]))
        conversion.flags += format[at++];
    if (at < format.size() && isDigit(format[at]))
        conversion.width = readNumber(format, at);
    if (at < format.size() && format[at] == '.') {
        ++at;
        conversion.precision = readNumber(format, at);
    }
    // The argument's own type decides the width of the value, so length modifiers are only skipped.
    while (at < format.size() && std::string_view("hljztLq").find(format[at]) != std::string_view::npos)
        ++at;
    if (at >= format.size())
        return false;
    // The character is consumed even when it is refused, so the caller can copy everything up to
    // `at`. For "%*d" the part "%*" is refused and kept, and "d" follows as plain text.
    conversion.type = format[at++];
    return std::string_view("diouxXfFeEgGaAcs").find(conversion.type) != std::string_view::npos;
}

// Guards the call to `snprintf`, where a conversion that disagrees with its argument is undefined
// behaviour. The default case stands for the floating-point types, as `parse` lets no others
// through.
bool fits(const Conversion& conversion, const FormatArg& arg)
{
    switch (conversion.type) {
    case 's': return arg.kind == FormatArg::Kind::Text;
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
    case 'c': return arg.kind == FormatArg::Kind::Signed || arg.kind == FormatArg::Kind::Unsigned;
    default: return arg.kind == FormatArg::Kind::Real;
    }
}

// Writes the conversion out again with a length that must match the type handed to `print`:
// "%-5.2hd" becomes "%-5.2lld" for a signed value.
std::string spec(const Conversion& conversion, std::string_view length, char type)
{
    std::string out = "%" + conversion.flags;
    if (conversion.width >= 0)
        out += std::to_string(conversion.width);
    if (conversion.precision >= 0)
        out += "." + std::to_string(conversion.precision);
    out += length;
    out += type;
    return out;
}

template <class T>
void print(std::string& out, const std::string& format, T value)
{
    // Width and precision are at most 512 each, so 1088 bytes suffice even for "%.512f" of 1e308,
    // which takes 822 characters.
    char buffer[MAX_FIELD * 2 + 64];
    const int written = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    // `snprintf` returns the length it wanted, not what it stored, so the count is held to the
    // buffer without its terminating zero.
    if (written > 0)
        out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1));
}

// Fills with spaces only, so a "0" flag has no effect here. The width counts bytes, and a UTF-8
// text with multi-byte letters gets less filling than its letters suggest.
void pad(std::string& out, std::string_view text, const Conversion& conversion)
{
    const std::size_t width = conversion.width > 0 ? static_cast<std::size_t>(conversion.width) : 0;
    const bool left = conversion.flags.find('-') != std::string::npos;
    if (!left && text.size() < width)
        out.append(width - text.size(), ' ');
    out += text;
    if (left && text.size() < width)
        out.append(width - text.size(), ' ');
}

/// The value as the C library would show it for a signed conversion, whatever its own width.
uint64_t asUnsigned(const FormatArg& arg)
{
    if (arg.kind == FormatArg::Kind::Unsigned)
        return arg.unsignedInteger;
    // Only the bytes of the argument's own size are kept: -1 with `bytes` 4 shows as ffffffff
    // under "%x", not as sixteen digits. Eight bytes are handled apart because shifting a 64-bit
    // value by 64 is undefined.
    const auto bits = static_cast<uint64_t>(arg.integer);
    return arg.bytes >= 8 ? bits : bits & ((uint64_t{1} << (arg.bytes * 8)) - 1);
}

void render(std::string& out, const Conversion& conversion, const FormatArg& arg)
{
    switch (conversion.type) {
    case 's': {
        // A view need not end in a zero byte, so the text is cut and padded here and not handed to
        // `snprintf`.
        std::string_view text = arg.text;
        if (conversion.precision >= 0)
            text = text.substr(0, static_cast<std::size_t>(conversion.precision));
        return pad(out, text, conversion);
    }
    case 'c': {
        const char c = static_cast<char>(arg.kind == FormatArg::Kind::Signed ? arg.integer : arg.unsignedInteger);
        return pad(out, std::string_view(&c, 1), conversion);
    }
    case 'd':
    case 'i':
        // An unsigned value stays unsigned: its digits are what the text means to show.
        if (arg.kind == FormatArg::Kind::Unsigned)
            return print(out, spec(conversion, "ll", 'u'), static_cast<unsigned long long>(arg.unsignedInteger));
        return print(out, spec(conversion, "ll", 'd'), static_cast<long long>(arg.integer));
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        return print(out, spec(conversion, "ll", conversion.type), static_cast<unsigned long long>(asUnsigned(arg)));
    default: return print(out, spec(conversion, "", conversion.type), arg.real);
    }
}

/// The argument shown without a conversion, for a conversion that does not fit it.
void renderPlain(std::string& out, const FormatArg& arg)
{
    switch (arg.kind) {
    case FormatArg::Kind::Signed: out += std::to_string(arg.integer); break;
    case FormatArg::Kind::Unsigned: out += std::to_string(arg.unsignedInteger); break;
    case FormatArg::Kind::Real: print(out, "%g", arg.real); break;
    case FormatArg::Kind::Text: out += arg.text; break;
    }
}

} // namespace

// For "day|days" a count of 1 gives "day", and any other count, 0 and -1 included, gives "days".
// Only the first bar divides the text.
std::string_view countForm(std::string_view text, long long count)
{
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos)
        return text;
    return count == 1 ? text.substr(0, bar) : text.substr(bar + 1);
}

std::string vformatText(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t percent = format.find('%', at);
        // When no "%" is left, `percent` is the largest value of its type, so this takes the whole
        // rest of the format.
        out += format.substr(at, percent - at);
        if (percent == std::string_view::npos)
            break;
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            at = percent + 2;
            continue;
        }
        at = percent + 1;
        Conversion conversion;
        if (!parse(format, at, conversion)) {
            log::debug("format \"{}\": conversion at {} is not supported; kept as written", format, percent);
            out += format.substr(percent, at - percent);
            continue;
        }
        if (next >= args.size()) {
            log::debug("format \"{}\": no argument for the conversion at {}", format, percent);
            out += format.substr(percent, at - percent);
            continue;
        }
        // An argument is used up only here, so a refused conversion does not shift the later ones:
        // "%n %d" with 5 gives "%n 5".
        const FormatArg& arg = args[next++];
        if (fits(conversion, arg)) {
            render(out, conversion, arg);
        } else {
            log::debug("format \"{}\": argument {} does not fit the conversion at {}", format, next, percent);
            renderPlain(out, arg);
        }
    }
    if (next < args.size())
        log::debug("format \"{}\": {} arguments left over", format, args.size() - next);
    return out;
}

} // namespace zelt
