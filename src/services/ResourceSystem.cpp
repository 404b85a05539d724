/*
 * Reads a file whole into memory and, for text, decodes UTF-16 by hand. LoadResourceUnicode builds
 * on LoadResource, takes the byte order from the mark and puts one wide character out per code
 * point, which needs the 32-bit wchar_t of Android.
 */
#include "services/ResourceSystem.h"

#include "base/Log.h"
#include "base/Utf8.h"

#include <fstream>
#include <iterator>

namespace zelt {

std::optional<std::string> ResourceSystem::LoadResource(const std::filesystem::path& path) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::debug("cannot open {}", path.string());
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || bytes.empty())
        return std::nullopt;
    return bytes;
}

std::optional<std::wstring> ResourceSystem::LoadResourceUnicode(const std::filesystem::path& path) const
{
    const std::optional<std::string> bytes = LoadResource(path);
    if (!bytes || bytes->size() < 2)
        return std::nullopt;
    // Where char is signed, 0xFF would read as -1 and never match the mark, hence the casts.
    const auto first = static_cast<unsigned char>((*bytes)[0]);
    const auto second = static_cast<unsigned char>((*bytes)[1]);
    const bool little = first == 0xFF && second == 0xFE;
    if (!little && !(first == 0xFE && second == 0xFF)) {
        log::debug("{} is not UTF-16 with a byte-order mark", path.string());
        return std::nullopt;
    }
    // Reads the two bytes at `at` and `at + 1`, so the caller checks the range. After FF FE the
    // bytes 41 00 give 0x0041.
    const auto unit = [&](std::size_t at) {
        const auto low = static_cast<unsigned char>((*bytes)[little ? at : at + 1]);
        const auto high = static_cast<unsigned char>((*bytes)[little ? at + 1 : at]);
        return static_cast<char32_t>(high << 8U | low);
    };
    std::wstring text;
    // Starts behind the mark; a file holding nothing else gives an empty text, not a failure.
    for (std::size_t at = 2; at + 1 < bytes->size(); at += 2) {
        char32_t code = unit(at);
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes->size()) {
            const char32_t next = unit(at + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
                // extra step below skips the second half.
                code = 0x10000 + ((code - 0xD800) << 10U) + (next - 0xDC00);
                at += 2;
            }
        }
        // Joined codes start at 0x10000, so only a half without its partner is replaced here.
        if (code >= 0xD800 && code <= 0xDFFF)
            code = REPLACEMENT_CHARACTER;
        text += static_cast<wchar_t>(code);
    }
    return text;
}

} // namespace zelt
