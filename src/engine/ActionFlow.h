#pragma once

#include "engine/Action.h"

#include <vector>

namespace zelt {

/// Runs the steps one after another; the time a step leaves over goes to the next within the same frame.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs the parts together until the longest has finished.
ActionPtr parallel(std::vector<ActionPtr> parts);
/// Runs `action` `times` times from its start; `Node::forever` never ends.
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr repeatForever(ActionPtr action);
/// Waits.
IntervalActionPtr delay(float seconds);

template <class... Steps>
ActionPtr sequence(Steps&&... steps)
{
    std::vector<ActionPtr> list;
    (list.emplace_back(std::forward<Steps>(steps)), ...);
    return sequence(std::move(list));
}

template <class... Parts>
ActionPtr parallel(Parts&&... parts)
{
    std::vector<ActionPtr> list;
    (list.emplace_back(std::forward<Parts>(parts)), ...);
    return parallel(std::move(list));
}

} // namespace zelt
