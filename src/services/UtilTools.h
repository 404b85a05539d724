#pragma once

#include "tables/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// Localised texts, conversions between numbers and texts, the splitting of lists from tables and settings, and
/// the checks on what the player types. Engine thread only, since the texts come from the loaded tables.
class UtilTools {
public:
    UtilTools() = delete;

    /// The language table's text of that id; "" when the id has no row (reported missing) or its row is switched
    /// off. NUL-terminated, and valid until the tables are reloaded.
    static const char* GET_TEXT_FROM_LANG(int id);
    static const char* GET_TEXT_FROM_LANG(Text id) { return GET_TEXT_FROM_LANG(static_cast<int>(id)); }

    static std::string IntToString(int value);
    static std::string UIntToString(unsigned value);
    /// Two decimals, with "." as the point.
    static std::string FloatToString(float value);

    /// Leading white space and a sign, then the digits up to the first other character; 0 without digits.
    static int StringToInt(std::string_view text);
    static unsigned StringToUInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    static int StringToInt(std::wstring_view text);
    static unsigned StringToUInt(std::wstring_view text);
    static float StringToFloat(std::wstring_view text);

    /// UTF-8 to wide characters and back, whatever the process's locale. A byte that does not belong to a UTF-8
    /// sequence, and a wide character that is no Unicode scalar, become U+FFFD.
    static std::wstring MultiByte2WideChar(std::string_view text);
    static std::string WideChar2MultiByte(std::wstring_view text);

    /// Replaces `out` with the non-empty pieces between separators; returns their number.
    static int ConvertStringToVector(std::string_view text, std::vector<std::string>& out, std::string_view separator);
    /// The same over wide text, where empty pieces are kept.
    static int ConvertStringToVector(std::wstring_view text, std::vector<std::wstring>& out,
                                     std::wstring_view separator);
    /// The pieces as integers, for id lists such as "3|5|8" and "1,2".
    static int ConvertStringToIntVector(std::string_view text, std::vector<int>& out, std::string_view separator);
    /// The position of the first element equal to `value`, or -1.
    static int findInVector(int value, const std::vector<int>& values);

    /// 1 when the text is not empty and holds none of the filter table's words, else 0.
    static int Fiter(std::string_view text);
    /// Overwrites each byte of every filtered word with "*".
    static void FilterText(std::string& text);
    /// Not empty, and only ASCII letters and digits.
    static bool isvalidAccount(std::string_view text);
    /// Not empty, and only digits.
    static bool isvalidNumAccount(std::string_view text);
    /// 1 when an "@" that is not the first character is followed somewhere by a "." that is not the last.
    static int isEmail(std::string_view text);

    /// A date number such as 20131225 as "2013/12/25".
    static std::string getDatestr(unsigned date);
    /// A time number such as 93005 as "09:30:05".
    static std::string getDateHourstr(unsigned time);
    /// Milliseconds as hours, minutes and seconds, "01:02:03"; hours are not wrapped at a day.
    static std::string ConvertMillisecondToTimeString(unsigned milliseconds);
};

/// ASCII case mapping of one character; others are returned as they are.
int toUpper(int c);
int toLower(int c);

} // namespace zelt
