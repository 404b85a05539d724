/*
 * Tests the individual widgets, from progress bars and menus to paged views and item icons, by
 * placing them in a live screen window. The fixture opens one home screen and keeps its window;
 * widgets added there receive touches because that window is the input root. Tests send touches
 * straight to the dispatcher and step the virtual clock, then check counters, positions and
 * percentages. Pictures are put into the cache beforehand, so widgets find them by name without
 * image files.
 */
#include "UiStage.h"

#include "engine/MenuItem.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "ui/EquipBtn.h"
#include "ui/HeroHeadIcon.h"
#include "ui/LogicTouchItem.h"
#include "ui/MenuHoldEx.h"
#include "ui/MenuPEx.h"
#include "ui/PageControll.h"
#include "ui/ProgressView.h"
#include "ui/ScrollViewPage.h"

#include <limits>

namespace zelt {
namespace {

// The show value must equal the id of the event that SetUp raises, or the screen never opens and
// the window stays null.
constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9};

/// Widgets inside the window of the screen that takes input.
class WidgetsTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {screenOf<BaseView>(HOME)}; }

    // The base SetUp has to run first: it creates the registry that receives the event and the
    // engine behind the picture cache.
    void SetUp() override
    {
        UiStage::SetUp();
        addPicture("bar.png", {200, 20});
        addPicture("dot.png", {20, 20});
        raise(GAME_EVENT_MAINPAGE_SHOW);
        window = screen(0)->GetWindow();
    }

    /// A menu of one 100-point item at (300, 300) that counts its activations.
    std::shared_ptr<MenuItem> countingItem(int& count)
    {
        auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&count](MenuItem&) { ++count; });
        item->setContentSize({100, 100});
        // With a centred anchor the 100-point item covers 250 to 350 on both axes, which the touch
        // points in the tests rely on.
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(300, 300);
        return item;
    }

    // Borrowed from the screen, which replaces its window when shown again, so this pointer is
    // good only while the screen stays as SetUp left it.
    BaseView* window = nullptr;
};

