/*
 * Sets values on the player, lets the status bar of a freshly shown main page take them in, and
 * reads back its labels, icons and bars. Most tests call onDataUpdate themselves, while one sends
 * the update event to prove that it arrives behind another window. Button handlers are called
 * directly and judged by the events they push, until the last test taps a real button by its
 * window position. Two statics, mpercent and sendBuyActionPoint, outlive a single bar, so the
 * tests that depend on them set them first.
 */
#include "HomeStage.h"

#include "screens/home/MainStatusView.h"
#include "ui/ModalDialogView.h"

namespace zelt {
namespace {

class StatusBarTest : public testing::HomeStage {
protected:
    // Shows the main page on each call and picks the status bar out of the page's direct children.
    // Tests that set the player up beforehand therefore get a bar shown with those values in
    // place.
    MainStatusView& bar()
    {
        MainPageUIView* page = showMainPage();
        MainStatusView* found = nullptr;
        for (const NodePtr& child : page->children())
            if (auto* status = dynamic_cast<MainStatusView*>(child.get()))
                found = status;
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(StatusBarTest, ShowsNoNumbersUntilThePlayersDataComes)
{
    MainStatusView& status = bar();
    status.onDataUpdate(true);
    for (const BitmapLabel* label : {status.levelLabel(), status.coins(), status.gems()})
        EXPECT_EQ(label->string(), "") << "a default is no value of the player's";
    EXPECT_FALSE(status.vipIcon()->isVisible()) << "the layout's VIP picture is no level of the player's";
    // The level marks the player's data as having come. The gems are never set here, yet their
    // label goes from empty to "0" with the same update.
    player->SetLevel(12);
    player->SetGold(48250);
    status.onDataUpdate(true);
    EXPECT_EQ(status.levelLabel()->string(), "12");
    EXPECT_EQ(status.coins()->string(), "48250");
    EXPECT_EQ(status.gems()->string(), "0");
}

TEST_F(StatusBarTest, ShowsThePlayersDataAsItComesWhileAnotherScreenHoldsTheInput)
{
    MainStatusView& status = bar();
    // A window over the page takes the input, as the news board does after logging in.
    raise(GAME_EVENT_MODAL_DIALOG_SHOW, {"News"});
    pushed();
    // Without this the test would prove nothing, as the page would still hold the input when the
    // update comes.
    ASSERT_NE(registry->getCurrentHanlerUi(), mainPage());
    player->SetLevel(12);
    player->SetGold(48250);
    player->SetGem(310);
    raise(GAME_EVENT_MAINPAGE_UPDATA);
    EXPECT_EQ(status.levelLabel()->string(), "12");
    EXPECT_EQ(status.coins()->string(), "48250");
    EXPECT_EQ(status.gems()->string(), "310");
}

TEST_F(StatusBarTest, ExperienceBarKeepsAThinSliverAndNeverOverflows)
{
    player->SetLevel(1); // needs 1000
    const struct {
        uint32_t exp;
        bool visible;
        // A full bar is 195 wide. 500 of 1000 gives 97.5, and 5000 is held at 195. One point would
        // give 0.195, but the width does not fall below 9.75, a twentieth of the full bar. Zero
        // hides the bar, so its width is not checked.
        float width;
    } cases[] = {{0, false, 0}, {1, true, 9.75f}, {500, true, 97.5f}, {1000, true, 195}, {5000, true, 195}};
    for (const auto& c : cases) {
        player->SetExp(c.exp);
        MainStatusView& status = bar();
        status.onDataUpdate(true);
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(status.experienceBar()->isVisible(), c.visible);
        if (c.visible)
            EXPECT_FLOAT_EQ(status.experienceBar()->contentSize().width, c.width);
    }
}

TEST_F(StatusBarTest, AmountsPastTheRangeShowHeldAndStayOnTheirPills)
{
    player->SetLevel(1); // needs 1000
    const struct {
        uint32_t amount;
        std::string shown;
    } cases[] = {
        {0, "0"},
        {1234, "1234"},
        {2147483647u, "2147483647"},
        {2147483648u, "2147483647"},
        {4294967295u, "2147483647"}, // a -1 on the wire
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        player->SetGold(c.amount);
        player->SetGem(c.amount);
        player->SetExp(c.amount);
        MainStatusView& status = bar();
        status.onDataUpdate(true);
        EXPECT_EQ(status.coins()->string(), c.shown);
        EXPECT_EQ(status.gems()->string(), c.shown);
        // The text is not capped by the level's need: 1234 of 1000 reads "1234/1000", though the
        // bar itself stops at full.
        EXPECT_EQ(status.experienceText()->string(), c.shown + "/1000");
        // The drawn width is the content width times the scale. Ten digits make 200 points, so the
        // coins need a scale of 0.67 or less to stay within 134.
        EXPECT_LE(status.coins()->contentSize().width * status.coins()->scaleX(), 134.0f);
        EXPECT_LE(status.gems()->contentSize().width * status.gems()->scaleX(), 110.0f);
        EXPECT_LE(status.experienceText()->contentSize().width * status.experienceText()->scaleX(), 195.0f);
        ASSERT_TRUE(status.coins()->hasFont());
        // Short amounts keep their size; ten digits of 20 points each are drawn smaller.
        EXPECT_EQ(status.coins()->scaleX() < 1, c.shown.size() == 10);
    }
    // A level whose row needs the largest experience a table cell holds.
    player->SetLevel(3);
    player->SetExp(5);
    MainStatusView& status = bar();
    status.onDataUpdate(true);
    EXPECT_EQ(status.experienceText()->string(), "5/2147483647");
    EXPECT_TRUE(status.experienceBar()->isVisible());
}

TEST_F(StatusBarTest, VipIconShowsTheFrameOfTheLevelOrNothing)
{
    // The bar finds its picture by a name that ends in the level, so a frame has to be in the
    // cache under the name for level 3.
    SpriteFrameCache::shared().add("QV_vip_3.png", SpriteFrame::whole(TextureCache::shared().texture("dot.png")));
    player->SetLevel(1); // the player's data has come
    player->SetVipLevel(0);
    MainStatusView& status = bar();
    EXPECT_FALSE(status.vipIcon()->isVisible());
    player->SetVipLevel(3);
    status.onDataUpdate(true);
    EXPECT_TRUE(status.vipIcon()->isVisible());
    EXPECT_EQ(status.vipIcon()->spriteFrame(), SpriteFrameCache::shared().frame("QV_vip_3.png"));
}

TEST_F(StatusBarTest, ActionPointBarAnimatesOnlyWhenTheRatioChangesAndReplacesTheLastOne)
{
    // The last ratio is static and carries over from one bar to the next. Starting it at 0 with no
    // action points means there is no change, hence no progress bar yet.
    MainStatusView::mpercent = 0;
    player->SetLevel(1); // the player's data has come
    player->SetActionPoint(0);
    MainStatusView& status = bar();
    EXPECT_EQ(status.actionPointBar(), nullptr);

    player->SetActionPoint(PlayerData::GetMaxActionPoint() / 2);
    status.onDataUpdate(true);
    ProgressBar* first = status.actionPointBar();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->sprite(), nullptr);
    EXPECT_EQ(first->sprite()->texture(), TextureCache::shared().texture("bar.png")); // the sprite's own picture
    EXPECT_TRUE(first->isActionRunning());
    // Long enough for the animation to end, so the bar rests at 50, half of the maximum.
    frames(100);
    EXPECT_FLOAT_EQ(first->percentage(), 50);

    status.onDataUpdate(true);
    // The bar is fetched anew because an update may replace it. With the ratio unchanged, this one
    // stands at 50 at once and runs no action.
    ProgressBar* second = status.actionPointBar();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isActionRunning());
    EXPECT_FLOAT_EQ(second->percentage(), 50);
    size_t bars = 0;
    for (const NodePtr& child : second->parent()->children())
        bars += dynamic_cast<ProgressBar*>(child.get()) != nullptr;
    // Counting the progress bars beside it shows that the earlier one was taken away and not just
    // covered.
    EXPECT_EQ(bars, 1u);
}

TEST_F(StatusBarTest, BuyingActionPointsChecksCountThenLevelThenGems)
{
    const struct {
        int purchases;
        int level;
        unsigned gems;
        GAME_EVENT_ID event;
        std::string words;
    } cases[] = {
        {100, 1, 0, GAME_EVENT_TIP_UPDATA, "No more purchases today."},
        {1, 1, 0, GAME_EVENT_TIP_UPDATA, "Your level is too low."}, // second purchase wants level 5
        {1, 5, 19, GAME_EVENT_TIP_UPDATA, "Not enough gems."},
        {0, 1, 10, GAME_EVENT_MODAL_DIALOG_SHOW, "Spend 10 gems for 60 action points?"},
    };
    // One bar serves all the cases with no update in between, so the handler must read the player
    // at the moment of the press. The first case fails all three checks and the second fails two,
    // which fixes their order; in the last, 10 gems are just enough for a price of 10.
    MainStatusView& status = bar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        player->SetBuyAcNum(c.purchases);
        player->SetLevel(static_cast<int16_t>(c.level));
        player->SetGem(c.gems);
        status.onButtonUserInfo(nullptr);
        const auto heard = pushed();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, c.event);
        EXPECT_EQ(heard[0].second, std::vector<std::string>{c.words});
    }
    // Nothing is pushed in this case, neither a tip nor a question, unlike the count of 100 above.
    player->SetBuyAcNum(2); // the price list ends before the third purchase
    status.onButtonUserInfo(nullptr);
    EXPECT_TRUE(pushed().empty());
}

