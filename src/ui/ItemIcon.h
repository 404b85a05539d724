#pragma once

#include "engine/Sprite.h"

#include <string_view>

namespace zelt {

/// An item's square icon, at the layout scale: the frame of its quality (1 white to 6 red), the icon on it, and
/// the count at its lower right when above 1. Null when the frame picture is missing.
SpritePtr itemIcon(int quality, std::string_view icon, int count = 0);

} // namespace zelt
