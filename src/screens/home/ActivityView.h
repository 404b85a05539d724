#pragma once

#include "engine/Layer.h"

namespace zelt {

/// The base of the activity pages still to be written; the pages show nothing yet and nothing creates them.
class ActivityView : public Layer {};

/// The page of the cheese activity.
class ActivityCheeseView : public ActivityView {};

/// The page of the creep activity.
class ActivityCreepView : public ActivityView {};

/// The page of the shunt activity.
class ActivityShuntView : public ActivityView {};

} // namespace zelt
