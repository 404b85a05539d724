#include "screens/home/MainNavgView.h"

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "model/DataPool.h"
#include "screens/activity/ActivityQiYuUI.h"
#include "screens/activity/SecretStoreUI.h"
#include "screens/campaign/LevelListUI.h"
#include "screens/home/HomePlayer.h"
#include "screens/home/HomeTexts.h"
#include "screens/home/MainPageUI.h"
#include "screens/social/TeamListUI.h"
#include "services/EventSystem.h"
#include "ui/Kit.h"

#include <algorithm>
#include <array>

namespace zelt {
namespace {

/// What each button opens, and the navigation value for which it does nothing.
struct Destination {
    int entry;
    int event;
};
constexpr std::array<Destination, 5> DESTINATIONS{{
    {0, GAME_EVENT_MAINPAGE_SHOW},
    {1, GAME_EVENT_TEAMLIST_SHOW},
    {2, GAME_EVENT_LEVELLIST_SHOW},
    {3, GAME_EVENT_ACTIVITY_QIYU_SHOW},
    {4, GAME_EVENT_SECRETSTORE_SHOW},
}};
/// A bar that ignores taps is drawn dark and faded into the ground behind it, so that it reads as out of use on a
/// dark screen as on a light one.
constexpr Color3B DIMMED{72, 72, 84};
constexpr uint8_t DIMMED_OPACITY = 170;
constexpr Color3B UNDIMMED{255, 255, 255};
constexpr uint8_t UNDIMMED_OPACITY = 255;
constexpr const char* LIT_BUTTON = "QV_nav_btn_s.png";
/// The lit button's caption is gold.
constexpr Color3B LIT_CAPTION{233, 196, 106};
/// The store opens on hero recruitment.
constexpr mShopShowUIType RECRUIT_TAB{0};

/// The current value for which a button is skipped: the main page's own -1 for the home button.
int skippedWhen(int tag)
{
    return tag == MainNavgView::HOME ? MAIN_NAVG_NONE : DESTINATIONS[static_cast<size_t>(tag - 1)].entry;
}

/// Lets the colour and opacity of `node` tint everything under it.
void cascadeColour(Node& node)
{
    node.setCascadeColorEnabled(true);
    node.setCascadeOpacityEnabled(true);
    for (const NodePtr& child : node.children())
        cascadeColour(*child);
}

/// Whether `view` is the screen that the button of `tag` leads to.
bool leadsTo(int tag, const ScreenView& view)
{
    switch (tag) {
    case MainNavgView::HOME: return dynamic_cast<const MainPageUIView*>(&view) != nullptr;
    case MainNavgView::TEAM: return dynamic_cast<const TeamListUIView*>(&view) != nullptr;
    case MainNavgView::CAMPAIGN: return dynamic_cast<const LevelListUIView*>(&view) != nullptr;
    case MainNavgView::ADVENTURE: return dynamic_cast<const ActivityQiYuUIView*>(&view) != nullptr;
    case MainNavgView::STORE: return dynamic_cast<const SecretStoreUIView*>(&view) != nullptr;
    default: return false;
    }
}

} // namespace

std::shared_ptr<MainNavgView> MainNavgView::create()
{
    auto bar = std::make_shared<MainNavgView>();
    return bar->init() ? bar : nullptr;
}

void MainNavgView::bind(LayoutBinder& layout)
{
    layout.member("mPanel", mPanel);
    layout.member("newsp", newsp);
    layout.member("newsp1", newsp1);
    for (const char* name : {"onNavg1", "onNavg2", "onNavg3", "onNavg4", "onNavg5", "onNavg6"})
        layout.onTap(name, &MainNavgView::onNavg1);
}

void MainNavgView::onLayoutLoaded()
{
    highlight(tag());
    if (mPanel) {
        mPanel->setScale(kit::uiScale());
        cascadeColour(*mPanel);
    }
    setTouch(m_enabled);
}

void MainNavgView::setTouch(bool enabled)
{
    m_enabled = enabled;
    if (mPanel) {
        mPanel->setColor(enabled ? UNDIMMED : DIMMED);
        mPanel->setOpacity(enabled ? UNDIMMED_OPACITY : DIMMED_OPACITY);
    }
}

void MainNavgView::highlight(int entry)
{
    if (entry < HOME || entry > STORE || !mPanel)
        return;
    for (const auto& menu : mPanel->children())
        for (const auto& child : menu->children()) {
            auto* button = dynamic_cast<MenuItemImage*>(child.get());
            if (!button || button->tag() != entry)
                continue;
            SpritePtr lit = kit::picture(LIT_BUTTON);
            if (!lit)
                return;
            button->setNormalImage(lit);
            lit->setLocalZOrder(-1); // under the button's icon and caption

            for (const auto& part : button->children())
                if (auto* caption = dynamic_cast<Label*>(part.get()))
                    caption->setColor(LIT_CAPTION);
            m_highlighted = entry;
            return;
        }
}

std::array<int, 5> MainNavgView::destinationEvents()
{
    std::array<int, 5> events{};
    static_assert(DESTINATIONS.size() == events.size());
    std::ranges::transform(DESTINATIONS, events.begin(), &Destination::event);
    return events;
}

const ScreenView* MainNavgView::owner() const
{
    for (const Node* above = parent(); above; above = above->parent())
        if (const auto* view = dynamic_cast<const ScreenView*>(above))
            return view;
    return nullptr;
}

bool MainNavgView::isCurrent(int tag) const
{
    const DataPool* pool = DataPool::GetSingleton();
    if (!pool || pool->getMainNavgShowUI() != skippedWhen(tag))
        return false;
    // The remembered entry outlives the screen it names: the main page's value stays while the roster or a shop
    // opened from it is up. The bar of another screen than the entry's leads there all the same.
    const ScreenView* view = owner();
    return !view || leadsTo(tag, *view);
}

void MainNavgView::onNavg1(Node* item)
{
    if (!m_enabled)
        return;
    SecretStoreUIView::setIsfirst(true);
    const int tag = item ? item->tag() : 0;
    DataPool* pool = DataPool::GetSingleton();
    if (tag == SOON) {
        kit::showTip(home::ComingSoon);
    } else if (tag >= HOME && tag <= STORE && pool && !isCurrent(tag)) {
        const Destination& to = DESTINATIONS[static_cast<size_t>(tag - 1)];
        pool->setMainNavgShowUI(static_cast<mMainNavgType>(to.entry));
        if (tag == STORE)
            pool->setShopShowUI(RECRUIT_TAB);
        home::push(to.event);
        if (tag == TEAM)
            TeamListUIView::setIsfirst(true);
    }
    home::playClick();
}

} // namespace zelt
