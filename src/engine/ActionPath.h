#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <vector>

namespace zelt {

/// Moves by `offset` in `jumps` hops of `height` points.
IntervalActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
IntervalActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
/// Moves through `points` along a cardinal spline; `tension` 0 is a Catmull-Rom curve, 1 straight lines.
IntervalActionPtr splineTo(float duration, std::vector<Vec2> points, float tension);
/// The same with the points taken relative to where the node starts.
IntervalActionPtr splineBy(float duration, std::vector<Vec2> points, float tension);
/// Turns the node about its vertical axis from `startDegrees` by `deltaDegrees`, shown by scaling x by the cosine
/// of the angle times `scale`; past a quarter turn the node shows its mirror image, as its back.
IntervalActionPtr turn(float duration, float startDegrees, float deltaDegrees, float scale = 1);

} // namespace zelt
