#include "screens/AllScreens.h"

#include "ui/KitScreens.h"

namespace zelt {

ScreenList allScreens()
{
    return {
        busyOverlayScreen(),
        modalDialogScreen(),
        tipScreen(),
        noticeScreen(),
    };
}

} // namespace zelt