TEST_F(WidgetsTest, TheTimedBarRunsThroughItsWrapsAndStopsOnTheTarget)
{
    auto bar = ProgressView::createProgress("bar.png");
    window->addChild(bar);
    bar->setProgressValue(50, 0, PROGRESS_GROW, false);
    EXPECT_EQ(bar->bar()->percentage(), 50);
    EXPECT_FALSE(bar->isAnimating());

    bar->bar()->setPercentage(30);
    // Growing from 30 to 20 with one wrap means filling up to 100, starting over and stopping at
    // 20.
    bar->setProgressValue(20, 1, PROGRESS_GROW, true);
    bool wrapped = false;
    // The cap of 100 frames, ten seconds of game time, ends the loop if the animation never
    // finishes; the check after it then fails.
    for (int k = 0; k < 100 && bar->isAnimating(); ++k) {
        frames(1);
        // The percentage is sampled once per frame, so the bar must rest at full for a frame
        // before it starts over.
        wrapped = wrapped || bar->bar()->percentage() >= 100;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_EQ(bar->bar()->percentage(), 20);

    bar->setProgressValue(10, 0, PROGRESS_GROW, true); // below, no wraps: there at the first step
    frames(1);
    EXPECT_EQ(bar->bar()->percentage(), 10);
    // Shrinking towards a higher value works like the case above: 60 is already past in that
    // direction, so the bar lands on it at the first step.
    bar->setProgressValue(60, 0, PROGRESS_SHRINK, true);
    frames(1);
    EXPECT_EQ(bar->bar()->percentage(), 60);
}

TEST_F(WidgetsTest, AStretchedBarFillsFromWhereItIsPlaced)
{
    // A track from x = 60 to 460 on a window that is not 400 wide: the full bar covers the track and no more.
    for (const float width : {400.0f, 120.0f}) {
        // The picture is 200 points wide, so one width stretches it and the other squeezes it.
        auto bar = ProgressView::createProgress("bar.png");
        bar->setPosition(60, 300);
        bar->stretchTo(width);
        bar->setProgressValue(100, 0, PROGRESS_GROW, false);
        window->addChild(bar);
        // Converting the bar's own edges to world space takes in scaling and anchor, giving 60 to
        // 460 for the first width and 60 to 180 for the second.
        const Vec2 left = bar->bar()->convertToWorldSpace({0, 0});
        const Vec2 right = bar->bar()->convertToWorldSpace({bar->bar()->contentSize().width, 0});
        EXPECT_FLOAT_EQ(left.x, 60) << width;
        EXPECT_FLOAT_EQ(right.x, 60 + width) << width;
        bar->removeFromParent();
    }
}

TEST_F(WidgetsTest, APageMenuDropsATapWhoseFingerTravelled)
{
    // This comes to 12.8 points, so the cases release at 12.81 and 11.8 points from the press.
    const float limit = 640.0f / 50; // the short side of 640x960
    struct Case {
        float travel;
        int activations;
    };
    // At the limit (give or take the rounding of the points) the tap is dropped; nearer, it counts.
    for (const Case c : {Case{limit + 0.01f, 0}, Case{limit - 1, 1}}) {
        int count = 0;
        auto menu = MenuPEx::create();
        menu->addItem(countingItem(count));
        window->addChild(menu);
        TouchDispatcher::shared().began(0, {300, 300});
        // The finger strays 40 points, still on the item, before coming back. The second case
        // counts all the same, so the distance is taken between press and release, not from the
        // furthest point.
        TouchDispatcher::shared().moved(0, {300 + 40, 300});
        TouchDispatcher::shared().ended(0, {300 + c.travel, 300});
        EXPECT_EQ(count, c.activations) << c.travel;
        // Remove the menu so that it cannot take the touches meant for the next one at the same
        // place.
        menu->removeFromParent();
    }

    int count = 0;
    // The clip ends at 200 on both axes, so a tap at 300 hits the item but falls outside the
    // menu's visible area.
    auto clipped = MenuPEx::create(Rect{0, 0, 200, 200});
    clipped->addItem(countingItem(count));
    window->addChild(clipped);
    tap({300, 300}); // outside its clip
    EXPECT_EQ(count, 0);
}

TEST_F(WidgetsTest, AHoldMenuRepeatsWhileHeldAndOnceOnRelease)
{
    int count = 0;
    // The repeat interval is static and shared by every hold menu, so it is put back to 0.1 at the
    // end of the test.
    MenuHoldEx::mTime = 0.2f;
    auto menu = MenuHoldEx::create();
    menu->addItem(countingItem(count));
    window->addChild(menu);
    TouchDispatcher::shared().began(0, {300, 300});
    const double start = clock->now();
    // One second at 0.1 s a frame is ten frames, or eleven if rounding leaves the sum just under
    // 1. At an interval of 0.2 s that makes about five repeats, and the range below allows for one
    // fewer.
    while (clock->now() - start < 1.0)
        frames(1);
    EXPECT_GE(count, 4);
    EXPECT_LE(count, 5);
    const int held = count;
    TouchDispatcher::shared().moved(0, {500, 500}); // off the item: the repeats pause
    frames(30);
    EXPECT_EQ(count, held);
    // A cancelled touch is not a release, so it must neither activate the item nor leave a repeat
    // running.
    TouchDispatcher::shared().cancelled(0);
    frames(30);
    EXPECT_EQ(count, held);
    MenuHoldEx::mTime = 0.1f;
}

// Records the page index of each reported stop, so a test can tell a real page turn from a view
// that stayed where it was.
struct Pages : ScrollViewPageDelegate {
    std::vector<int> ends;
    void scrollViewInitPage(Node& page, int) override { page.setContentSize({640, 400}); }
    void scrollViewClick(Vec2, Vec2, Node*, int) override {}
    void scrollViewScrollEnd(Node*, int index) override { ends.push_back(index); }
};

TEST_F(WidgetsTest, APagedViewTurnsOnAFlickOfAFifthAndReportsWhereItRests)
{
    auto pages = std::make_shared<Pages>();
    auto view = ScrollViewPage::create();
    view->setViewSize({640, 400});
    view->createContainer(pages, 3, {640, 400});
    window->addChild(view);
    // 1300 / 640 is a little over 2, so getCurPage() reads page 2 straight from the offset,
    // without any scrolling.
    view->setContentOffset({-1300, 0});
    EXPECT_EQ(view->getCurPage(), 2);
    view->setContentOffset({0, 0});

    // A fifth of the 640-point page is 128. The travel must exceed it, so 128 springs back without
    // a report and 129 turns the page.
    view->adjustScrollView({0, 0}, {-128, 0}); // exactly a fifth: stays
    frames(30);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_TRUE(pages->ends.empty());
    view->adjustScrollView({0, 0}, {-129, 0});
    // Three seconds of game time let the turn finish, as the stop is reported only once the view
    // rests.
    frames(30);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_EQ(pages->ends, std::vector<int>{1});
    view->adjustScrollView({0, 0}, {200, 0}); // from page 0 to the right: stays on 0
    frames(30);
    // Page 1 was current before this flick, and 200 points to the right is more than a fifth, so
    // the view went back one page.
    EXPECT_EQ(view->currentPage(), 0);

    auto dots = PageControll::create("dot.png", "dot.png", 3, {200, 40});
    std::vector<float> xs;
    for (const auto& dot : dots->dots())
        xs.push_back(dot->position().x);
    // Three dots 30 points apart, centred in a width of 200, put the middle one at 100. The height
    // of 40 puts them at 20.
    EXPECT_EQ(xs, (std::vector<float>{70, 100, 130}));
    EXPECT_EQ(dots->dots()[0]->position().y, 20);
}

TEST_F(WidgetsTest, ATouchableItemIsHitOnlyWithinItsOwnPicture)
{
    // A 40x40 frame of a 400x400 sheet.
    const std::vector<uint8_t> rgba(400 * 400 * 4, 255);
    // The sheet is far larger than the frame, so a hit test using the whole texture would give a
    // different answer from one using the frame.
    const auto sheet = Texture::fromPixels(400, 400, rgba.data(), "sheet.png");
    SpriteFrameCache::shared().add(
        "head_wolf.png", std::make_shared<const SpriteFrame>(SpriteFrame{sheet, {0, 0, 40, 40}, "head_wolf.png"}));
    int began = 0, ended = 0;
    LogicTouchItem::Callbacks callbacks;
    callbacks.began = [&](LogicTouchItem&) { ++began; };
    callbacks.ended = [&](LogicTouchItem&) { ++ended; };
    auto item = LogicTouchItem::createWithFile("head_wolf.png", callbacks, true, 10);
    ASSERT_TRUE(item);
    item->setPosition(200, 200);
    window->addChild(item);
    // The frame reaches only 20 points from the centre at 200, while the full sheet would reach
    // 200, so a tap 100 points away tells them apart.
    tap({200 + 100, 200}); // on the sheet, off the frame
    EXPECT_EQ(began, 0);

    TouchDispatcher::shared().began(0, {200, 200});
    TouchDispatcher::shared().moved(0, {225, 200});
    TouchDispatcher::shared().moved(0, {250, 200});
    TouchDispatcher::shared().ended(0, {250, 200});
    // The item was created movable, so it followed the finger by 50 points. The release was
    // therefore on it, and ended fires.
    EXPECT_EQ(item->position(), (Vec2{250, 200}));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);

    item->setMovable(false);
    TouchDispatcher::shared().began(0, {250, 200});
    // The item no longer moves with the finger, so this release is off it: began has fired again,
    // but ended must not.
    TouchDispatcher::shared().ended(0, {400, 400}); // released off it
    EXPECT_EQ(ended, 1);
    item->setTouchable(false);
    tap({250, 200});
    // The second began came from the press on the unmovable item; the tap after
    // setTouchable(false) added nothing.
    EXPECT_EQ(began, 2);
}

