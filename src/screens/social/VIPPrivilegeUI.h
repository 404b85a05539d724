#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewPage.h"

#include <array>
#include <memory>
#include <utility>

namespace zelt {

/// The VIP privileges: the player's VIP level and the way to the next, and a card of privileges for each level
/// from the player's on, paged sideways under a strip of three tabs that names the level shown and its neighbours.
class VIPPrivilegeUIView : public ScreenView, public ScrollViewPageDelegate {
public:
    /// The page the strip was last drawn for, shared by every view of the screen.
    static inline int lastStripPage = -1;
    /// The bar's length when full, in points.
    static constexpr float BAR_LENGTH = 407;

    static std::shared_ptr<VIPPrivilegeUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onBackButon(Node* sender);
    void onForLeaveButton(Node* sender);
    /// Turns to the level tab `tab` (0 to 2) names, or to the page beside the one shown.
    void onTab(int tab);
    void onArrow(int step);
    void onTab1();
    void onTab2();
    void onTab3();
    void onLeftArrow();
    void onRightArrow();

    void scrollViewDidScroll(ScrollView&) override {}
    void scrollViewDidZoom(ScrollView&) override {}
    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2, Vec2, Node*, int) override {}
    void scrollViewScrollEnd(Node* page, int index) override;

    ScrollViewPage* pager() const { return m_pager.get(); }
    int firstLevel() const { return m_firstLevel; }
    int pageCount() const { return m_pages; }
    Sprite* tab(int tab) const { return m_tabs[size_t(tab)].get(); }
    Sprite* tabLevel(int tab) const { return m_tabLevels[size_t(tab)].get(); }
    /// The page whose level tab `tab` names.
    int tabPage(int tab) const { return m_tabPages[size_t(tab)]; }

private:
    void drawStrip(int page);
    void turnTo(int page);

    std::shared_ptr<Sprite> NowVip;
    std::shared_ptr<Sprite> NextVip;
    std::array<std::shared_ptr<Sprite>, 3> m_tabs;
    std::array<std::shared_ptr<Sprite>, 3> m_tabLevels;
    std::shared_ptr<Sprite> rightA;
    std::shared_ptr<Sprite> leftA;
    /// The arrows' touch areas, shown with their arrows.
    std::shared_ptr<MenuItem> m_rightTap;
    std::shared_ptr<MenuItem> m_leftTap;
    std::shared_ptr<Label> tipsMessage;
    std::shared_ptr<Label> progressTxt;
    std::shared_ptr<NineSliceSprite> progressBar;
    std::shared_ptr<Layer> mAction;
    std::shared_ptr<Layer> mAction1;
    std::shared_ptr<Node> m_cards;
    std::shared_ptr<ScrollViewPage> m_pager;
    std::array<int, 3> m_tabPages{0, 1, 2};
    int m_firstLevel = 1;
    int m_pages = 0;
    /// The VIP level and experience the cards were built for.
    std::pair<int, unsigned> m_shown{-1, 0};
    float m_scale = 1;
};

using VIPPrivilegeUIViewLoader = ViewLoader<VIPPrivilegeUIView>;

/// The VIP privileges' screen object: shown from the player's information, the recharge and the activity centre.
class VIPPrivilegeUI : public Screen<VIPPrivilegeUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    VIPPrivilegeUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
