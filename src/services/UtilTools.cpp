/*
 * Looks up localised texts, converts between numbers, UTF-8 and wide strings, splits lists, and
 * checks or masks typed text. The wide number conversions go through UTF-8 first, so both widths
 * share one set of parse functions. The word checks walk the filter table afresh on each call and
 * keep nothing in between. Date and time numbers are cut into parts by one helper.
 */
#include "services/UtilTools.h"

#include "base/Missing.h"
#include "base/Numbers.h"
#include "base/Split.h"
#include "base/Utf8.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/Filter.h"
#include "tables/rows/Lang.h"

#include <fmt/format.h>

#include <algorithm>

namespace zelt {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// `value` in at least six digits, cut into three parts with `separator` after the first `head` digits and the
/// next two.
std::string sixDigits(unsigned value, std::size_t head, char separator)
{
    // Padding keeps the leading zero of an early hour: 93005 becomes "093005" and, with `head` 2,
    // "09:30:05". Six digits also keep a `head` of 2 or 4 inside the string, as substr throws when
    // it starts past the end.
    const std::string digits = fmt::format("{:06}", value);
    return digits.substr(0, head) + separator + digits.substr(head, 2) + separator + digits.substr(head + 2);
}

} // namespace

const char* UtilTools::GET_TEXT_FROM_LANG(int id)
{
    const auto row = findRow<LangTable>(id);
    if (!row) {
        reportMissing("text", std::to_string(id));
        return "";
    }
    // `data()` drops the length, so the text must end in a NUL. A row that is switched off gives
    // "" without a report, unlike an id with no row.
    return row->enabled() != 0 ? row->text().data() : "";
}

std::string UtilTools::IntToString(int value)
{
    return std::to_string(value);
}

std::string UtilTools::UIntToString(unsigned value)
{
    return std::to_string(value);
}

std::string UtilTools::FloatToString(float value)
{
    return fmt::format("{:.2f}", value);
}

int UtilTools::StringToInt(std::string_view text)
{
    return parseInt(text);
}

unsigned UtilTools::StringToUInt(std::string_view text)
{
    return parseUInt(text);
}

float UtilTools::StringToFloat(std::string_view text)
{
    return parseFloat(text);
}

int UtilTools::StringToInt(std::wstring_view text)
{
    return parseInt(WideChar2MultiByte(text));
}

unsigned UtilTools::StringToUInt(std::wstring_view text)
{
    return parseUInt(WideChar2MultiByte(text));
}

float UtilTools::StringToFloat(std::wstring_view text)
{
    return parseFloat(WideChar2MultiByte(text));
}

std::wstring UtilTools::MultiByte2WideChar(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    // Ends only because `decodeUtf8` takes the bytes it has read off the front of `text`.
    while (!text.empty())
        out += static_cast<wchar_t>(decodeUtf8(text));
    return out;
}

std::string UtilTools::WideChar2MultiByte(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t c : text)
        encodeUtf8(static_cast<char32_t>(c), out);
    return out;
}

int UtilTools::ConvertStringToVector(std::string_view text, std::vector<std::string>& out, std::string_view separator)
{
    // `text` must not view a string held in `out`, because clearing destroys those before the
    // split reads it.
    out.clear();
    for (const std::string_view piece : splitText(text, separator))
        out.emplace_back(piece);
    return static_cast<int>(out.size());
}

int UtilTools::ConvertStringToVector(std::wstring_view text, std::vector<std::wstring>& out,
                                     std::wstring_view separator)
{
    out.clear();
    // An empty separator would be found at `at` again and again without moving it, so the loop
    // below would never end.
    if (text.empty() || separator.empty())
        return 0;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(separator, at);
        // In the last round `found` is npos, and substr cuts the huge count to what is left.
        // "a||b|" split at "|" gives "a", "", "b" and "", so 4.
        out.emplace_back(text.substr(at, found - at));
        if (found == std::wstring_view::npos)
            break;
        at = found + separator.size();
    }
    return static_cast<int>(out.size());
}

int UtilTools::ConvertStringToIntVector(std::string_view text, std::vector<int>& out, std::string_view separator)
{
    out.clear();
    // A piece without digits is stored as 0 and still counted.
    for (const std::string_view piece : splitText(text, separator))
        out.push_back(parseInt(piece));
    return static_cast<int>(out.size());
}

int UtilTools::findInVector(int value, const std::vector<int>& values)
{
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

int UtilTools::Fiter(std::string_view text)
{
    if (text.empty())
        return 0;
    for (const FilterTable word : rowsOf<FilterTable>()) {
        // An empty word would be found in every name.
        const std::string_view pattern = word.pattern();
        if (!pattern.empty() && text.find(pattern) != std::string_view::npos)
            return 0;
    }
    return 1;
}

void UtilTools::FilterText(std::string& text)
{
    for (const FilterTable word : rowsOf<FilterTable>()) {
        const std::string_view pattern = word.pattern();
        if (pattern.empty())
            continue;
        // Byte for byte replacement keeps the length, so `at` stays valid. Stepping on by one byte
        // makes the loop end even for a word made of "*", which matches its own mask.
        for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1))
            text.replace(at, pattern.size(), pattern.size(), '*');
    }
}

bool UtilTools::isvalidAccount(std::string_view text)
{
    // `all_of` holds for an empty range, so emptiness is tested apart. The bytes of non-ASCII
    // UTF-8 characters lie outside both ranges and fail.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

bool UtilTools::isvalidNumAccount(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

int UtilTools::isEmail(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0)
        return 0;
    const std::size_t dot = text.find('.', at + 1);
    return dot != std::string_view::npos && dot + 1 < text.size() ? 1 : 0;
}

std::string UtilTools::getDatestr(unsigned date)
{
    return sixDigits(date, 4, '/');
}

std::string UtilTools::getDateHourstr(unsigned time)
{
    return sixDigits(time, 2, ':');
}

std::string UtilTools::ConvertMillisecondToTimeString(unsigned milliseconds)
{
    // The division drops the fraction of a second: 3723999 becomes 3723, then 1 hour, 123 / 60 = 2
    // minutes and 3 seconds.
    const unsigned seconds = milliseconds / 1000;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int toUpper(int c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

int toLower(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

} // namespace zelt
