/*
 * Builds a menu and gives it the caller's touch priority.
 */
#include "ui/MenuEx.h"

namespace zelt {

std::shared_ptr<MenuEx> MenuEx::create(int priority)
{
    auto menu = std::make_shared<MenuEx>();
    menu->setTouchPriority(priority);
    return menu;
}

} // namespace zelt
