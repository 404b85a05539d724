#pragma once

#include <string_view>
#include <vector>

namespace zelt {

/// The non-empty pieces of `text` between occurrences of `separator`, in order; none for an empty text or
/// separator. The pieces point into `text`.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separator);

} // namespace zelt
