/*
 * Cuts a text at each separator by searching on from the end of the last one, and drops empty
 * pieces: "a,,b" at "," gives "a" and "b".
 */
#include "base/Split.h"

#include <algorithm>

namespace zelt {

std::vector<std::string_view> splitText(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    if (text.empty() || separator.empty())
        return pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further separator find gives npos, which becomes the end of the text and
        // closes the last piece.
        const std::size_t found = std::min(text.find(separator, at), text.size());
        if (found > at)
            pieces.push_back(text.substr(at, found - at));
        at = found + separator.size();
    }
    return pieces;
}

} // namespace zelt
