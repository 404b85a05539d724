#pragma once

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace zelt::testing {

/// The first node of a kind under `node`, itself included, depth first: what a layout put somewhere in a view.
template <typename Kind>
Kind* firstOfKind(Node& node)
{
    if (auto* found = dynamic_cast<Kind*>(&node))
        return found;
    for (const auto& child : node.children())
        if (Kind* found = firstOfKind<Kind>(*child))
            return found;
    return nullptr;
}

/// The box a node covers on the window.
inline Rect windowBox(const Node& node)
{
    const Vec2 a = node.convertToWorldSpace({0, 0});
    const Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace zelt::testing