TEST_F(WidgetsTest, AHeroCardOutsideTheGradesIsAPlainItem)
{
    addPicture("head_orc.png", {112, 112});
    addPicture(HeroHeadIcon::CARD, {120, 120});
    const HeroLook hero{.growRate = 2, .quality = 3};
    // One grade on each side of the accepted range. The factory still returns an item, but of the
    // plain type and with no card parts as children.
    for (const int grade : {0, 7}) {
        auto plain = HeroHeadIcon::createWithFile("head_orc.png", {}, grade, false, 10, 5, &hero, false);
        ASSERT_TRUE(plain);
        EXPECT_EQ(dynamic_cast<HeroHeadIcon*>(plain.get()), nullptr);
        EXPECT_TRUE(plain->children().empty());
    }
    EXPECT_NE(dynamic_cast<HeroHeadIcon*>(
                  HeroHeadIcon::createWithFile("head_orc.png", {}, 3, false, 10, 5, &hero, false).get()),
              nullptr);
    // Grow rates of the server's extremes name no colour row: a card without its frame.
    for (const int growRate : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
        // Only a non-null result is required, so the lookup by grow rate must cope with negative
        // and huge values without indexing outside its rows.
        const HeroLook odd{.growRate = growRate, .quality = 3};
        EXPECT_TRUE(HeroHeadIcon::createWithFile("head_orc.png", {}, 3, false, 10, 5, &odd, true)) << growRate;
    }
    // The last digit of the type code picks the icon.
    EXPECT_EQ(GetQualityString(22 % 10 + 5), "QV_card_att_str_big.png");
    // 30 ends in 0, which gives 5, while 22 above ends in 2 and gives 7.
    EXPECT_EQ(GetQualityString(30 % 10 + 5), "QV_hero_ABCDS_S1.png");
    // 7 + 5 = 12 has no picture, so the name comes back empty.
    EXPECT_EQ(GetQualityString(27 % 10 + 5), "");
    EXPECT_EQ(GetQualityString(3), "QV_hero_ABCDS_B1.png");
}

