#pragma once

#include "engine/Geometry.h"
#include "engine/Texture.h"

#include <memory>
#include <string>

namespace zelt {

/// A rectangle of a texture, in pixels from its top-left corner.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;
    std::string name;

    static std::shared_ptr<const SpriteFrame> whole(const TexturePtr& texture)
    {
        return std::make_shared<const SpriteFrame>(
            SpriteFrame{texture, Rect{{0, 0}, texture->size()}, texture->name()});
    }
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

} // namespace zelt
