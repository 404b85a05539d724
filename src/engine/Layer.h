#pragma once

#include "engine/Node.h"

namespace zelt {

/// A window-sized node. Its position places its lower-left corner; it scales and turns about its anchor (the
/// centre).
class Layer : public Node {
public:
    Layer();
    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }
};

using LayerPtr = std::shared_ptr<Layer>;

} // namespace zelt
