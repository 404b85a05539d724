#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <functional>

namespace zelt {

class Node;

/// Actions that act once and finish at once.
ActionPtr call(std::function<void()> function);
ActionPtr callWithNode(std::function<void(Node&)> function);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
/// Takes the node out of its parent (stopping its actions and timers with `cleanup`).
ActionPtr removeSelf(bool cleanup = true);

} // namespace zelt
