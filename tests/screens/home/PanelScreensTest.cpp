// The news board, the settings, the player's information and the gift-pack detail in the whole game, on the
// sample world's tables.
#include "../HeadlessGame.h"
#include "screens/NodeSearch.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/home/GiftDetail.h"
#include "screens/home/Placard.h"
#include "screens/home/Setting.h"
#include "screens/home/UserInfo.h"
#include "screens/social/VIPPrivilegeUI.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/BuyActionPoint.h"
#include "tables/rows/GiftPack.h"
#include "tables/rows/Placard.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/GiftExchangeView.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

/// Everything the event bus carried, by id.
std::vector<std::pair<int, std::vector<std::string>>> heard;

// A plain function has no object behind it, so it writes to the file-wide list. The id and
// arguments are copied and stay readable after the event is gone.
void hear(const tGameEventData* event, std::uintptr_t)
{
    heard.emplace_back(event->id(), event->arguments);
}

class PanelScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each test, so it is emptied before the handlers are registered.
        heard.clear();
        // Only these four ids reach hear. For another id heardEvent answers false, even if that
        // event was raised.
        for (const GAME_EVENT_ID id : {GAME_EVENT_TIP_UPDATA, GAME_EVENT_COLLECTION_ACTIVITY_SHOW,
                                       GAME_EVENT_RECHARGE_SHOW, GAME_EVENT_SETTING_SHOW})
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(id, &hear, 0);
        auto* objects = DataPool::GetSingleton()->getObjectManager();
        // The self object has to exist before getSelf is asked for its player data on the next
        // line.
        objects->CreateObject(OBJECT_TYPE_SELF, 1);
        player = objects->getSelf()->playerData();
        player->setName("Ayla");
        player->SetLevel(12);
        player->SetGem(500);
    }

    // Returns the first registered screen of the wanted type, shown or not, so a test can hold a
    // screen before raising its show event. The result is a reference and cannot be null, hence
    // the throw when nothing matches.
    template <class ScreenClass>
    ScreenClass& find() const
    {
        for (const auto& screen : UISystem::GetSingleton()->screens())
            if (auto* found = dynamic_cast<ScreenClass*>(screen.get()))
                return *found;
        throw std::logic_error("no such screen");
    }

    /// The texts of the tip events heard.
    static std::vector<std::string> tips()
    {
        std::vector<std::string> texts;
        for (const auto& [id, arguments] : heard)
            if (id == GAME_EVENT_TIP_UPDATA && !arguments.empty())
                texts.push_back(arguments[0]);
        return texts;
    }

    static bool heardEvent(int id)
    {
        return std::any_of(heard.begin(), heard.end(), [id](const auto& event) { return event.first == id; });
    }

    // Walks the tree depth first, a node's own text before those of its children. Visibility is
    // not asked, so the text of a hidden label is listed too.
    static std::vector<std::string> labelTexts(const Node& root)
    {
        std::vector<std::string> texts;
        if (const auto* label = dynamic_cast<const Label*>(&root))
            texts.push_back(label->string());
        for (const NodePtr& child : root.children())
            for (std::string& text : labelTexts(*child))
                texts.push_back(std::move(text));
        return texts;
    }

    // Compares whole strings: "12" is not found in a list that holds only "120".
    static bool holds(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Built with the fixture, before SetUp runs, so the singletons SetUp uses already have a game
    // around them. Each test gets a new one, which matters for the board that greets only once per
    // game.
    testing::HeadlessGame game{{640, 960}};
    PlayerData* player = nullptr;
};

TEST_F(PanelScreensTest, TheNewsBoardGreetsTheFirstEntryOnlyAndOpensOnTheNewestNews)
{
    placardUI& board = find<placardUI>();
    game.raise(GAME_EVENT_PLACARD_SHOW);
    ASSERT_TRUE(board.IsShow());
    game.frames(30); // the pop-in
    placardUIView& view = *board.view();
    // The scale reaches 1 only at the end of the pop-in, so this check depends on the frames run
    // above.
    EXPECT_FLOAT_EQ(view.panel()->scaleX(), 1.0f);
    const ScrollViewEx& list = *view.list();
    EXPECT_EQ(list.contentOffset(), list.minContainerOffset());
    EXPECT_EQ(list.container()->children().size(), rowsOf<PlacardTable>().size());

    // A show event that carries an argument hides the open board, and the wording is not special:
    // "anything" works as well as the phrase used further down.
    game.raise(GAME_EVENT_PLACARD_SHOW, {"anything"});
    EXPECT_FALSE(board.IsShow());
    game.raise(GAME_EVENT_PLACARD_SHOW); // a second entry into the world
    EXPECT_FALSE(board.IsShow());
    game.raise(GAME_EVENT_PLACARD_SHOW, {"close the newsPage"}); // hiding a hidden board does nothing
    EXPECT_FALSE(board.IsShow());
}

