#pragma once

#include "ui/UISystem.h"

namespace zelt {

/// The registry entries of the adventures: the hub, the bandits, the war tree and the escort.
ScreenFactory activityQiYuScreen();
ScreenFactory activityQiYuZeiScreen();
ScreenFactory warTreeScreen();
ScreenFactory convoyScreen();

} // namespace zelt
