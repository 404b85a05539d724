#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelt {

/// The bytes of a picture or sheet the engine was asked for by name; none when it cannot be read.
std::optional<std::string> assetBytes(std::string_view name);

} // namespace zelt
