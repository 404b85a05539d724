/*
 * Checks the layers that lie over the screens: modal dialogs, tips and the rolling banner. Dialogs
 * are either put into the home window with an owner that hears the clicks, or raised by an event
 * as a screen of their own. Tips and notices are raised by events too, and the tests then step
 * frames or tick the event queue to see them leave. Much of it is about who closes an overlay and
 * who gets the touches while it is up.
 */
#include "UiStage.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/KitScreens.h"
#include "ui/ModalDialogView.h"
#include "ui/ModalDialogViewUI.h"
#include "ui/NoticeUi.h"
#include "ui/TipUi.h"

namespace zelt {
namespace {

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9, .close = 21};

/// Confirms by closing the dialog itself, as owners of two-button dialogs do.
struct ClosingOwner : ModalDialogDelegate {
    int clicks = 0;
    void dialogDidClick(int button, ModalDialogView* dialog) override
    {
        EXPECT_EQ(button, 0);
        ++clicks;
        dialog->closeDialogView();
    }
};

// Counts the clicks and leaves the dialog up, so a test can tell a dialog that closes itself from
// one that waits for its owner.
struct QuietOwner : ModalDialogDelegate {
    int clicks = 0;
    void dialogDidClick(int, ModalDialogView*) override { ++clicks; }
};

class OverlaysTest : public testing::UiStage {
protected:
    ScreenList screens() override
    {
        // The order matters: screen(0) is the home page, screen(1) the global dialog, screen(2)
        // the tips and screen(3) the banner.
        return {screenOf<BaseView>(HOME), modalDialogScreen(), tipScreen(), noticeScreen()};
    }

    /// A window of the home screen to put dialogs in, with a button under them.
    BaseView& home()
    {
        // Raised on each call, so open() also brings the home page up and needs no earlier call of
        // home().
        raise(GAME_EVENT_MAINPAGE_SHOW);
        return *screen(0)->GetWindow();
    }

    std::shared_ptr<ModalDialogView> open(ModalDialogDelegate* owner, DialogModel model)
    {
        auto dialog = ModalDialogView::createDialog("Spend 50 gems?", owner, model);
        home().addChild(dialog, 10);
        return dialog;
    }

    static Vec2 centreOf(const Node& node)
    {
        return node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
    }

    /// The dialog's menu items, confirm first.
    static std::vector<MenuItem*> buttons(const ModalDialogView& dialog)
    {
        std::vector<MenuItem*> items;
        for (const NodePtr& child : dialog.menu()->children())
            items.push_back(static_cast<MenuItem*>(child.get()));
        return items;
    }
};

TEST_F(OverlaysTest, AOneButtonDialogClosedByItsOwnerIsNotClosedAgain)
{
    ClosingOwner owner;
    auto dialog = open(&owner, DIALOG_CONFIRM);
    ASSERT_EQ(buttons(*dialog).size(), 1u);
    const std::weak_ptr<ModalDialogView> weak = dialog;
    const Vec2 confirm = centreOf(*buttons(*dialog)[0]);
    // Leaves the window as the dialog's owner, so that weak expires once the dialog is taken out.
    // The button's centre has to be read before this, while the dialog is still at hand.
    dialog.reset();
    tap(confirm);
    EXPECT_EQ(owner.clicks, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_NE(screen(0)->GetWindow(), nullptr); // the window it stood in is untouched
}

TEST_F(OverlaysTest, TwoButtonDialogsLeaveClosingToTheOwnerAndSwallowStrayTouches)
{
    QuietOwner owner;
    auto dialog = open(&owner, DIALOG_CONFIRM_BACK);
    BaseView& window = *screen(0)->GetWindow();
    int under = 0;
    auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&](MenuItem&) { ++under; });
    item->setContentSize({640, 120});
    item->setPosition(320, 60);
    window.addChild(Menu::create({item}));
    tap({320, 60});
    EXPECT_EQ(under, 0); // swallowed by the dialog

