#include "hosts/desktop/Stillness.h"

#include "engine/Node.h"

#include <fmt/core.h>

namespace zelt {

std::vector<double> poseOf(const Node& node)
{
    const Node* frame = &node;
    for (const Node* at = &node; at; at = at->parent())
        if (!at->isPaused() && at->numberOfEndlessActions() > 0)
            frame = at->parent() ? at->parent() : at;
    const Transform world = frame->nodeToWorldTransform();
    const Size size = frame->contentSize();
    return {world.a, world.b, world.c, world.d, world.tx, world.ty, size.width, size.height};
}

std::string settling(const Node& node)
{
    for (const Node* at = &node; at; at = at->parent()) {
        if (at->isPaused() || at->numberOfRunningActions() <= at->numberOfEndlessActions())
            continue;
        if (at == &node)
            return fmt::format("{} still runs an action", node.name());
        return fmt::format("{} is carried by {}, which still runs an action", node.name(),
                           at->name().empty() ? "a node" : at->name());
    }
    return {};
}

} // namespace zelt
