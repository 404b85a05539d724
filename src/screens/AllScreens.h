#pragma once

#include "ui/UISystem.h"

namespace zelt {

/// Every screen of the game, in the registry's order of creation. Screens that care about the same event hear it
/// in this order, so a screen's place here is part of its behaviour.
ScreenList allScreens();

} // namespace zelt
