#pragma once

#include "ui/UISystem.h"

namespace zelt {

// The registry entries of the player's social screens: arena, line-up, quests, chat, mail, another player's
// heroes, the level-up popup and the VIP privileges.
ScreenFactory rankListScreen();
ScreenFactory teamListScreen();
ScreenFactory taskInfoScreen();
ScreenFactory chatMessageScreen();
ScreenFactory messageScreen();
ScreenFactory otherHeroInfoScreen();
ScreenFactory userUpgradeScreen();
ScreenFactory vipPrivilegeScreen();

} // namespace zelt
