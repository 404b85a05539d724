#pragma once

#include "engine/MenuItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace zelt {

/// Buttons of which one is the current tab: the current one is disabled (it shows as chosen and takes no tap), the
/// others are enabled. A tap on another tab makes it current and tells the owner.
class TabGroup {
public:
    using Changed = std::function<void(int tab)>;

    /// Adds a tab; its index is its place in order. The group sets the button's callback unless `ownTaps` is
    /// false, when whoever answers the button calls `tap`.
    int add(const std::shared_ptr<MenuItem>& button, bool ownTaps = true);
    /// A tap on `tab`: it becomes current and the owner is told, unless it already is or the group is locked.
    void tap(int tab);
    /// Makes `tab` current without telling the owner; outside the tabs, nothing.
    void select(int tab);
    int current() const { return m_current; }
    int size() const { return static_cast<int>(m_tabs.size()); }
    MenuItem* tab(int index) const;
    /// While locked no tap changes the tab (a detail panel is open, say).
    void setLocked(bool locked) { m_locked = locked; }

    Changed onChanged;

private:
    std::vector<std::weak_ptr<MenuItem>> m_tabs;
    int m_current = -1;
    bool m_locked = false;
};

} // namespace zelt
