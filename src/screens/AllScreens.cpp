#include "screens/AllScreens.h"

#include "screens/battle/BattleFieldUI.h"
#include "screens/campaign/FightResultUI.h"
#include "screens/campaign/LevelListUI.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/home/HomeScreens.h"
#include "screens/home/PanelScreens.h"
#include "screens/start/StartScreens.h"
#include "ui/KitScreens.h"

namespace zelt {

ScreenList allScreens()
{
    // One screen a line, in the registry's order.
    // clang-format off
    return {
        busyOverlayScreen(),
        introStoryScreen(),
        modalDialogScreen(),
        logoScreen(),
        roleCreationScreen(),
        loginScreen(),
        mainPageScreen(),
        battleFieldScreen(),
        settingScreen(),
        levelListScreen(),
        fightResultScreen(),
        tipScreen(),
        userInfoScreen(),
        noticeScreen(),
        updateScreen(),
        accountScreen(),
        placardScreen(),
        giftDetailScreen(),
        equipmentListScreen(),
        equipmentUpgradeScreen(),
        equipmentStrengthenScreen(),
        equipmentPickerScreen(),
        equipmentInfoScreen(),
        bagScreen(),
    };
    // clang-format on
}

} // namespace zelt