TEST_F(StatusBarTest, ButtonsOpenTheirScreensAndTheMailButtonPutsOutItsMark)
{
    MainStatusView& status = bar();
    Node* mark = nullptr;
    // The mark is a grandchild of the bar, so each child is asked for the tag and the first match
    // is kept.
    for (const NodePtr& child : status.children())
        if (!mark)
            mark = child->childByTag(MainStatusView::MAIL_MARK_TAG);
    ASSERT_NE(mark, nullptr);
    // The handlers run in the order of the ids expected below. Their names can mislead: onChart
    // opens the messages and onButtonSetting the user information.
    status.onChart(nullptr);
    status.onButtonAchieveShow(nullptr);
    status.onButtonChongShow(nullptr);
    status.onButtonSetting(nullptr);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(pushedIds(), (std::vector<int>{GAME_EVENT_MESSAGE_SHOW, GAME_EVENT_COLLECTION_ACTIVITY_SHOW,
                                             GAME_EVENT_RECHARGE_SHOW, GAME_EVENT_USER_INFO_SHOW}));
}

} // namespace
} // namespace zelt

namespace zelt {
namespace {

/// The centres of the menu items under `node`, in window coordinates, in the order they stand.
void itemCentres(const Node& node, std::vector<Vec2>& out)
{
    // Goes depth first and adds to the list without clearing it. The centre is given in the item's
    // own coordinates, (50, 20) for an item of 100 by 40, and then converted to the window's.
    for (const NodePtr& child : node.children()) {
        if (dynamic_cast<const MenuItem*>(child.get()))
            out.push_back(
                child->convertToWorldSpace({child->contentSize().width / 2, child->contentSize().height / 2}));
        itemCentres(*child, out);
    }
}

TEST_F(StatusBarTest, ThePurchaseQuestionTakesTheInputAndItsConfirmSendsThePurchase)
{
    int sent = 0;
    ModalDialogView::sendBuyActionPoint = [&sent] { ++sent; };
    player->SetGem(100);
    bar().onButtonUserInfo(nullptr);
    // The question is opened by a queued event, so the queue has to run once before the screen can
    // be shown.
    events->Tick(0);
    UI* question = screen(0);
    ASSERT_TRUE(question->IsShow());
    EXPECT_EQ(registry->getCurrentHanlerUi(), question);
    // The tap goes to a position and not to a node, so the frames run before the centres are
    // measured.
    frames(5);
    std::vector<Vec2> buttons;
    itemCentres(*question->GetWindow(), buttons);
    ASSERT_FALSE(buttons.empty());
    tap(buttons.front()); // confirm
    frames(5);
    EXPECT_EQ(sent, 1);
    // The hook refers to the local counter, which ends with this test, so it is emptied here.
    ModalDialogView::sendBuyActionPoint = nullptr;
}

} // namespace
} // namespace zelt
