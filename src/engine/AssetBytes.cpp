/*
 * Reads a named asset whole through the shared Files instance.
 */
#include "engine/AssetBytes.h"

#include "engine/Files.h"

namespace zelt {

std::optional<std::string> assetBytes(std::string_view name)
{
    return Files::shared().read(name);
}

} // namespace zelt
