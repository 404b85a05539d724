/*
 * Turns touches into a selected and then an activated item, and lays children out in a column or a
 * row. The menu is enrolled with the touch dispatcher while it runs and is enabled. touchBegan
 * claims one touch; touchMoved, touchEnded and touchCancelled act on that touch alone, by its id,
 * until reset drops the claim. The selected item is held weakly, so it may be gone when a later
 * event locks it.
 */
#include "engine/Menu.h"

#include <algorithm>

namespace zelt {
namespace {

bool shownWithAncestors(const Node& node)
{
    for (const Node* n = &node; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

} // namespace

std::shared_ptr<Menu> Menu::create(std::initializer_list<MenuItemPtr> items)
{
    auto menu = std::make_shared<Menu>();
    for (const auto& item : items)
        if (item)
            menu->addItem(item);
    return menu;
}

void Menu::enroll()
{
    auto& touches = TouchDispatcher::shared();
    if (isRunning() && m_enabled)
        touches.add(std::static_pointer_cast<Menu>(shared_from_this()), m_priority, m_swallows);
    else
        touches.remove(this);
}

void Menu::setTouchPriority(int priority)
{
    m_priority = priority;
    // A menu that is not enrolled just keeps the value; enroll passes it on when onEnter or
    // setEnabled calls it.
    if (TouchDispatcher::shared().contains(this))
        enroll();
}

void Menu::setSwallowsTouches(bool swallows)
{
    m_swallows = swallows;
    if (TouchDispatcher::shared().contains(this))
        enroll();
}

void Menu::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled && m_tracking) {
        // The item has to be told here, because reset forgets it without calling unselected.
        if (auto item = m_selected.lock())
            item->unselected();
        reset();
    }
    enroll();
}

void Menu::onEnter()
{
    // The base sets the running flag that enroll tests, so it goes first.
    Node::onEnter();
    enroll();
}

void Menu::onExit()
{
    TouchDispatcher::shared().remove(this);
    reset();
    Node::onExit();
}

std::shared_ptr<MenuItem> Menu::itemAt(Vec2 world)
{
    const auto& items = sortedChildren();
    // Drawing order runs from bottom to top, hence the reverse walk; children that are not items
    // are passed over.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->contains(world))
            return item;
    }
    return nullptr;
}

void Menu::select(const std::shared_ptr<MenuItem>& item)
{
    auto current = m_selected.lock();
    if (current == item)
        return;
    if (current)
        current->unselected();
    m_selected = item;
    if (item)
        item->selected();
}

void Menu::reset()
{
    m_tracking = false;
    m_selected.reset();
}

bool Menu::touchBegan(const Touch& touch)
{
    if (m_tracking || !m_enabled || !shownWithAncestors(*this))
        return false;
    auto item = itemAt(touch.location);
    if (!item)
        return false;
    m_tracking = true;
    m_touchId = touch.id;
    select(item);
    return true;
}

void Menu::touchMoved(const Touch& touch)
{
    if (m_tracking && touch.id == m_touchId)
        select(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch)
{
    if (!m_tracking || touch.id != m_touchId)
        return;
    auto item = m_selected.lock();
    // The claim ends before activate, so a callback that disables this menu finds no tracked touch
    // to cancel.
    reset();
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(const Touch& touch)
{
    if (!m_tracking || touch.id != m_touchId)
        return;
    if (auto item = m_selected.lock())
        item->unselected();
    reset();
}

void Menu::alignItemsVertically(float padding)
{
    // Starting at minus one padding cancels the one added after the last child. Heights 20 and 30
    // with padding 5 give 55: y starts at 27.5 and the centres land at 17.5 and -12.5.
    float height = -padding;
    for (const auto& child : children())
        height += child->contentSize().height * child->scaleY() + padding;
    float y = height / 2;
    for (const auto& child : children()) {
        const float h = child->contentSize().height * child->scaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding)
{
    // Widths 40 and 60 with padding 10 give 110: x starts at -55 and the centres land at -35 and
    // 25.
    float width = -padding;
    for (const auto& child : children())
        width += child->contentSize().width * child->scaleX() + padding;
    float x = -width / 2;
    for (const auto& child : children()) {
        const float w = child->contentSize().width * child->scaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

} // namespace zelt
