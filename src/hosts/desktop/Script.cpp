/*
 * Reads a play script into typed commands, line by line, and stops at the first line it cannot
 * understand. The text is cut into views of the source, and strings are made when a command or a
 * line is stored, so the result does not need the source to stay alive. Splitting into words
 * chooses the command and checks its arguments, while free text is cut from the unsplit line to
 * keep its inner spacing. A refused line hands its reason back through a string that the helpers
 * fill.
 */
#include "hosts/desktop/Script.h"

#include <charconv>
#include <fmt/core.h>

namespace zelt::script {
namespace {

// A carriage return is dropped at the end too, so files with Windows line ends read the same.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    // Trimming before each cut makes a run of blanks count as one gap, so no empty word is
    // returned.
    while (!(text = trim(text)).empty()) {
        const size_t end = text.find_first_of(" \t");
        result.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    }
    return result;
}

std::optional<double> number(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be read: in 5s the reading stops at the s, so the word is refused.
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

/// Reads `count` numbers after the command word, or fails with a reason.
std::optional<std::vector<double>> numbers(const std::vector<std::string_view>& parts, size_t count,
                                           std::string& reason)
{
    // The command word is counted too: tap 0.5 0.5 has three parts for two numbers.
    if (parts.size() != count + 1) {
        reason = fmt::format("{} takes {} numbers", parts[0], count);
        return std::nullopt;
    }
    std::vector<double> values;
    for (size_t index = 1; index <= count; ++index) {
        const auto value = number(parts[index]);
        if (!value) {
            reason = fmt::format("'{}' is not a number", parts[index]);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// Both ends are allowed; a NaN is refused, since it compares false.
bool isFraction(double value)
{
    return value >= 0 && value <= 1;
}

/// The text after the command word, as written.
std::string rest(std::string_view line, std::string_view command)
{
    // Cuts by length without comparing, so the trimmed line has to begin with the command.
    return std::string(trim(trim(line).substr(command.size())));
}

// The line must hold at least one word, since the first is read unchecked; parse skips blank lines
// before calling.
std::optional<Command> command(std::string_view line, std::string& reason)
{
    const auto parts = words(line);
    const std::string_view name = parts[0];
    if (name == "wait") {
        if (const auto values = numbers(parts, 1, reason); values && (*values)[0] >= 0)
            return Wait{(*values)[0]};
        // A reason already set by numbers is kept: wait x reports the bad number, while wait -1
        // reads well and gets the message about negatives.
        reason = reason.empty() ? "a wait cannot be negative" : reason;
    } else if ((name == "wait-screen" || name == "wait-screen-anew") && (parts.size() == 2 || parts.size() == 3)) {
        // Without a third word the limit is 300 s; a third word that is not a number leaves this
        // empty, and the line is refused.
        const auto seconds = parts.size() == 3 ? number(parts[2]) : DEFAULT_WAIT_SECONDS;
        if (seconds && *seconds >= 0) {
            if (name == "wait-screen")
                return WaitScreen{std::string(parts[1]), *seconds};
            return WaitScreenAnew{std::string(parts[1]), *seconds};
        }
        reason = fmt::format("{} takes a screen and seconds", name);
    } else if (name == "wait-text" && parts.size() > 1) {
        return WaitText{rest(line, name), DEFAULT_WAIT_SECONDS};
    } else if (name == "wait-text-gone" && parts.size() > 1) {
        return WaitTextGone{rest(line, name), DEFAULT_WAIT_SECONDS};
    } else if (name == "wait-text-for" && parts.size() > 2) {
        // Two cuts leave the text: from "wait-text-for 600 You win" the first leaves "600 You win"
        // and the second "You win".
        if (const auto seconds = number(parts[1]); seconds && *seconds >= 0)
            return WaitText{rest(rest(line, name), parts[1]), *seconds};
        reason = "wait-text-for takes seconds and a text";
    } else if (name == "tap") {
        if (const auto values = numbers(parts, 2, reason);
            values && isFraction((*values)[0]) && isFraction((*values)[1]))
            return Tap{(*values)[0], (*values)[1]};
        reason = reason.empty() ? "points are fractions of the frame, from 0 to 1" : reason;
    } else if (name == "drag") {
        if (const auto values = numbers(parts, 4, reason)) {
            const auto& v = *values;
            if (isFraction(v[0]) && isFraction(v[1]) && isFraction(v[2]) && isFraction(v[3]))
                return Drag{v[0], v[1], v[2], v[3]};
            reason = "points are fractions of the frame, from 0 to 1";
        }
    } else if (name == "wait-node" && (parts.size() == 2 || parts.size() == 3)) {
        const auto seconds = parts.size() == 3 ? number(parts[2]) : DEFAULT_WAIT_SECONDS;
        if (seconds && *seconds >= 0)
            return WaitNode{std::string(parts[1]), *seconds};
        reason = "wait-node takes a name and seconds";
    } else if (name == "wait-node-text" && parts.size() > 2) {
        return WaitNodeText{std::string(parts[1]), rest(rest(line, name), parts[1]), DEFAULT_WAIT_SECONDS};
    } else if (name == "tap-node" && parts.size() == 2) {
        return TapNode{std::string(parts[1])};
    } else if (name == "type" && parts.size() > 1) {
        return Type{rest(line, name)};
    } else if (name == "key" && parts.size() == 2 && (parts[1] == "return" || parts[1] == "backspace")) {
        return Key{std::string(parts[1])};
    } else if (name == "event" && parts.size() == 2) {
        // The cast drops a fraction, so 1.5 becomes 1, differs and is refused, while 110 passes.
        if (const auto value = number(parts[1]); value && *value >= 0 && *value == static_cast<int>(*value))
            return Event{static_cast<int>(*value)};
        reason = "event takes an event id";
    } else if (name == "activity-page" && parts.size() == 2) {
        if (const auto value = number(parts[1]);
            value && (*value == 0 || *value == 1 || *value == 2 || *value == 3 || *value == 7 || *value == 8))
            return ActivityPage{static_cast<int>(*value)};
        reason = "activity-page takes a page: 0, 1, 2, 3, 7 or 8";
    } else if (name == "screenshot" && parts.size() == 2) {
        return Screenshot{std::string(parts[1])};
    } else if (name == "dump" && parts.size() == 1) {
        return Dump{};
    } else {
        // Known commands land here as well when their word count is part of the condition above,
        // such as tap-node without a name.
        reason = fmt::format("'{}' is not a script command, or its arguments are wrong", name);
    }
    return std::nullopt;
}

} // namespace

Parsed parse(std::string_view source)
{
    Parsed parsed;
    int number = 0;
    while (!source.empty()) {
        const size_t end = source.find('\n');
        const std::string_view line = trim(source.substr(0, end));
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        std::string reason;
        auto understood = command(line, reason);
        if (!understood) {
            parsed.lines.clear();
            parsed.error = fmt::format("line {}: {}: {}", number, line, reason);
            return parsed;
        }
        parsed.lines.push_back({number, std::string(line), std::move(*understood)});
    }
    return parsed;
}

} // namespace zelt::script
