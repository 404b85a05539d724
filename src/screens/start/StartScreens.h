#pragma once

#include "ui/UISystem.h"

namespace zelt {

// The screens from the logo to role creation, each at its place in the registry's order.
ScreenFactory introStoryScreen();
ScreenFactory logoScreen();
ScreenFactory roleCreationScreen();
ScreenFactory loginScreen();
ScreenFactory updateScreen();
ScreenFactory accountScreen();

} // namespace zelt