TEST_F(WidgetsTest, EquipmentButtonsShowOnlyValidMergeBadges)
{
    // Pictures exist for all ten levels, including 0, so a missing badge below comes from the
    // level or quality check and not from a missing file.
    for (int level = 0; level <= 9; ++level)
        addPicture("QV_EquipJie_" + std::to_string(level) + ".png", {30, 30});
    addPicture("QV_equip_red_bg.png", {112, 112});
    addPicture("QV_equip_white_bg.png", {112, 112});
    addPicture("QV_DuiHao.png", {40, 40});
    struct Case {
        int level;
        int quality;
        bool badge;
    };
    // Levels 0, 10 and -1 and quality 7 are turned away. Level 9 with quality 6 gets its badge.
    for (const Case c :
         {Case{0, 3, false}, Case{10, 3, false}, Case{-1, 3, false}, Case{5, 7, false}, Case{9, 6, true}})
        EXPECT_EQ(EquipBtn::getMergeImg(c.level, c.quality) != nullptr, c.badge) << c.level << " " << c.quality;

    auto button = EquipBtn::createInst(6, "item_sword.png", 9);
    ASSERT_TRUE(button);
    EXPECT_NE(button->mergeBadge(), nullptr);
    // Level 0 has no badge, so refreshing to it must remove the one already there rather than
    // leave it.
    button->refreshMergeLevel(0);
    EXPECT_EQ(button->mergeBadge(), nullptr);
    // The name colour follows the first argument, here 6, and is unaffected by the merge level
    // having dropped to 0.
    EXPECT_EQ(button->getEquipNameColor(), (Color3B{225, 0, 0}));
    EXPECT_EQ(EquipBtn::createInst(0, "item_sword.png", 0)->getEquipNameColor(), (Color3B{220, 220, 220}));

    EXPECT_FALSE(button->choiceImgVisible());
    button->showChoiceImg(true); // no tick yet: nothing
    EXPECT_FALSE(button->choiceImgVisible());
    button->addChoiceImg();
    button->showChoiceImg(true);
    EXPECT_TRUE(button->choiceImgVisible());

    int taps = 0;
    button->setSelector([&](EquipBtn&) { ++taps; });
    button->setPosition(300, 300);
    // The button must be inside the input window before the tap, or the touch never reaches it.
    window->addChild(button);
    tap({300, 300});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace zelt
