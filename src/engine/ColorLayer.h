#pragma once

#include "engine/Layer.h"

#include <optional>

namespace zelt {

/// A layer filled with one colour, window-sized unless given a size.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4B color = {0, 0, 0, 0});
    static std::shared_ptr<ColorLayer> create(Color4B color, std::optional<Size> size = {});

    void draw(Renderer& renderer, const Transform& world) override;
};

} // namespace zelt
