/*
 * Checks the main page from its handlers outwards: which event a button pushes, which marks are
 * lit, and how birds, chat line and tutorial overlay follow a refresh. Tests open the page with
 * showMainPage(), change the model or call a handler on the view, and then look at the view, the
 * pool or the recorded events. Model changes are made before the event that makes the page read
 * them.
 */
#include "HomeStage.h"

#include "model/ChatData.h"
#include "screens/home/MainNavgView.h"

#include <cstdlib>

namespace zelt {
namespace {

class MainPageTest : public testing::HomeStage {
protected:
    // Calls the page's handler directly with a loose node that carries nothing but the tag, so
    // neither the menu nor the layout's buttons take part.
    void tapFeature(MainPageUIView& page, int tag)
    {
        const NodePtr button = Node::create();
        button->setTag(tag);
        page.onMainPageBtn(button.get());
    }

    // Changes the model only; the tests raise GAME_EVENT_CHATMESSAGE_UPDATA afterwards to have the
    // page show the line.
    void chat(ENUM_CHAT_TYPE type, std::string text)
    {
        Record line;
        line.type = type;
        line.senderName = "Marlow";
        line.text = std::move(text);
        pool->GetChatData()->AddChatMsg(line);
    }
};

TEST_F(MainPageTest, ShowingItLeavesNoNavigationEntryCurrent)
{
    // Starts from another entry, so the check below proves a reset and not just a default value.
    pool->setMainNavgShowUI(static_cast<mMainNavgType>(4));
    MainPageUIView* page = showMainPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(mainPage()->IsShow());
    EXPECT_EQ(pool->getMainNavgShowUI(), MAIN_NAVG_NONE);
}

TEST_F(MainPageTest, FeatureButtonsChooseAPageAndOpenTheirScreen)
{
    MainPageUIView* page = showMainPage();
    const struct {
        int tag;
        GAME_EVENT_ID event;
        int activityPage;
    } cases[] = {
        {1, GAME_EVENT_COLLECTION_ACTIVITY_SHOW, 7},
        {2, GAME_EVENT_COLLECTION_ACTIVITY_SHOW, 2},
        {3, GAME_EVENT_COLLECTION_ACTIVITY_SHOW, 0},
        {11, GAME_EVENT_COLLECTION_ACTIVITY_SHOW, 3},
        {4, GAME_EVENT_INHERIT_SHOW, -1},
        {5, GAME_EVENT_HERO_OPERATE_SHOW, -1},
        {6, GAME_EVENT_ACHIEVEMENTVIEW_SHOW, -1},
        {7, GAME_EVENT_TASKINFO_SHOW, -1},
        {8, GAME_EVENT_MESSAGE_SHOW, -1},
        {9, GMAE_EVENT_EQUIP_STRENGTHEN_SHOW, -1},
        {10, GAME_EVENT_BAGOWN_SHOW, -1},
        {12, GAME_EVENT_RECHARGE_SHOW, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // Puts back a value that no button sets. Without it, tag 4 would still find the 3 left by
        // tag 11, and its expected -1, meaning the button chose no page, would fail.
        pool->setActivityShowUI(static_cast<mActivityShowUIType>(-1));
        tapFeature(*page, c.tag);
        EXPECT_EQ(pushedIds(), std::vector<int>{c.event});
        EXPECT_EQ(pool->getActivityShowUI(), c.activityPage);
    }
    // Tag 13 is on a button in the layout, yet tapping it pushes none of the watched events.
    tapFeature(*page, 13);
    EXPECT_TRUE(pushed().empty());

    page->onHeroLiaoTian(nullptr);
    EXPECT_EQ(pushedIds(), std::vector<int>{GAME_EVENT_CHATMESSAGE_SHOW});
}

TEST_F(MainPageTest, EquipmentAndBagButtonsPutOutTheirOwnMarks)
{
    MainPageUIView* page = showMainPage();
    // Both marks are lit by hand first, so that each tap can be seen to put out one and leave the
    // other.
    page->showorHideTips(MainPageUIView::MARK_EQUIPMENT, true);
    page->showorHideTips(MainPageUIView::MARK_ITEMS, true);
    tapFeature(*page, MainPageUIView::EQUIPMENT);
    EXPECT_FALSE(page->tipMark(MainPageUIView::MARK_EQUIPMENT)->isVisible());
    EXPECT_TRUE(page->tipMark(MainPageUIView::MARK_ITEMS)->isVisible());
    tapFeature(*page, MainPageUIView::BAG);
    EXPECT_FALSE(page->tipMark(MainPageUIView::MARK_ITEMS)->isVisible());
    page->showorHideTips(12, true); // no such mark
}

TEST_F(MainPageTest, EveryFullRefreshReplacesTheFlock)
{
    // A fixed seed makes the flocks repeat from run to run, while twenty refreshes still try a
    // range of sizes.
    std::srand(7);
    addPicture("QV_Bird_0.png", {180, 180});
    MainPageUIView* page = showMainPage();
    Node* first = page->birdHolder();
    ASSERT_NE(first, nullptr);
    // Shares ownership of the first holder. Once the page lets go of it, the raw pointer alone
    // might dangle, and its parent could not be checked at the end.
    const NodePtr kept = first->shared_from_this();
    for (int refresh = 0; refresh < 20; ++refresh) {
        raise(GAME_EVENT_MAINPAGE_UPDATA);
        Node* holder = page->birdHolder();
        ASSERT_NE(holder, nullptr);
        EXPECT_GE(holder->children().size(), 1u);
        EXPECT_LE(holder->children().size(), 8u);
        EXPECT_EQ(holder->parent()->children().size(), 1u); // the old holder is gone
    }
    EXPECT_EQ(kept->parent(), nullptr);
    // A refresh that is not a full one takes the birds away and puts none in their place.
    page->onDataUpdate(false);
    EXPECT_EQ(page->birdHolder(), nullptr);
}

TEST_F(MainPageTest, ChatLineShowsTheNewestLineInTheColourOfTheFirst)
{
    MainPageUIView* page = showMainPage();
    EXPECT_EQ(page->chatLine(), nullptr);

    chat(CHAT_TYPE_SYSTEM, "hello");
    raise(GAME_EVENT_CHATMESSAGE_UPDATA);
    ASSERT_NE(page->chatLine(), nullptr);
    EXPECT_EQ(page->chatLine()->string(), "Marlow:hello");
    EXPECT_EQ(page->chatLine()->color(), (Color3B{255, 0, 0}));
    EXPECT_FALSE(page->chatEllipsis()->isVisible());

    chat(CHAT_TYPE_WORLD, std::string(200, 'w'));
    raise(GAME_EVENT_CHATMESSAGE_UPDATA);
    // The world line keeps the red of the system line before it: the colour is settled by the
    // first line and not by each new one.
    EXPECT_EQ(page->chatLine()->color(), (Color3B{255, 0, 0}));
    EXPECT_TRUE(page->chatEllipsis()->isVisible());
    // Two hundred letters do not fit into 540 points, so the text is cut and the ellipsis shown.
    EXPECT_LE(page->chatLine()->contentSize().width, 0.9f * 600);

    chat(CHAT_TYPE_WORLD, "short");
    raise(GAME_EVENT_CHATMESSAGE_UPDATA);
    EXPECT_TRUE(page->chatEllipsis()->isVisible()); // the box stays fixed
}

TEST_F(MainPageTest, TipMarksAreReadOnceFromTheModel)
{
    // Has to come before the page opens, because the marks are read only once.
    player->SetLevel(5);
    MainPageUIView* page = showMainPage();
    // Empty achievement groups still light the gift pack; the player is above the war tree's level.
    EXPECT_TRUE(page->tipMark(MainPageUIView::MARK_GIFT_PACK)->isVisible());
    EXPECT_TRUE(page->tipMark(MainPageUIView::MARK_ADVENTURE)->isVisible());
    for (const int quiet : {MainPageUIView::MARK_VIP, MainPageUIView::MARK_SIGN_IN, MainPageUIView::MARK_MAIL,
                            MainPageUIView::MARK_TASKS, MainPageUIView::MARK_HALL})
        EXPECT_FALSE(page->tipMark(quiet)->isVisible()) << quiet;
}

TEST_F(MainPageTest, TutorialStepShowsItsOverlayAndItsTapOpensTheStore)
{
    MainPageUIView* page = showMainPage();
    // Setting the id shows nothing by itself; the refresh raised next creates the overlay from it.
    mainPage()->setTipId(94);
    raise(GAME_EVENT_MAINPAGE_UPDATA);
    guidelinesLayer* overlay = page->guide();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->tipId(), 94);
    overlay->guideMenuItemCallback(nullptr);
    // Kept in a variable because reading empties the record, and both ends of the search must come
    // from the same list. The search allows for other events pushed by the refresh or the tap.
    const auto heard = pushedIds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), GAME_EVENT_SECRETSTORE_SHOW), heard.end());
    EXPECT_EQ(pool->getShopShowUI(), 0);
}

} // namespace
} // namespace zelt
