#pragma once

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace zelt {

/// Actions that carry one property of the node from where it stands to a target in a straight line.
/// "To" ends at the value given; "By" adds it (scaling multiplies it).
IntervalActionPtr moveTo(float duration, Vec2 position);
IntervalActionPtr moveBy(float duration, Vec2 offset);
IntervalActionPtr scaleTo(float duration, float scale);
IntervalActionPtr scaleTo(float duration, float scaleX, float scaleY);
IntervalActionPtr scaleBy(float duration, float factor);
IntervalActionPtr rotateTo(float duration, float degrees);
IntervalActionPtr rotateBy(float duration, float degrees);
IntervalActionPtr fadeTo(float duration, uint8_t opacity);
IntervalActionPtr fadeIn(float duration);
IntervalActionPtr fadeOut(float duration);
IntervalActionPtr tintTo(float duration, Color3B color);
/// On a progress bar; other nodes are left alone.
IntervalActionPtr progressTo(float duration, float percentage);
IntervalActionPtr progressFromTo(float duration, float from, float to);

} // namespace zelt
