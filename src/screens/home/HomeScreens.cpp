#include "screens/home/HomeScreens.h"

#include "screens/home/Announcement.h"
#include "screens/home/MainNavgView.h"
#include "screens/home/MainPageUI.h"
#include "screens/home/MainStatusView.h"
#include "ui/Screen.h"

namespace zelt {

void registerBars()
{
    LayoutLibrary& pieces = sharedLayoutPieces();
    pieces.add<MainStatusView>("MainStatusView");
    pieces.add<MainNavgView>("MainNavgView");
}

ScreenFactory mainPageScreen()
{
    registerBars();
    return [] {
        if (UISystem* registry = UISystem::GetSingleton()) {
            std::shared_ptr<Announcement> marquee = Announcement::create();
            registry->setMarquee({[marquee] { return NodePtr(marquee); }, [marquee] { marquee->startRun(); },
                                  [marquee] { marquee->playMessage(); }});
        }
        return std::make_unique<MainPageUI>();
    };
}

} // namespace zelt
