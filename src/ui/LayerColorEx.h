#pragma once

#include "engine/ColorLayer.h"
#include "engine/Touch.h"

#include <memory>
#include <optional>

namespace zelt {

/// A colour layer that takes every touch, so nothing beneath it reacts.
class LayerColorEx : public ColorLayer, public TouchReceiver {
public:
    using ColorLayer::ColorLayer;
    static std::shared_ptr<LayerColorEx> create(Color4B colour, std::optional<Size> size = {});

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch&) override { return true; }
};

} // namespace zelt