// Has no state of its own. The test builds its game from the parameter, because PanelScreensTest
// is tied to a 640 by 960 window.
class NewsBoardLook : public ::testing::TestWithParam<Size> {};

TEST_P(NewsBoardLook, TheListShowsEveryNewsPictureWholeOnThePanel)
{
    testing::HeadlessGame game(GetParam());
    game.raise(GAME_EVENT_PLACARD_SHOW);
    game.frames(30); // the pop-in
    placardUIView* view = nullptr;
    for (const auto& screen : UISystem::GetSingleton()->screens())
        if (auto* board = dynamic_cast<placardUI*>(screen.get()))
            view = board->view();
    ASSERT_TRUE(view);
    const ScrollViewEx& list = *view->list();
    // Both boxes are taken in window coordinates, so the list and the pictures inside it can be
    // compared edge by edge whatever their parents' positions and scales.
    const Rect shown = testing::windowBox(list);
    // With no pictures the loop below would pass without checking anything.
    ASSERT_FALSE(list.container()->children().empty());
    for (const NodePtr& news : list.container()->children()) {
        const Rect box = testing::windowBox(*news);
        EXPECT_TRUE(box.minX() >= shown.minX() && box.maxX() <= shown.maxX() && box.minY() >= shown.minY() &&
                    box.maxY() <= shown.maxY())
            << "a news picture from (" << box.minX() << ", " << box.minY() << ") to (" << box.maxX() << ", "
            << box.maxY() << ") in a list from (" << shown.minX() << ", " << shown.minY() << ") to (" << shown.maxX()
            << ", " << shown.maxY() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, NewsBoardLook,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}), [](const auto& info) {
                             // Names each case by its size, such as 640x960. The cast to int keeps
                             // a decimal point out, since gtest accepts only letters, digits and
                             // underscores in these names.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

class VipStripLook : public ::testing::TestWithParam<Size> {};

// The strip of level tabs lights the tab of the level shown and draws every other tab alike, whichever page the
// player turns to: the tab beside the open one once had a rim the third had not.
TEST_P(VipStripLook, OnlyTheOpenLevelsTabIsLit)
{
    testing::HeadlessGame game(GetParam());
    game.raise(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    game.raise(GAME_EVENT_MAINPAGE_UPDATA);
    game.frames(30); // the slide-in
    VIPPrivilegeUIView* view = nullptr;
    for (const auto& screen : UISystem::GetSingleton()->screens())
        if (auto* perks = dynamic_cast<VIPPrivilegeUI*>(screen.get()))
            view = perks->view();
    ASSERT_TRUE(view && view->pager());
    // Every tab has been drawn, so each picture holds the premultiplied pixels it was drawn from.
    const auto pixelsOf = [&](int tab) {
        // Tabs are compared by their pixels and not by their texture, so two tabs with separate
        // textures still count as alike when they look the same. A tab without a sprite or texture
        // gives an empty vector.
        const Sprite* sprite = view->tab(tab);
        const std::span<const uint32_t> pixels =
            sprite && sprite->texture() ? sprite->texture()->drawnPixels() : std::span<const uint32_t>{};
        return std::vector<uint32_t>(pixels.begin(), pixels.end());
    };
    for (int step = 0; step < 4; ++step) {
        const int page = view->pager()->currentPage();
        std::vector<int> lit, unlit;
        // Sorts the three tabs by whether they stand for the open page. If they stood for pages 0,
        // 1 and 2 with page 1 open, lit would be {1} and unlit {0, 2}. Exactly one lit tab
        // therefore leaves two others, which makes unlit[0] and unlit[1] valid below.
        for (int tab = 0; tab < 3; ++tab)
            (view->tabPage(tab) == page ? lit : unlit).push_back(tab);
        ASSERT_EQ(lit.size(), 1u) << "page " << page;
        const std::vector<uint32_t> open = pixelsOf(lit[0]), first = pixelsOf(unlit[0]), second = pixelsOf(unlit[1]);
        // Two empty pictures would be equal, so the open tab must have pixels before the
        // comparisons mean anything.
        ASSERT_FALSE(open.empty());
        EXPECT_NE(open, first) << "page " << page;
        EXPECT_EQ(first, second) << "page " << page << ": tabs " << unlit[0] + 1 << " and " << unlit[1] + 1;
        view->onArrow(1);
        game.frames(60); // the page's slide
        // Makes sure the next round looks at a new page. Four rounds turn four pages, so the pager
        // needs at least four pages after the one it opens on.
        ASSERT_EQ(view->pager()->currentPage(), page + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, VipStripLook, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

class GiftCodeLook : public ::testing::TestWithParam<Size> {};

TEST_P(GiftCodeLook, TheTypingBoxStandsEvenlyInsideTheDrawnField)
{
    testing::HeadlessGame game(GetParam());
    game.raise(GAME_EVENT_USER_INFO_SHOW);
    game.frames(30); // the panels slide in
    userInfoUIView* view = nullptr;
    for (const auto& screen : UISystem::GetSingleton()->screens())
        if (auto* info = dynamic_cast<userInfoUI*>(screen.get()))
            view = info->view();
    ASSERT_TRUE(view);
    // Calls the button's handler directly. The prompt it opens is then looked up by type under the
    // same view.
    view->onButtonGift2();
    game.frames(30); // the prompt pops in
    GiftExchangeView* prompt = testing::firstOfKind<GiftExchangeView>(*view);
    ASSERT_TRUE(prompt && prompt->editBox());
    // The drawn field is the edit box's parent, so the gaps measured below lie between a node and
    // its own container.
    const Node* field = prompt->editBox()->parent();
    ASSERT_TRUE(field);
    const Rect frame = testing::windowBox(*field), box = testing::windowBox(*prompt->editBox());
    const auto describe = [](const Rect& r) {
        return "(" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ") to (" + std::to_string(r.maxX()) +
               ", " + std::to_string(r.maxY()) + ")";
    };
    // Inside the field's rim, with the same border on either side and above and below.
    EXPECT_GT(box.minX(), frame.minX()) << describe(box) << " in " << describe(frame);
    EXPECT_GT(box.minY(), frame.minY()) << describe(box) << " in " << describe(frame);
    // Compares the left gap with the right one, allowing one unit for rounding. A box from 10 to
    // 90 in a field from 0 to 100 has gaps of 10 and 10 and passes; one from 10 to 85 has 10 and
    // 15 and fails.
    EXPECT_NEAR(box.minX() - frame.minX(), frame.maxX() - box.maxX(), 1) << describe(box) << " in " << describe(frame);
    EXPECT_NEAR(box.minY() - frame.minY(), frame.maxY() - box.maxY(), 1) << describe(box) << " in " << describe(frame);
    // Ties the side gaps to the gap below. A box with 10 at each side and 4 above and below would
    // pass the two checks before this one and fail here.
    EXPECT_NEAR(box.minX() - frame.minX(), box.minY() - frame.minY(), 1) << describe(box) << " in " << describe(frame);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GiftCodeLook, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

TEST_F(PanelScreensTest, SigningInFromTheNewsBoardClosesItAtOnceOnTheSignInPage)
{
    // Starts from a value other than 0, so that reading 0 at the end proves the sign-in handler
    // chose the page itself.
    DataPool::GetSingleton()->setActivityShowUI(mActivityShowUIType{3});
    game.raise(GAME_EVENT_PLACARD_SHOW);
    placardUI& board = find<placardUI>();
    board.view()->signInInfoCallBack(nullptr);
    // A single frame, not the 30 given to the pop-in, because the board has to be gone without
    // playing an animation out.
    game.frames(1);
    EXPECT_FALSE(board.IsShow());
    EXPECT_TRUE(heardEvent(GAME_EVENT_COLLECTION_ACTIVITY_SHOW));
    EXPECT_EQ(DataPool::GetSingleton()->getActivityShowUI(), 0);
}

TEST_F(PanelScreensTest, EachSwitchStoresItsSettingAtOnceAndShowsIt)
{
    game.raise(GAME_EVENT_SETTING_SHOW);
    SettingUIView& view = *find<SettingUI>().view();
    // Compares textures by identity, which relies on addImage returning the same texture whenever
    // it is given the same picture name.
    const auto shows = [](const Sprite* sprite, const char* picture) {
        return sprite && sprite->texture() == LoadPvrCczImage::GetSingleton()->addImage(picture);
    };
    // An empty store reads every switch as on.
    EXPECT_TRUE(shows(view.musicSwitch(), SettingUIView::MUSIC.on));
    EXPECT_TRUE(shows(view.effectsSwitch(), SettingUIView::EFFECTS.on));
    EXPECT_TRUE(shows(view.backgroundSwitch(), SettingUIView::BACKGROUND.on));

    // The effects switch is left alone throughout, so finding it still on after the reopening
    // shows that the switches do not disturb one another.
    view.onButtonSettingMusic();
    EXPECT_FALSE(SettingData::Get(SettingData::SOUND));
    EXPECT_TRUE(shows(view.musicSwitch(), SettingUIView::MUSIC.off));
    view.onButtonSettingAppReConn();
    EXPECT_FALSE(SettingData::Get(SettingData::BACKGROUND));
    EXPECT_TRUE(shows(view.backgroundSwitch(), SettingUIView::BACKGROUND.off));

    // The screen opened again reads the store.
    game.raise(GAME_EVENT_SETTING_CLOSE);
    game.raise(GAME_EVENT_SETTING_SHOW);
    // The view is looked up again after the reopening, and the reference from before the close is
    // not used any more.
    SettingUIView& again = *find<SettingUI>().view();
    EXPECT_TRUE(shows(again.musicSwitch(), SettingUIView::MUSIC.off));
    EXPECT_TRUE(shows(again.effectsSwitch(), SettingUIView::EFFECTS.on));
    // A second press on the same switch turns it back on, so the handler flips the stored value
    // and does not merely clear it.
    again.onButtonSettingMusic();
    EXPECT_TRUE(SettingData::Get(SettingData::SOUND));
}

TEST_F(PanelScreensTest, ThePlayersInformationShowsTheCapAndNoRankAsUnranked)
{
    game.raise(GAME_EVENT_USER_INFO_SHOW);
    // The name and the level of 12 come from SetUp. No rank is set, which is why the unranked text
    // is expected.
    const auto texts = labelTexts(*find<userInfoUI>().view());
    for (const std::string& expected :
         {std::string("Ayla"), std::string("12"), std::string("120"), kit::text(userInfoUIView::UNRANKED)})
        EXPECT_TRUE(holds(texts, expected)) << expected;

    // Gold of -1 on the wire is the largest amount an int holds, not four thousand million.
    player->SetGold(4294967295u);
    // Closing and showing again makes the labels take the new gold. 4294967295 does not fit an
    // int, so the text stops at 2147483647.
    game.raise(GAME_EVENT_USER_INFO_CLOSE);
    game.raise(GAME_EVENT_USER_INFO_SHOW);
    EXPECT_TRUE(holds(labelTexts(*find<userInfoUI>().view()), "2147483647"));
}

TEST_F(PanelScreensTest, BuyingActionPointsChecksTheCountTheLevelThenTheGems)
{
    // The first row of the price table gives the level and price for a player with no purchases
    // yet, so the cases follow the table and repeat none of its numbers.
    const auto offer = findRow<BuyActionPointTable>(1);
    ASSERT_TRUE(offer);
    struct Case {
        int purchases;
        int level;
        unsigned gems;
        int tip; // 0: the question opens
    };
    // Each case fails one check while passing those before it. The second lacks both level and
    // gems and must still get the level's tip, which fixes the order of the two. The third is a
    // single gem short, and the last has enough of everything.
    for (const Case& c : {Case{100, 12, 500, userInfoUIView::NO_MORE_PURCHASES},
                          Case{0, offer->requiredLevel() - 1, 0, userInfoUIView::LEVEL_TOO_LOW},
                          Case{0, 12, static_cast<unsigned>(offer->gemPrice() - 1), userInfoUIView::TOO_FEW_GEMS},
                          Case{0, 12, 500, 0}}) {
        // The list keeps growing across rounds, and tips() is compared as a whole, so the tips of
        // the round before must go.
        heard.clear();
        player->SetBuyAcNum(c.purchases);
        player->SetLevel(static_cast<int16_t>(c.level));
        player->SetGem(c.gems);
        game.raise(GAME_EVENT_USER_INFO_SHOW);
        userInfoUIView& view = *find<userInfoUI>().view();
        view.onButtonPur();
        game.frames(1);
        // A missing child and a child of another type both come out as null here. The case that
        // opens the question stands last, so its dialog cannot turn up in a round that expects
        // none.
        auto* question = dynamic_cast<ModalDialogView*>(view.childByTag(userInfoUIView::BUY_ACTION_POINTS));
        if (c.tip == 0) {
            ASSERT_TRUE(question) << c.purchases;
            EXPECT_EQ(question->model(), DIALOG_CONFIRM_BACK);
            // Looks for the price as a part of the question, leaving the rest of the wording free.
            EXPECT_NE(question->text().find(std::to_string(offer->gemPrice())), std::string::npos);
            EXPECT_TRUE(tips().empty());
        } else {
            EXPECT_FALSE(question) << c.purchases;
            EXPECT_EQ(tips(), std::vector{kit::text(c.tip)}) << c.purchases;
        }
    }
}

TEST_F(PanelScreensTest, AGiftCodesAnswerListsThePackOrSaysTheCodeWasNotValid)
{
    // The screen is found before it is shown, so the first answer below reaches it while hidden.
    // Its gift id must then stay at -1, the value that stands for no gift.
    userInfoUI& info = find<userInfoUI>();
    game.raise(GAME_EVENT_USER_INFO_TIPS, {"4"}); // not shown: ignored
    EXPECT_EQ(info.giftId(), -1);

    game.raise(GAME_EVENT_USER_INFO_SHOW);
    game.raise(GAME_EVENT_USER_INFO_TIPS, {"-1"});
    // An answer of -1 opens a dialog with only a confirm button, found by its tag. An answer that
    // names a pack opens the goods list instead.
    auto* invalid = dynamic_cast<ModalDialogView*>(info.view()->childByTag(userInfoUIView::INVALID_GIFT));
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->model(), DIALOG_CONFIRM);

    game.raise(GAME_EVENT_USER_INFO_TIPS, {"4"});
    EXPECT_EQ(info.giftId(), 4);
    GetGoodsListUIView* popup = nullptr;
    // The goods list is looked up by type among the view's direct children, and the last match is
    // kept.
    for (const NodePtr& child : info.view()->children())
        if (auto* found = dynamic_cast<GetGoodsListUIView*>(child.get()))
            popup = found;
    ASSERT_TRUE(popup);
    const auto pack = findRow<GiftPackTable>(4);
    // Gold and gems take one row each when above zero, since a true comparison adds 1. Items need
    // both an id and a count, so the shorter list decides. Gold of 100, no gems, three ids and two
    // counts would make 1 + 0 + 2 = 3 rows.
    EXPECT_EQ(popup->rowCount(), (pack->rewardGold() > 0) + (pack->gems() > 0) +
                                     static_cast<int>(std::min(pack->itemIds().size(), pack->itemCounts().size())));
}

TEST_F(PanelScreensTest, TheGiftDetailKeepsItsPackAndCanBeClosed)
{
    giftDetailUI& detail = find<giftDetailUI>();
    // A show without an argument means the pack kept from before. None has been given yet, so the
    // failure text appears.
    game.raise(GAME_EVENT_GIFTDETAIL_SHOW); // no pack yet: the failure
    ASSERT_TRUE(detail.IsShow());
    EXPECT_TRUE(holds(labelTexts(*detail.view()), kit::text(giftDetailUIView::FAILED)));
    detail.view()->onButtonOK(nullptr);
    game.frames(1);
    EXPECT_FALSE(detail.IsShow());

    const auto pack = findRow<GiftPackTable>(1);
    ASSERT_TRUE(pack);
    game.raise(GAME_EVENT_GIFTDETAIL_SHOW, {"1"});
    // The word "close" hides the screen but leaves the pack id at 1, so the bare show further down
    // brings the same pack back.
    game.raise(GAME_EVENT_GIFTDETAIL_SHOW, {"close"});
    EXPECT_FALSE(detail.IsShow());
    EXPECT_EQ(detail.packId(), 1);
    game.raise(GAME_EVENT_GIFTDETAIL_SHOW);
    const auto texts = labelTexts(*detail.view());
    // Each amount is one label made of its caption, " : " and the number, so the whole string has
    // to match.
    EXPECT_TRUE(holds(texts, kit::text(giftDetailUIView::GOLD) + " : " + std::to_string(pack->rewardGold())));
    EXPECT_TRUE(holds(texts, kit::text(giftDetailUIView::CHEESE) + " : " + std::to_string(pack->cheese())));
    EXPECT_TRUE(holds(texts, kit::text(giftDetailUIView::GEMS) + " : " + std::to_string(pack->gems())));

    // A pack the table lacks shows its heading alone.
    game.raise(GAME_EVENT_GIFTDETAIL_SHOW, {"999"});
    const auto bare = labelTexts(*detail.view());
    // The list must equal the heading exactly, so the failure text is absent too. An unknown pack
    // and no pack at all are thus told apart.
    EXPECT_EQ(bare, std::vector{kit::text(giftDetailUIView::HEADING)});
}

} // namespace
} // namespace zelt
