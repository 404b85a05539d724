/*
 * Drives the list widgets as a player would: touches go through the shared TouchDispatcher, frames
 * are stepped by hand, and results are read from callbacks and from the widgets themselves. The
 * home screen is shown first, and the table, scroll and strip widgets are added to its window so
 * that touches reach them. The rule that ties most of these widgets together is that the release
 * ending a drag must not count as a tap.
 */
#include "UiStage.h"

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "ui/CountdownLabel.h"
#include "ui/DateStamp.h"
#include "ui/HeroStrip.h"
#include "ui/MenuEx.h"
#include "ui/ScrollList.h"
#include "ui/TabGroup.h"
#include "ui/TableList.h"

namespace zelt {
namespace {

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9};

/// The list widgets the screens build from, inside the window of the screen that takes input.
class ListWidgetsTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {screenOf<BaseView>(HOME)}; }

    void SetUp() override
    {
        // The base set-up comes first because the event needs the stage, and the window is read
        // after the event that shows the screen.
        UiStage::SetUp();
        raise(GAME_EVENT_MAINPAGE_SHOW);
        window = screen(0)->GetWindow();
    }

    // Passes through the halfway point, so the widget sees travel in two moves before the release.
    // From y 100 to 380 the first move stops at 240.
    static void drag(Vec2 from, Vec2 to)
    {
        TouchDispatcher::shared().began(0, from);
        TouchDispatcher::shared().moved(0, (from + to) * 0.5f);
        TouchDispatcher::shared().moved(0, to);
        TouchDispatcher::shared().ended(0, to);
    }

    BaseView* window = nullptr;
};

TEST_F(ListWidgetsTest, ATableListBuildsOnlyTheRowsInViewAndReportsATapButNotADrag)
{
    int built = 0;
    std::vector<unsigned> touched;
    auto list = TableList::create(
        {640, 400}, {640, 100}, [] { return 50u; },
        [&](TableViewCell& cell, unsigned i) {
            ++built;
            EXPECT_EQ(cell.children().size(), 0u) << "a reused row comes emptied";
            cell.addChild(Label::create(std::to_string(i)));
        });
    list->onTouched = [&](unsigned i) { touched.push_back(i); };
    window->addChild(list);
    // A 400 high window shows four rows of 100, and a fifth is allowed for a row partly in view.
    // The rest of the 50 must stay unbuilt.
    EXPECT_LE(list->table()->builtCells(), 5u);
    EXPECT_GE(list->table()->builtCells(), 4u);

    tap({320, 350}); // the first row from the top
    EXPECT_EQ(touched, std::vector<unsigned>{0});
    // The finger moves up by 280, which brings later rows into view, so built passes 5 while
    // touched keeps its one entry.
    drag({320, 100}, {320, 380});
    EXPECT_TRUE(list->dragged());
    EXPECT_EQ(touched.size(), 1u);
    EXPECT_GT(built, 5);
}

TEST_F(ListWidgetsTest, ARowButtonOfATableListAnswersATapAfterTheListWasDragged)
{
    int uses = 0;
    // Declared ahead of create() because the button callback captures it by reference and asks
    // dragged() at tap time, when the pointer is set.
    std::shared_ptr<TableList> list;
    list = TableList::create(
        {640, 400}, {640, 100}, [] { return 50u; },
        [&](TableViewCell& cell, unsigned) {
            auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
            menu->setPosition(0, 0);
            auto button = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&](MenuItem&) {
                if (!list->dragged())
                    ++uses;
            });
            button->setContentSize({600, 90});
            button->setAnchorPoint({0.5f, 0.5f});
            button->setPosition({320, 50});
            menu->addItem(button);
            cell.addChild(menu);
        });
    window->addChild(list);

    tap({320, 350});
    EXPECT_EQ(uses, 1);
    drag({320, 100}, {320, 380});
    EXPECT_EQ(uses, 1) << "the release that ends a drag uses nothing";
    frames(60);
    tap({320, 350});
    EXPECT_EQ(uses, 2) << "a tap after a drag uses the row";
}

