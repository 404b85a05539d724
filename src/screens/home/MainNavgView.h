#pragma once

#include "engine/Layer.h"
#include "engine/Layout.h"
#include "engine/Sprite.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>

namespace zelt {

/// The navigation bar at the bottom of the main page and of most full-screen screens: the main page, the hero
/// line-up, the campaign, the adventure hub, the store and an entry still to come. The data pool remembers the
/// current entry, whose button does nothing on the entry's own screen. The bar ignores taps until its screen has
/// refreshed once. A screen that one of the buttons stands for gives its bar that button's tag (the layout's include
/// sets it), and the bar shows that button lit.
class MainNavgView : public Layer, public NavigationBarSlot {
public:
    /// The buttons' tags.
    enum Entry { HOME = 1, TEAM = 2, CAMPAIGN = 3, ADVENTURE = 4, STORE = 5, SOON = 6 };

    static std::shared_ptr<MainNavgView> create();
    bool init() { return true; }

    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    /// A bar that ignores taps is shown dimmed, so that its buttons do not look as if they would act.
    void setTouch(bool enabled) override;
    bool touchEnabled() const { return m_enabled; }
    /// Shows nothing new: what the bar shows is fixed by its layout.
    virtual void onDataUpdate(bool) {}

    void onNavg1(Node* item);

    /// The tag of the button lit as the screen the bar stands on, or 0 when the screen is none of theirs.
    int highlighted() const { return m_highlighted; }

    /// The show events of the screens the buttons lead to.
    static std::array<int, 5> destinationEvents();

private:
    /// The screen whose layout holds the bar; none for a bar on its own.
    const ScreenView* owner() const;
    /// Whether the button of `tag` stands for the entry now current, and so does nothing.
    bool isCurrent(int tag) const;
    void highlight(int entry);

    bool m_enabled = false;
    int m_highlighted = 0;
    std::shared_ptr<Node> mPanel;
    std::shared_ptr<Sprite> newsp;
    std::shared_ptr<Sprite> newsp1;
};

using MainNavgViewLoader = ViewLoader<MainNavgView>;

} // namespace zelt
