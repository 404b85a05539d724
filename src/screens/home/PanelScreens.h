#pragma once

#include "ui/UISystem.h"

namespace zelt {

/// The registry entries of the settings, the player's information, the news board and the gift-pack detail.
ScreenFactory settingScreen();
ScreenFactory userInfoScreen();
ScreenFactory placardScreen();
ScreenFactory giftDetailScreen();

} // namespace zelt
