#pragma once

#include "ui/UISystem.h"

namespace zelt {

/// The screens the widget kit brings itself, each at its place in the registry's order: the busy overlay, the
/// global dialog, the floating tip and the notice banner.
ScreenFactory busyOverlayScreen();
ScreenFactory modalDialogScreen();
ScreenFactory tipScreen();
ScreenFactory noticeScreen();

/// The registry before the screens layer hands in its list.
ScreenList kitScreens();

} // namespace zelt
