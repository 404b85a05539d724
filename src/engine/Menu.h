#pragma once

#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <initializer_list>
#include <memory>

namespace zelt {

/// Holds `MenuItem`s and routes touches to them: a touch that begins on an enabled, visible item is claimed and
/// swallowed, the item under the finger is selected as it moves, and the selected one is activated on release,
/// however far the finger travelled. It stands at the origin of its parent, so items use the parent's coordinates.
class Menu : public Node, public TouchReceiver {
public:
    static constexpr int defaultPriority = -128;

    static std::shared_ptr<Menu> create(std::initializer_list<MenuItemPtr> items = {});

    void addItem(MenuItemPtr item, int zOrder = 0) { addChild(std::move(item), zOrder); }

    /// Takes effect from the next time the menu enters the running scene, or at once while it runs.
    void setTouchPriority(int priority);
    int touchPriority() const { return m_priority; }
    void setSwallowsTouches(bool swallows);
    /// A disabled menu takes no touches; a touch it holds is cancelled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    MenuItem* selectedItem() const { return m_selected.lock().get(); }

    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void onEnter() override;
    void onExit() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    /// The enabled, visible item under a world point, topmost first.
    std::shared_ptr<MenuItem> itemAt(Vec2 world);
    void select(const std::shared_ptr<MenuItem>& item);
    bool isTracking() const { return m_tracking; }
    /// Back to waiting without activating anything.
    void reset();

private:
    void enroll();

    std::weak_ptr<MenuItem> m_selected;
    int m_priority = defaultPriority;
    int m_touchId = 0;
    bool m_swallows = true;
    bool m_enabled = true;
    bool m_tracking = false;
};

} // namespace zelt
