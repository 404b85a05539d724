#include "screens/AllScreens.h"

#include "screens/home/HomeScreens.h"
#include "ui/KitScreens.h"

namespace zelt {

ScreenList allScreens()
{
    return {
        busyOverlayScreen(), modalDialogScreen(), mainPageScreen(), tipScreen(), noticeScreen(),
    };
}

} // namespace zelt
