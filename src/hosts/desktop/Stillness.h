#pragma once

#include <string>
#include <vector>

namespace zelt {

class Node;

/// Where a node stands as a player sees it, as numbers to compare from one frame to the next: the map from its
/// box to the world (so its corners, its scale and its turn) and the box's size. A node counts as standing still
/// once its pose is the same on two frames running and it is not `settling`.
///
/// A node that pulses or bobs for ever would never stand still by that measure, yet a player taps it all the same:
/// for it, and for the nodes it carries, the pose is that of the frame it pulses in, the parent of the highest node
/// on its way up that runs an action repeating for ever. A scroll or slide of that frame still counts as moving.
std::vector<double> poseOf(const Node& node);

/// Why the node is not yet where it will stay: an action that ends by itself runs on it or on one of its ancestors,
/// such as a window's pop-in or slide, which may pause between its steps with the box unchanged, or a scroll view
/// that carries it still glides or eases to rest. Empty when none does; actions repeating for ever and those of a
/// held (paused) node do not count.
std::string settling(const Node& node);

} // namespace zelt
