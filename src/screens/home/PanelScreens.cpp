/*
 * Supplies the factories that make these screens: the settings come from their description through
 * screenOf, while the other three construct a new screen object on each call.
 */
#include "screens/home/PanelScreens.h"

#include "screens/home/GiftDetail.h"
#include "screens/home/Placard.h"
#include "screens/home/Setting.h"
#include "screens/home/UserInfo.h"

namespace zelt {

ScreenFactory settingScreen()
{
    return screenOf<SettingUIView>(SETTING_SCREEN);
}

ScreenFactory userInfoScreen()
{
    return [] { return std::make_unique<userInfoUI>(); };
}

ScreenFactory placardScreen()
{
    return [] { return std::make_unique<placardUI>(); };
}

ScreenFactory giftDetailScreen()
{
    return [] { return std::make_unique<giftDetailUI>(); };
}

} // namespace zelt
