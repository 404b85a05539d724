#pragma once

#include "engine/Action.h"

namespace zelt {

/// Starts slowly: progress to the power `rate`.
IntervalActionPtr easeIn(IntervalActionPtr action, float rate);
/// Overshoots the end and springs back, swinging with `period` (a fraction of the duration).
IntervalActionPtr elasticOut(IntervalActionPtr action, float period = 0.3f);

} // namespace zelt
