/*
 * Prepares what the main page needs before it exists: the call registers the two bar classes and
 * installs the confirmed-purchase action at once, while the factory it returns hands over the
 * marquee and builds the page each time it runs.
 */
#include "screens/home/HomeScreens.h"

#include "logic/SendLogicPacket.h"
#include "screens/home/Announcement.h"
#include "screens/home/MainNavgView.h"
#include "screens/home/MainPageUI.h"
#include "screens/home/MainStatusView.h"
#include "ui/ModalDialogView.h"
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
    // The global question that the status bar's purchase asks sends the purchase when confirmed.
    ModalDialogView::sendBuyActionPoint = [] { SendLogicPacket::BuyActionPoint(); };
    return [] {
        if (UISystem* registry = UISystem::GetSingleton()) {
            std::shared_ptr<Announcement> marquee = Announcement::create();
            // Each callback holds the shared pointer, so the marquee lives as long as one of them
            // is kept.
            registry->setMarquee({[marquee] { return NodePtr(marquee); }, [marquee] { marquee->startRun(); },
                                  [marquee] { marquee->playMessage(); }});
        }
        return std::make_unique<MainPageUI>();
    };
}

} // namespace zelt