    const auto items = buttons(*dialog);
    ASSERT_EQ(items.size(), 2u);
    tap(centreOf(*items[0]));
    EXPECT_EQ(owner.clicks, 1);
    // Confirm tells the owner and nothing more: the dialog keeps its parent until somebody closes
    // it.
    EXPECT_NE(dialog->parent(), nullptr);
    tap(centreOf(*items[1])); // back: closes without telling
    EXPECT_EQ(owner.clicks, 1);
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(OverlaysTest, TheGlobalDialogBuysActionPointsAndClosesThroughItsScreen)
{
    int sent = 0;
    ModalDialogView::sendBuyActionPoint = [&] { ++sent; };
    raise(GAME_EVENT_MODAL_DIALOG_SHOW, {"Buy 120 action points for 50 gems?"});
    UI* global = screen(1);
    ASSERT_TRUE(global->IsShow());
    auto* dialog = static_cast<ModalDialogView*>(global->GetWindow());
    EXPECT_EQ(dialog->tag(), ModalDialogView::BUY_ACTION_POINT_TAG);
    // The global dialog is now the root that takes input, unlike the tips, which leave the home
    // window in that role.
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), dialog);
    tap(centreOf(*buttons(*dialog)[0]));
    EXPECT_EQ(sent, 1);
    events->Tick(0); // the close event it pushed
    EXPECT_FALSE(global->IsShow());
    EXPECT_EQ(global->GetWindow(), nullptr);
    raise(GAME_EVENT_MODAL_DIALOG_CLOSE); // while hidden: nothing
    EXPECT_FALSE(global->IsShow());
    // The hook is static and holds a reference to the local sent, so it must be cleared before the
    // test returns.
    ModalDialogView::sendBuyActionPoint = nullptr;
}

TEST_F(OverlaysTest, EachTipGetsItsOwnViewAndLeavesWhenSpent)
{
    home();
    raise(GAME_EVENT_TIP_UPDATA, {"Not enough gems"});
    // The second word "1" asks for a tip without its background, which is checked on tips[1]
    // below.
    raise(GAME_EVENT_TIP_UPDATA, {"Connecting", "1"});
    raise(GAME_EVENT_TIP_UPDATA); // no text: nothing
    std::vector<TipView*> tips;
    for (const NodePtr& child : scenes->GetCurrentScene()->children())
        if (auto* tip = dynamic_cast<TipView*>(child.get()))
            tips.push_back(tip);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->label()->string(), "Not enough gems");
    EXPECT_TRUE(tips[0]->background()->isVisible());
    EXPECT_FALSE(tips[1]->background()->isVisible());
    EXPECT_EQ(tips[0]->localZOrder(), TipView::Z_ORDER);
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), screen(0)->GetWindow()); // tips take no input
    frames(90);
    for (const NodePtr& child : scenes->GetCurrentScene()->children())
        EXPECT_EQ(dynamic_cast<TipView*>(child.get()), nullptr);
}

TEST_F(OverlaysTest, TheBannerRollsOnlyOverTheMainPage)
{
    raise(GAME_EVENT_NOTICE_UPDATA, {"Server restarts at noon"});
    auto* banner = static_cast<NoticeView*>(screen(3)->GetWindow());
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->getIsRolling());       // queued: the main page is not up
    raise(GAME_EVENT_MAINPAGE_SHOW, {"close"}); // the main page's words are not notices
    EXPECT_TRUE(banner->getIsRolling());
    EXPECT_EQ(banner->queue().size(), 1u);
    EXPECT_EQ(banner->label()->string(), "Server restarts at noon");
    // The words roll to the left, so ten frames later x must be smaller than here.
    const float start = banner->label()->position().x;
    frames(10);
    EXPECT_LT(banner->label()->position().x, start);

    // Hiding the main page is enough: within the next frames the banner stops, hides and drops the
    // notice it had queued.
    screen(0)->Show(0);
    frames(10);
    EXPECT_FALSE(banner->getIsRolling());
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(banner->queue().empty());
}

} // namespace
} // namespace zelt
