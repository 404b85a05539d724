#pragma once

#include "engine/Node.h"

namespace zelt {

/// The root of what the director shows: design-sized, placed from its lower-left corner.
class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

using ScenePtr = std::shared_ptr<Scene>;

} // namespace zelt
