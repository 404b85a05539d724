#include "engine/AssetBytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelt {

std::optional<std::string> assetBytes(std::string_view name)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(name), error))
        return std::nullopt;
    std::ifstream in{std::string(name), std::ios::binary};
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace zelt
