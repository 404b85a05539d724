#pragma once

#include "engine/Node.h"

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

} // namespace zelt::testing
