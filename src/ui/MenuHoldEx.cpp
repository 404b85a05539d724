/*
 * Repeats the selected item's action on a timer that runs from a claimed touch until it ends or is
 * cancelled.
 */
#include "ui/MenuHoldEx.h"

namespace zelt {
namespace {

constexpr const char* REPEAT = "updateTime";

} // namespace

std::shared_ptr<MenuHoldEx> MenuHoldEx::create()
{
    auto menu = std::make_shared<MenuHoldEx>();
    menu->setTouchPriority(PRIORITY);
    return menu;
}

bool MenuHoldEx::touchBegan(const Touch& touch)
{
    if (!Menu::touchBegan(touch))
        return false;
    schedule(
        REPEAT, [this](float dt) { updateTime(dt); }, mTime, forever, mTime);
    return true;
}

void MenuHoldEx::updateTime(float)
{
    // The selection is asked for at each tick, so nothing fires while no item is selected.
    if (MenuItem* item = selectedItem())
        item->activate();
}

void MenuHoldEx::touchEnded(const Touch& touch)
{
    unschedule(REPEAT);
    Menu::touchEnded(touch);
}

void MenuHoldEx::touchCancelled(const Touch& touch)
{
    unschedule(REPEAT);
    Menu::touchCancelled(touch);
}

} // namespace zelt
