/*
 * Tests the popups that open over a screen: item details, the buy dialog, the gift code dialog and
 * the reward list. What they need of the player's state comes through hooks in the shared
 * GameData, which each test fills with lambdas over its own locals. Popups are added to the home
 * window, driven by taps or by calling their button handlers, and checked through the labels and
 * nodes they contain.
 */
#include "UiStage.h"

#include "engine/Label.h"
#include "ui/DialogBuyView.h"
#include "ui/GameData.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/GiftExchangeView.h"
#include "ui/ItemBtn.h"
#include "ui/ItemInfo.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9};

class PopupsTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {screenOf<BaseView>(HOME)}; }

    void SetUp() override
    {
        UiStage::SetUp();
        for (const char* frame : {"QV_equip_white_bg.png", "QV_equip_blue_bg.png", "QV_equip_info_close_1.png"})
            addPicture(frame, {112, 112});
        addPicture(ItemInfo::BACKGROUND, {560, 300});
        raise(GAME_EVENT_MAINPAGE_SHOW);
        window = screen(0)->GetWindow();
    }

    void TearDown() override
    {
        // The hooks refer to locals of a test that has ended by now, so they are dropped before
        // the stage is taken down.
        GameData::reset();
        UiStage::TearDown();
    }

    // Searches the nodes below the given one depth first, a parent before its children. The root
    // itself is not tested, and the search goes on below a match. The label order that tests
    // compare rests on this order.
    template <class Kind>
    std::vector<Kind*> all(const Node& node) const
    {
        std::vector<Kind*> found;
        for (const NodePtr& child : node.children()) {
            if (auto* kind = dynamic_cast<Kind*>(child.get()))
                found.push_back(kind);
            for (Kind* below : all<Kind>(*child))
                found.push_back(below);
        }
        return found;
    }

    BaseView* window = nullptr;
};

TEST_F(PopupsTest, AnItemButtonOpensThePopupOfItsItemOverTheInputWindow)
{
    std::vector<int> modes;
    GameData::shared().setItemInfoMode = [&](int mode) { modes.push_back(mode); };
    GameData::shared().commonItem = [](int id) -> std::optional<ItemLook> {
        if (id != 7)
            return std::nullopt;
        return ItemLook{.tableId = 7, .icon = "item_potion.png", .name = "Potion", .description = "Heals", .grade = 3};
    };
    // Id 99 has no entry in commonItem, so there is no look to show and no popup.
    auto stray = ItemBtn::createInst(3, "item_potion.png", 12, 99, 1);
    stray->onTap(); // not a common item: nothing opens
    EXPECT_TRUE(all<ItemInfo>(*window).empty());

    auto button = ItemBtn::createInst(3, "item_potion.png", 12, 7, 5);
    button->setPosition(100, 100);
    window->addChild(button);
    tap({100, 100});
    // The one entry matches the mode of the stray button, which opened nothing.
    EXPECT_EQ(modes, std::vector<int>{1}); // mode 5 is not one to store
    const auto popups = all<ItemInfo>(*window);
    ASSERT_EQ(popups.size(), 1u);
    std::vector<std::string> texts;
    for (const Label* label : all<Label>(*popups[0]))
        texts.push_back(label->string());
    EXPECT_EQ(texts, (std::vector<std::string>{"Potion", "12", "Heals"}));

    int under = 0;
    // Swaps the opening callback for a counter, so a tap that got past the popup would show up
    // here.
    button->item()->setCallback([&](MenuItem&) { ++under; });
    tap({100, 100}); // the popup swallows it
    EXPECT_EQ(under, 0);
    ASSERT_NE(popups[0]->menu()->children().size(), 0u);
    const Node& close = *popups[0]->menu()->children()[0];
    // The centre is worked out while the popup stands, since the tap that closes it also ends the
    // life of the node it is read from.
    const Vec2 at = close.convertToWorldSpace({close.contentSize().width / 2, close.contentSize().height / 2});
    TouchDispatcher::shared().began(0, at);
    TouchDispatcher::shared().ended(0, {600, 900}); // released off it: stays
    EXPECT_EQ(all<ItemInfo>(*window).size(), 1u);
    tap(at);
    EXPECT_TRUE(all<ItemInfo>(*window).empty());
}

TEST_F(PopupsTest, TheBuyDialogRaisesTheQuantityOnlyWhileTheGemsPay)
{
    unsigned gems = 150;
    GameData::shared().gems = [&] { return gems; };
    const ItemLook potion{.name = "Potion", .price = 100};
    auto dialog = DialogBuyView::createDialog(potion, nullptr, 1);
    window->addChild(dialog, 10);
    // The gems are held against the total before the raise: 150 covers 1 × 100, so the quantity
    // goes to 2 and the total to 200. The next raise is held against that 200 and refused.
    dialog->addCallBack(nullptr);
    EXPECT_EQ(dialog->getMatNum(), 2);
    EXPECT_EQ(dialog->totalLabel()->string(), " 200");
    EXPECT_EQ(events->queued(), 0u);
    dialog->addCallBack(nullptr); // 150 < 200: the tip instead
    EXPECT_EQ(dialog->getMatNum(), 2);
    // The refusal queues one event for the tip. It stays queued because nothing ticks the events
    // here.
    EXPECT_EQ(events->queued(), 1u);

    for (int k = 0; k < 3; ++k)
        dialog->subCallBack(nullptr);
    EXPECT_EQ(dialog->getMatNum(), 0); // down to 0, not below
    EXPECT_EQ(dialog->totalLabel()->string(), " 0");
    EXPECT_EQ(dialog->quantityLabel()->string(), "0");
}

