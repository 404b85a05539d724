#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zelt {

/// Checked text and number helpers that the client shares with the game server. A broken precondition logs the
/// failed check and yields the failure value named below; nothing throws out of here.
class XStdio {
public:
    XStdio() = delete;

    /// Copies at most `destinationSize` - 1 bytes and fills the rest of the destination with NULs, so the text always
    /// ends within it; size 0 writes nothing. Null, with the check logged, for a null pointer or a negative size.
    static char* Strcpy_s(char* destination, const char* source, int destinationSize);

    /// The C library's text and number calls behind the same checks: a null pointer or a negative length logs the
    /// check and gives the failure value (null, 0, -1, or the largest unsigned value for `Strtouint`).
    static char* Strcpy(char* destination, const char* source);
    /// At most `length` characters; no terminator is added when the source is longer.
    static char* Strncpy(char* destination, const char* source, int length);
    static char* Strcat(char* destination, const char* source);
    static char* Strncat(char* destination, const char* source, int length);
    static int Strcmp(const char* first, const char* second);
    static int Strncmp(const char* first, const char* second, int length);
    static std::size_t Strlen(const char* source);
    static const char* Strstr(const char* haystack, const char* needle);
    static const char* Strrchr(const char* source, char character);
    /// The next token of `source` (null to go on with the last text of this thread), or null after the last.
    static char* Strtok(char* source, const char* delimiters);
    static int Atoi(const char* source);
    static double Atof(const char* source);
    static int64_t Strtol(const char* source, char** end, int base);
    static uint32_t Strtouint(const char* source, char** end, int base);
    static int64_t Strtoint64(const char* source, char** end, int base);
    static uint64_t Strtouint64(const char* source, char** end, int base);
    /// The end pointer must be given.
    static double Strtod(const char* source, char** end);
    /// Changes the process's working folder; the C library's result, -1 for no path.
    static int Chdir(const char* path);

    /// The value in the radix (2 to 36), lower-case letters past 9. Radix 10 shows a minus sign; other radixes show
    /// the value's bits as unsigned. "" for a radix out of range.
    static std::string Itoa(int value, int radix);
    /// Hexadecimal for radix 16, else decimal.
    static std::string Uint64toStr(uint64_t value, int radix);

    /// An optional leading "-" and then only digits; the empty text counts, a lone "-" does not.
    static bool IsInteger(std::string_view text);
    /// The same, with any number of "." anywhere among the digits.
    static bool IsFloat(std::string_view text);

    /// Remove leading, trailing, or both, spaces and tabs.
    static void EraseStrLeftBlank(std::string& text);
    static void EraseStrRightBlank(std::string& text);
    static void EraseStrBlank(std::string& text);

    /// Makes the folder and the folders above it; true when it exists afterwards. The working folder stays.
    static bool CreateDir(const std::filesystem::path& path);

    /// A 32-bit hash of the bytes: h = (h * 16777619) ^ byte, from h = 0.
    static uint32_t GetHashValue(std::span<const char> data);
};

/// Blocks the calling thread for that long.
void MySleep(unsigned milliseconds);
/// An id of the calling thread.
std::size_t MyGetCurrentThreadID();

/// Sets (when `on`) or clears bit `bit`, 0 to 31, of `flags`.
void SetUpdateFlag(uint32_t& flags, int bit, bool on);
bool IsUpdateFlagSet(uint32_t flags, int bit);

/// The price of strengthening `count` times from `level`: the sum of price * (l + 2) * (l + 1) / 2 over the
/// levels l passed; 0 for no count.
int countStrenCost(int count, int level, int price);

} // namespace zelt
