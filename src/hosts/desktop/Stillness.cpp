/*
 * Walks from a node up through its parents, keeping no state between calls: poseOf picks the frame
 * to measure, and settling returns the first reason found to go on waiting, the one nearest the
 * node.
 */
#include "hosts/desktop/Stillness.h"

#include "engine/Node.h"
#include "engine/ScrollView.h"

#include <fmt/core.h>

namespace zelt {

std::vector<double> poseOf(const Node& node)
{
    const Node* frame = &node;
    // The walk goes on to the root after a match, so the highest endless action wins. A root that
    // runs one has no parent and stands as its own frame.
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
        // A scroll view glides and eases to rest on a timer of its own, not on an action.
        if (const auto* view = dynamic_cast<const ScrollView*>(at); view && (view->isScrolling() || view->isDragging()))
            return fmt::format("{} is carried by {}, which still scrolls", node.name(),
                               view->name().empty() ? "a scroll view" : view->name());
        // Endless actions are part of the running count: 3 running with 2 endless leaves one that
        // ends, 2 with 2 leaves none.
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
