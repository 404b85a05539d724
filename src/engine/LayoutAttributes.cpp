/*
 * Turns the text of one element's attributes into typed values. The typed getters look a value up
 * with find, which marks it used, then parse it; number, pair, placement and rect share the
 * numbers helper. An absent attribute and a malformed one both come back empty, but only the
 * malformed one records a failure. A caller that needs to tell them apart therefore checks
 * failure() after reading, and asks unread() only once all its reading is done.
 */
#include "engine/LayoutAttributes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace zelt {
namespace {

// Strips spaces and tabs only, so a line break inside a number still makes it malformed. The
// result views the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

template <class Number>
std::optional<Number> parse(std::string_view text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first: " +12
    // " is read as 12.
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12px" stops at 'p' and gives nothing, as does "1.5" read
    // as an int. A value too large for the type arrives here as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // "nan" and "inf" read as numbers, but no place, size or scale is one.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

// Keeps empty parts, so a stray comma changes the count: "1,2," gives three parts, the last one
// empty, and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the length is huge and substr cuts it to the end of the text, so
        // the last part is stored before the loop returns.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace

LayoutAttributes::LayoutAttributes(std::vector<std::pair<std::string, std::string>> values, Size parentSize)
    : m_parentSize(parentSize)
{
    for (auto& [name, text] : values)
        m_values.push_back({std::move(name), std::move(text)});
}

// Gives the first attribute of that name and marks only that one; a second with the same name
// would stay unread. The pointer stays good because the list is filled in the constructor and not
// resized afterwards.
LayoutAttributes::Value* LayoutAttributes::find(std::string_view name)
{
    for (Value& value : m_values) {
        if (value.name == name) {
            value.read = true;
            return &value;
        }
    }
    return nullptr;
}

// Looks without marking, so an attribute that is only asked about here is still listed by
// unread().
bool LayoutAttributes::has(std::string_view name) const
{
    for (const Value& value : m_values) {
        if (value.name == name)
            return true;
    }
    return false;
}

// Returns the text exactly as written, blanks included, and cannot fail the element.
std::optional<std::string> LayoutAttributes::text(std::string_view name)
{
    const Value* value = find(name);
    return value ? std::optional(value->text) : std::nullopt;
}

std::optional<float> LayoutAttributes::number(std::string_view name)
{
    const auto values = numbers(name, 1, false);
    return values ? std::optional((*values)[0]) : std::nullopt;
}

std::optional<int> LayoutAttributes::integer(std::string_view name)
{
    const Value* value = find(name);
    if (!value)
        return std::nullopt;
    const auto parsed = parse<int>(value->text);
    // After the failure is noted, the empty result is returned just as for an absent attribute.
    if (!parsed)
        fail(fmt::format("{}=\"{}\" is not a whole number", name, value->text));
    return parsed;
}

std::optional<bool> LayoutAttributes::flag(std::string_view name)
{
    const Value* value = find(name);
    if (!value)
        return std::nullopt;
    // The match is exact: "True", "1" or " true" fail the element.
    if (value->text == "true" || value->text == "false")
        return value->text == "true";
    fail(fmt::format("{}=\"{}\" is neither true nor false", name, value->text));
    return std::nullopt;
}

std::optional<Vec2> LayoutAttributes::pair(std::string_view name)
{
    const auto values = numbers(name, 2, false);
    return values ? std::optional(Vec2{(*values)[0], (*values)[1]}) : std::nullopt;
}

std::optional<Vec2> LayoutAttributes::factors(std::string_view name)
{
    const Value* value = find(name);
    if (!value)
        return std::nullopt;
    // A comma decides the form: "2" gives (2, 2), while "2,3" goes through pair and gives (2, 3).
    if (value->text.find(',') != std::string::npos)
        return pair(name);
    const auto single = number(name);
    return single ? std::optional(Vec2{*single, *single}) : std::nullopt;
}

std::optional<Vec2> LayoutAttributes::placement(std::string_view name)
{
    const auto values = numbers(name, 2, true);
    return values ? std::optional(Vec2{(*values)[0], (*values)[1]}) : std::nullopt;
}

std::optional<Rect> LayoutAttributes::rect(std::string_view name)
{
    const auto values = numbers(name, 4, false);
    return values ? std::optional(Rect{(*values)[0], (*values)[1], (*values)[2], (*values)[3]}) : std::nullopt;
}

// Reads exactly count numbers or none at all. A wrong number of parts, or a part that does not
// parse, leaves the list short, and the one size check at the end catches both.
std::optional<std::vector<float>> LayoutAttributes::numbers(std::string_view name, std::size_t count, bool fractions)
{
    const Value* value = find(name);
    if (!value)
        return std::nullopt;
    const std::vector<std::string_view> parts = split(value->text);
    std::vector<float> numbers;
    if (parts.size() == count) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::string_view part = trimmed(parts[i]);
            // The percent sign counts only when fractions are allowed; otherwise it stays in the
            // part and makes the parse fail.
            const bool percent = fractions && part.ends_with('%');
            if (percent)
                part.remove_suffix(1);
            const auto number = parse<float>(part);
            if (!number)
                break;
            // The first part is measured against the parent's width and the second against its
            // height. With a parent of 480 by 320, "50%,10" gives 240 and 10.
            const float whole = i == 0 ? m_parentSize.width : m_parentSize.height;
            numbers.push_back(percent ? *number / 100 * whole : *number);
        }
    }
    if (numbers.size() == count)
        return numbers;
    fail(fmt::format("{}=\"{}\" is not {} number{}{}", name, value->text, count, count > 1 ? "s" : "",
                     fractions ? " (points or percentages)" : ""));
    return std::nullopt;
}

std::optional<Color3B> LayoutAttributes::color(std::string_view name)
{
    const Value* value = find(name);
    if (!value)
        return std::nullopt;
    const std::string_view text = value->text;
    unsigned rgb = 0;
    // The length is checked first, so the short form "#fff" is refused.
    if (text.size() == 7 && text[0] == '#') {
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
        // The cast keeps the low eight bits: f4ecd8 shifted by 16 is f4, shifted by 8 is f4ec and
        // is cut to ec, and unshifted it is cut to d8.
        if (error == std::errc() && end == text.data() + text.size())
            return Color3B{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    fail(fmt::format("{}=\"{}\" is not a colour like #f4ecd8", name, text));
    return std::nullopt;
}

std::optional<std::size_t> LayoutAttributes::choice(std::string_view name,
                                                    std::initializer_list<std::string_view> choices)
{
    const Value* value = find(name);
    if (!value)
        return std::nullopt;
    // The index is the position in the caller's list. Callers that cast it to an enum depend on
    // listing the names in the order of the enum's values.
    std::size_t index = 0;
    for (const std::string_view option : choices) {
        if (value->text == option)
            return index;
        ++index;
    }
    fail(fmt::format("{}=\"{}\" is not one of: {}", name, value->text, fmt::join(choices, ", ")));
    return std::nullopt;
}

void LayoutAttributes::fail(std::string reason)
{
    // Later reasons are dropped, so the message names the first thing that went wrong.
    if (m_failure.empty())
        m_failure = std::move(reason);
}

std::vector<std::string> LayoutAttributes::unread() const
{
    std::vector<std::string> names;
    for (const Value& value : m_values) {
        if (!value.read)
            names.push_back(value.name);
    }
    return names;
}

} // namespace zelt
