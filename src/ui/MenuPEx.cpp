/*
 * Tells taps from drags by noting where a touch starts and whether it moved.
 */
#include "ui/MenuPEx.h"

#include "ui/Kit.h"

#include <algorithm>
#include <cmath>

namespace zelt {

std::shared_ptr<MenuPEx> MenuPEx::create(Rect clip)
{
    auto menu = std::make_shared<MenuPEx>();
    menu->setTouchPriority(PRIORITY);
    menu->m_clip = clip;
    return menu;
}

bool MenuPEx::touchBegan(const Touch& touch)
{
    m_start = touch.location;
    if (m_clip.size.width != 0 && m_clip.size.height != 0 && !m_clip.contains(touch.location))
        return false;
    m_moved = false;
    return Menu::touchBegan(touch);
}

void MenuPEx::touchMoved(const Touch& touch)
{
    m_moved = true;
    Menu::touchMoved(touch);
}

void MenuPEx::touchEnded(const Touch& touch)
{
    if (m_moved) {
        const Size window = kit::windowSize();
        const Vec2 travel = touch.location - m_start;
        // Small jitter is forgiven: in a 640 by 960 window the limit is 640 / 50 = 12.8 points,
        // measured straight from start to release.
        if (std::hypot(travel.x, travel.y) < std::min(window.width, window.height) * TAP_FRACTION)
            m_moved = false;
    }
    if (m_moved) {
        // Replaces the base's release handling, so a drag activates no item.
        reset();
        return;
    }
    Menu::touchEnded(touch);
}

} // namespace zelt
