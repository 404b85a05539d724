/*
 * Feeds the navigation bar's tap handler bare nodes that carry nothing but a tag, then checks the
 * events that come out and the entry remembered in the pool. Each test opens the bar with
 * setTouch, except the one about a closed bar, and sets the remembered entry before tapping.
 * Reading the events also empties the record, so a later check sees only what came after.
 */
#include "HomeStage.h"

#include "screens/activity/SecretStoreUI.h"
#include "screens/home/MainNavgView.h"
#include "screens/home/MainPageUI.h"
#include "screens/social/TeamListUI.h"

namespace zelt {
namespace {

class NavigationBarTest : public testing::HomeStage {
protected:
    void tapTag(MainNavgView& bar, int tag)
    {
        const NodePtr button = Node::create();
        button->setTag(tag);
        bar.onNavg1(button.get());
    }
    void currentIs(int entry) { pool->setMainNavgShowUI(static_cast<mMainNavgType>(entry)); }
    int current() const { return pool->getMainNavgShowUI(); }
};

TEST_F(NavigationBarTest, IgnoresTapsUntilItsScreenRefreshes)
{
    const auto bar = MainNavgView::create();
    // This flag is static and outlives a test. It starts false because a tap that is acted on can
    // set it, as the SOON button does below.
    SecretStoreUIView::Isfirst = false;
    tapTag(*bar, MainNavgView::STORE);
    EXPECT_TRUE(pushed().empty());
    EXPECT_FALSE(SecretStoreUIView::Isfirst);
}

TEST_F(NavigationBarTest, EachButtonOpensItsEntryUnlessItIsCurrent)
{
    const auto bar = MainNavgView::create();
    bar->setTouch(true);
    const struct {
        int tag;
        int entry;
        GAME_EVENT_ID event;
    } cases[] = {
        {MainNavgView::TEAM, 1, GAME_EVENT_TEAMLIST_SHOW},
        {MainNavgView::CAMPAIGN, 2, GAME_EVENT_LEVELLIST_SHOW},
        {MainNavgView::ADVENTURE, 3, GAME_EVENT_ACTIVITY_QIYU_SHOW},
        {MainNavgView::STORE, 4, GAME_EVENT_SECRETSTORE_SHOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        currentIs(MAIN_NAVG_NONE);
        // Any value but 0 would do here: the check at the end of the round shows that the store's
        // button put it back to 0.
        pool->setShopShowUI(static_cast<mShopShowUIType>(3));
        TeamListUIView::isFirst = false;
        tapTag(*bar, c.tag);
        EXPECT_EQ(TeamListUIView::isFirst, c.tag == MainNavgView::TEAM)
            << "only the line-up's button replays its entry";
        EXPECT_EQ(current(), c.entry);
        EXPECT_EQ(pushedIds(), std::vector<int>{c.event});
        tapTag(*bar, c.tag); // the current entry again: nothing
        EXPECT_TRUE(pushed().empty());
        if (c.tag == MainNavgView::STORE)
            EXPECT_EQ(pool->getShopShowUI(), 0);
    }
}

TEST_F(NavigationBarTest, HomeOnlyLeavesAnotherScreenAndSoonOnlyToasts)
{
    const auto bar = MainNavgView::create();
    bar->setTouch(true);
    currentIs(MAIN_NAVG_NONE); // the main page is up
    tapTag(*bar, MainNavgView::HOME);
    EXPECT_TRUE(pushed().empty());
    currentIs(2);
    tapTag(*bar, MainNavgView::HOME);
    // The order of these checks matters: the entry reads 0 straight after the tap, and turns to -1
    // only once pushedIds has run.
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(pushedIds(), std::vector<int>{GAME_EVENT_MAINPAGE_SHOW});
    EXPECT_EQ(current(), MAIN_NAVG_NONE); // until the main page's own show puts it back

    currentIs(3);

    // The second round shows that SOON toasts again on a repeated tap, where an entry's button
    // falls silent.
    for (int times = 0; times < 2; ++times) {
        SecretStoreUIView::Isfirst = false;
        tapTag(*bar, MainNavgView::SOON);
        EXPECT_EQ(current(), 3);
        EXPECT_TRUE(SecretStoreUIView::Isfirst);
        const auto heard = pushed();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], (Pushed{GAME_EVENT_TIP_UPDATA, {"Coming soon."}}));
    }
}

TEST_F(NavigationBarTest, TheRememberedEntryHoldsOnlyOnItsOwnScreen)
{
    // The main page's -1 stays remembered while a screen opened from it is up: its bar still leads home, and the
    // store's button on the store's own bar only clicks.
    const struct {
        const char* on;
        NodePtr view;
        int tag;
        int current;
        bool acts;
    } cases[] = {
        {"the main page", std::make_shared<MainPageUIView>(), MainNavgView::HOME, MAIN_NAVG_NONE, false},
        {"the tavern", std::make_shared<ScreenView>(), MainNavgView::HOME, MAIN_NAVG_NONE, true},
        {"the store", std::make_shared<SecretStoreUIView>(), MainNavgView::STORE, 4, false},
        {"the tavern", std::make_shared<ScreenView>(), MainNavgView::STORE, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        SCOPED_TRACE(c.tag);
        const auto bar = MainNavgView::create();
        // The parent tells the bar which screen it is on. Both store rows tap the same tag with
        // entry 4 remembered, so the parent alone decides between no event and one.
        c.view->addChild(bar);
        bar->setTouch(true);
        currentIs(c.current);
        tapTag(*bar, c.tag);
        EXPECT_EQ(pushed().size(), c.acts ? 1u : 0u);
    }
}

} // namespace
} // namespace zelt
