#include "screens/AllScreens.h"

#include "screens/home/HomeScreens.h"
#include "screens/home/PanelScreens.h"
#include "ui/KitScreens.h"

namespace zelt {

ScreenList allScreens()
{
    return {
        busyOverlayScreen(), modalDialogScreen(), mainPageScreen(), settingScreen(),    tipScreen(),
        userInfoScreen(),    noticeScreen(),      placardScreen(),  giftDetailScreen(),
    };
}

} // namespace zelt