TEST_F(ListWidgetsTest, AScrollListIgnoresTheButtonReleaseThatEndsADrag)
{
    auto list = ScrollList::create({640, 400}, 100);
    EXPECT_EQ(list->contentHeight(), 400) << "raised to the window";
    list->setContentSize({640, 2000});
    // The top of 2000 high content in a 400 high window means an offset of -1600, so the button at
    // 1800 shows at 200, where the taps land.
    list->showTop();
    int taps = 0;
    auto button = MenuItemImage::create(Sprite::create(), nullptr, nullptr, list->guarded([&](MenuItem&) { ++taps; }));
    button->setContentSize({600, 300});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition({320, 1800});
    list->menu().addItem(button);
    window->addChild(list);

    tap({320, 200});
    EXPECT_EQ(taps, 1);
    // Both ends lie inside the 300 high button, so it is guarded() that keeps this release from
    // counting as a press.
    drag({320, 200}, {320, 260});
    EXPECT_EQ(taps, 1);
    frames(30);
    tap({320, 200});
    EXPECT_EQ(taps, 2) << "a tap after a drag counts";
    list->showAt(1800, 200);
    EXPECT_EQ(list->contentOffset().y, 200 - 1800);
}

TEST_F(ListWidgetsTest, TheCurrentTabIsDisabledAndATapOnAnotherMakesItCurrent)
{
    TabGroup tabs;
    std::vector<std::shared_ptr<MenuItem>> buttons;
    for (int i = 0; i < 3; ++i)
        tabs.add(buttons.emplace_back(MenuItem::create()));
    std::vector<int> told;
    // Attached after the tabs are added, so told records the changes from here on and not the
    // first selection.
    tabs.onChanged = [&](int tab) { told.push_back(tab); };
    EXPECT_EQ(tabs.current(), 0);
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_TRUE(buttons[2]->isEnabled());

    buttons[2]->activate();
    EXPECT_EQ(tabs.current(), 2);
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[2]->isEnabled());
    tabs.setLocked(true);
    buttons[1]->activate();
    EXPECT_EQ(tabs.current(), 2);
    tabs.select(7);
    EXPECT_EQ(tabs.current(), 2);
    EXPECT_EQ(told, std::vector<int>{2});
}

TEST_F(ListWidgetsTest, ACountdownReadsItsTimeWhileOnStageAndDatesShowAsTheServerNumbersThem)
{
    // Milliseconds: 3723 seconds are 3600 + 120 + 3, shown as 01:02:03.
    unsigned left = 3'723'000;
    auto countdown = CountdownLabel::create(
        "Left ", [&] { return left; }, "Arial-BoldMT", 24);
    EXPECT_EQ(countdown->string(), "Left 01:02:03");
    window->addChild(countdown);
    left = 0;
    frames(10);
    EXPECT_EQ(countdown->string(), "Left 00:00:00");

    EXPECT_EQ(dateStamp(20261229, 100500), "2026/12/29 10:05");
    EXPECT_EQ(dateStamp(20260101, 5), "2026/01/01 00:00");
    // Numbers that are no date or no time of day show nothing of that part.
    const struct {
        unsigned date, time;
        const char* shown;
    } extremes[] = {
        {2147483647u, 2147483647u, ""}, {4294967295u, 235959, "23:59"}, {20261229, 4294967295u, "2026/12/29"},
        {20261300, 240000, ""},         {20260132, 96000, ""},          {0, 0, "00:00"},
    };
    // Date and time are judged apart. 4294967295 splits into month 72 and day 95, so its date is
    // dropped while 235959 still gives 23:59. 96000 is minute 60 of hour 9, and 240000 is hour 24.
    // A time of 0 is midnight and shows.
    for (const auto& e : extremes)
        EXPECT_EQ(dateStamp(e.date, e.time), e.shown) << e.date << " " << e.time;
}

TEST_F(ListWidgetsTest, AHeroStripPagesByFiveAndPicksOnlyOnATap)
{
    addPicture(HeroHeadIcon::CARD, {100, 100});
    std::vector<StripHero> places(7);
    for (auto& place : places) {
        place.present = true;
        place.head = "head.png";
        place.grade = 0; // a plain head
    }
    // An absent hero keeps its place: head(1) is null, yet position 6 stays on the second page, as
    // seven places at five a page make two pages.
    places[1].present = false;
    addPicture("head.png", {100, 100});
    std::vector<int> picked;
    auto strip = HeroStrip::create(places, {600, 200}, [&](int position) { picked.push_back(position); });
    strip->setPosition({20, 600});
    window->addChild(strip);
    EXPECT_EQ(strip->pages(), 2);
    EXPECT_EQ(strip->head(1), nullptr);
    ASSERT_TRUE(strip->head(6));

    LogicTouchItem* third = strip->head(2);
    ASSERT_TRUE(third);
    const Vec2 at = third->convertToWorldSpace(Vec2{third->contentSize().width / 2, third->contentSize().height / 2});
    tap(at);
    EXPECT_EQ(picked, std::vector<int>{2});
    drag(at, at + Vec2{40, 0});
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(third->position(), strip->head(2)->position());
}

} // namespace
} // namespace zelt
