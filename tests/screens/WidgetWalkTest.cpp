// Builds every dialog, popup, overlay and widget of the kit over the game's own content, at each window size,
// and fails on anything missing; also those that only later screens use. With ZELT_SCREENSHOTS set to a folder,
// each page is saved there for looking at.
#include "HeadlessGame.h"

#include "engine/Menu.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogBuyView.h"
#include "ui/DynamicLoading.h"
#include "ui/EquipBtn.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/GiftExchangeView.h"
#include "ui/GuidelinesLayer.h"
#include "ui/HeroHeadIcon.h"
#include "ui/ItemBtn.h"
#include "ui/ItemInfo.h"
#include "ui/Kit.h"
#include "ui/ModalDialogView.h"
#include "ui/PageControll.h"
#include "ui/ProgressView.h"

#include <cstdlib>
#include <functional>

namespace zelt {
namespace {

// Takes the clicks of dialogs that want a delegate and does nothing with them: the walk builds
// dialogs but presses no button.
struct Quiet : ModalDialogDelegate {
    void dialogDidClick(int, ModalDialogView*) override {}
};

/// One page: what it puts on a fresh view.
struct Page {
    // Goes into the failure message and into the name of the screenshot, so it must be unique and
    // fit for a file name.
    const char* name;
    std::function<void(BaseView& view)> build;
};

// One look shared by the buy, item info and rewards pages. Its picture must exist in the content,
// or those pages count as having something missing.
ItemLook sword()
{
    return {.tableId = 10010001, .icon = "item_sword.png", .name = "Oak Blade", .grade = 3, .count = 1, .price = 40};
}

// Only describes the pages: nothing is built until a page's build runs on its view. Some of the
// builders hold owner by reference and hand its address to their dialogs, so owner must outlive
// both the pages and the views.
std::vector<Page> pages(Quiet& owner)
{
    return {
        {"dialog-confirm",
         [&](BaseView& view) {
             view.addChild(ModalDialogView::createDialog("The road is closed for today.", &owner, DIALOG_CONFIRM), 10);
         }},
        {"dialog-confirm-back",
         [](BaseView& view) { ConfirmDialog::ask(&view, "Spend 50 jewels for 60 action points?", [] {}); }},
        {"dialog-bare",
         [&](BaseView& view) { view.addChild(ModalDialogView::createDialog("", &owner, DIALOG_BARE_CONFIRM), 10); }},
        {"gift-code", [&](BaseView& view) { view.addChild(GiftExchangeView::createDialog(&owner), 10); }},
        {"buy", [&](BaseView& view) { view.addChild(DialogBuyView::createDialog(sword(), &owner, 0), 10); }},
        {"item-info", [](BaseView& view) { view.addChild(ItemInfo::createItemInfo(sword()), 10); }},
        {"rewards",
         [](BaseView& view) {
             RewardList rewards{.gold = 5000, .gems = 100, .exp = 20};
             rewards.items.push_back({.item = sword(), .container = RewardList::EQUIPMENT, .count = 1});
             // The list wants a shared pointer to the view, while the builder is given a
             // reference. shared_from_this works only because the test already holds the view in a
             // shared pointer; on a view owned otherwise it would throw.
             view.addChild(GetGoodsListUIView::createGoodsList(
                               rewards, std::static_pointer_cast<BaseView>(view.shared_from_this())),
                           GetGoodsListUIView::Z_ORDER);
         }},
        {"widgets",
         [](BaseView& view) {
             auto menu = Menu::create();
             view.addChild(menu);
             for (int grade = 1; grade <= 6; ++grade) {
                 auto equipment = EquipBtn::createInst(grade, "item_sword.png", grade - 1);
                 // Six across the window: grade 1 stands at 0.155 - 0.04 = 0.115 of its width and
                 // grade 6 at 0.89. The items below use the same formula and so stand under the
                 // equipment.
                 equipment->setPosition(kit::atWindow(0.155f * grade - 0.04f, 0.82f));
                 view.addChild(equipment);
                 auto item = ItemBtn::createInst(grade, "item_soulstone_1.png", grade * 3, 12051166, 0);
                 item->setPosition(kit::atWindow(0.155f * grade - 0.04f, 0.7f));
                 view.addChild(item);
                 // The limits keep the last head inside the ranges used here: grade 6 would give a
                 // growth rate of 10 and a quality of 6, and gets 9 and 5.
                 const HeroLook look{.growRate = std::min(2 * (grade - 1), 9),
                                     .quality = std::min(grade, 5),
                                     .advancedLevel = 0,
                                     .typeCode = grade};
                 if (auto hero =
                         HeroHeadIcon::createWithFile("zhf_tobin.png", {}, grade, false, 10, grade * 5, &look, false)) {
                     // Three to a row: grades 1 to 3 stand at 0.2, 0.5 and 0.8 of the width on the
                     // upper line, and grades 4 to 6 start again at 0.2 on the lower one.
                     hero->setPosition(kit::atWindow(0.2f + 0.3f * float((grade - 1) % 3), grade <= 3 ? 0.52f : 0.34f));
                     view.addChild(hero);
                 }
             }
             if (auto dots = PageControll::create())
                 view.addChild(dots);
             if (auto bar = ProgressView::createProgress("QV_main_exp.png")) {
                 bar->setProgressValue(60, 0, PROGRESS_GROW, false);
                 bar->setPosition(kit::atWindow(0.5f, 0.18f));
                 view.addChild(bar);
             }
         }},
        {"tutorial-welcome", [](BaseView& view) { view.addChild(guidelinesLayer::createLayer(1, nullptr, false)); }},
        {"tutorial-arrow", [](BaseView& view) { view.addChild(guidelinesLayer::createLayer(2, nullptr, true)); }},
        {"busy",
         [](BaseView& view) { view.addChild(DynamicLoading::createDynamicLoading(nullptr), SceneManger::TOP_Z); }},
    };
}

class WidgetWalk : public ::testing::TestWithParam<Size> {};

// Also the suffix of the test's name, where GoogleTest takes only letters, digits and underscores:
// 640 by 960 gives 640x960. The cast drops the fraction, since a decimal point would not be
// allowed.
std::string sizeName(Size size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

// Gives each page a view of its own in the running scene and takes it away again before the next.
// A failed page does not stop the walk, because the expectation is not fatal.
TEST_P(WidgetWalk, EveryWidgetOfTheKitIsBuiltWithNothingMissing)
{
    testing::HeadlessGame game(GetParam());
    const char* shots = std::getenv("ZELT_SCREENSHOTS");
    Quiet owner;
    for (const Page& page : pages(owner)) {
        // Read anew for each page and before its view exists, so that whatever is missing during
        // building or the frames after it is put down to this page and not to a later one.
        const int before = game.missing;
        auto view = BaseView::create();
        SceneManger::GetSingleton()->AddChildToScene(view, true, false);
        page.build(*view);
        game.frames(40);
        EXPECT_EQ(game.missing, before) << page.name;
        // The page and the size are both in the name, as in kit-buy-640x960.png, since the three
        // sizes save into the same folder.
        if (shots)
            game.director->screenshot(std::string(shots) + "/kit-" + page.name + "-" + sizeName(GetParam()) + ".png");
        SceneManger::GetSingleton()->RemoveChildFormScene(view.get(), true);
        // A frame over the scene without the page before the next one is built.
        game.frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WidgetWalk, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace zelt
