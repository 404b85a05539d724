#pragma once

#include "ui/UISystem.h"

namespace zelt {

/// The registry entry of the main page. Making it also gives every layout the two bars and hands the registry
/// the marquee, so that both exist as soon as the screens do.
ScreenFactory mainPageScreen();

/// Lets layouts include the status bar and the navigation bar.
void registerBars();

} // namespace zelt