TEST_F(PopupsTest, TheBuyDialogCountsTheCurrencyItSellsFor)
{
    unsigned gold = 0;
    unsigned wood = 0;
    // Plenty of gems, so a dialog that looked at them instead of its own currency would raise the
    // quantity at 299 and fail the test.
    GameData::shared().gems = [] { return 100000u; };
    GameData::shared().gold = [&] { return gold; };
    GameData::shared().wood = [&] { return wood; };
    const ItemLook tome{.name = "Tome", .price = 300};
    for (const EM_SHOP_MONEY_TYPE type : {SHOP_MONEY_WOOD, SHOP_MONEY_GOLD}) {
        gold = wood = 299;
        auto dialog = DialogBuyView::createDialog(tome, nullptr, type);
        window->addChild(dialog, 10);
        dialog->addCallBack(nullptr); // the gems would pay, the currency does not
        EXPECT_EQ(dialog->getMatNum(), 1) << type;
        gold = wood = 300;
        dialog->addCallBack(nullptr);
        EXPECT_EQ(dialog->getMatNum(), 2) << type;
        // Taken out so that the dialog of the next currency does not open on top of this one.
        dialog->removeFromParent();
    }
}

TEST_F(PopupsTest, TheGiftDialogHandsStrayTouchesToItsEditBox)
{
    auto dialog = GiftExchangeView::createDialog(nullptr);
    window->addChild(dialog, 10);
    ASSERT_TRUE(dialog->editBox());
    const Node& box = *dialog->editBox();
    tap(box.convertToWorldSpace({box.contentSize().width / 2, box.contentSize().height / 2}));
    EXPECT_TRUE(dialog->editBox()->isEditing());
    // Twelve letters go in and ten are kept.
    dialog->editBox()->insertText("ABCDEFGHIJKL");
    EXPECT_EQ(dialog->getText(), "ABCDEFGHIJ");
}

TEST_F(PopupsTest, TheRewardPopupKeepsItsOwnCopyOfTheRewards)
{
    // Held by pointer so the test can destroy the record while the popup is up. A popup that kept
    // a reference would then read freed memory.
    auto rewards = std::make_unique<RewardList>();
    rewards->gold = 100;
    rewards->exp = 50;
    rewards->items.push_back({.item = {.icon = "item_potion.png", .name = "Potion", .grade = 3}, .count = 2});
    rewards->items.push_back({.item = {.icon = "item_sword.png", .name = "Sword", .grade = 7},
                              .container = RewardList::EQUIPMENT,
                              .count = 1,
                              .completionLevel = 3});
    int completed = 0;
    GameData::shared().completeTip = [&] { ++completed; };
    screen(0)->setTipId(56);
    auto popup = GetGoodsListUIView::createGoodsList(*rewards, screen(0)->window());
    rewards.reset(); // a new reward replaces the record while the popup is up
    window->addChild(popup, GetGoodsListUIView::Z_ORDER);
    // Gold, experience and two items make four rows. The table doubles that to 8 cells, with rows
    // at even indices and spacers at odd ones, which is why the loop steps by 2.
    EXPECT_EQ(popup->rowCount(), 4);
    EXPECT_TRUE(popup->isScrollable());
    EXPECT_EQ(popup->numberOfCellsInTableView(*popup->table()), 8u);

    std::vector<std::string> rows;
    for (unsigned k = 0; k < 8; k += 2) {
        auto cell = popup->tableCellAtIndex(*popup->table(), k);
        const auto labels = all<Label>(*cell);
        ASSERT_EQ(labels.size(), 2u) << k;
        rows.push_back(labels[0]->string() + " " + labels[1]->string());
    }
    EXPECT_TRUE(all<Label>(*popup->tableCellAtIndex(*popup->table(), 1)).empty()); // a spacer
    // The expected words come from the same text lookup, so the test holds when the wording
    // changes.
    const std::string gold = kit::text(GetGoodsListUIView::GOLD_TEXT);
    const std::string exp = kit::text(GetGoodsListUIView::EXP_TEXT);
    EXPECT_EQ(rows, (std::vector<std::string>{gold + " x100", exp + " x50", "Potion x2", "Sword x1"}));

    // With a tutorial step set on the screen, confirming reports it complete once. The local
    // pointer keeps the popup alive, so its parent can still be asked for.
    popup->onButtonEnsure(nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(popup->parent(), nullptr);
}

} // namespace
} // namespace zelt
