#pragma once

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "ui/ScrollViewEx.h"

#include <memory>

namespace zelt {

/// A vertical scroll list built whole: a content layer at least as tall as the window, with a menu for the rows'
/// buttons. Buttons made through `guarded` ignore the release that ends a drag of the list.
class ScrollList : public ScrollViewEx {
public:
    /// Rows' menus take touches after the list, which claims a drag first.
    static constexpr int ROW_PRIORITY = 9;
    /// The menu draws above the rows' pictures and below their captions.
    static constexpr int MENU_Z = 5;

    /// `contentHeight` below the window's height is raised to it; the list opens at its top.
    static std::shared_ptr<ScrollList> create(Size viewSize, float contentHeight);

    Node& content() const { return *container(); }
    Menu& menu() const { return *m_menu; }
    float contentHeight() const { return containerSize().height; }

    /// The callback, run only when the list was not dragged by the touch that ends on the button.
    MenuItem::Callback guarded(MenuItem::Callback callback);
    /// Shows the top of the content.
    void showTop();
    /// Scrolls so that content height `y` is `fromBottom` points above the window's lower edge, within bounds.
    void showAt(float y, float fromBottom);

private:
    std::shared_ptr<Menu> m_menu;
};

} // namespace zelt
