/*
 * Exercises the widgets for picking items and for showing growth: the paged grid, the experience
 * bar, the celebration overlay and the item icon. The fixture registers the pictures, shows the
 * home screen and offers grid(), which counts the cells built and records the indices tapped. Page
 * turns, bar runs and timed endings need frames(), so results are read after enough frames have
 * passed.
 */
#include "UiStage.h"

#include "engine/Sprite.h"
#include "ui/Celebration.h"
#include "ui/ExperienceBar.h"
#include "ui/ItemIcon.h"
#include "ui/PickGrid.h"

namespace zelt {
namespace {

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9};

/// The widgets of picking and growing, inside the window of the screen that takes input.
class PickWidgetsTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {screenOf<BaseView>(HOME)}; }

    void SetUp() override
    {
        UiStage::SetUp();
        for (const char* name : {PickGrid::TICK, "cell.png", ExperienceBar::BAR, ExperienceBar::TRACK,
                                 Celebration::GLOW, "QV_equip_white_bg.png", "QV_equip_blue_bg.png"})
            addPicture(name, {40, 40});
        raise(GAME_EVENT_MAINPAGE_SHOW);
        window = screen(0)->GetWindow();
    }

    /// A grid of 600 × 200 points at the window's lower-left corner, 6 × 2 cells a page.
    std::shared_ptr<PickGrid> grid(int count)
    {
        // Called once for each cell as its page is built, so built shows how much of the grid
        // exists. A page let go and shown again would count again.
        auto made = PickGrid::create({.columns = 6, .rows = 2, .pageSize = {600, 200}}, count, [&](int index) {
            ++built;
            auto cell = Sprite::create("cell.png");
            cell->setName("cell" + std::to_string(index));
            return cell;
        });
        made->onTap = [&](int index) { taps.push_back(index); };
        window->addChild(made);
        return made;
    }

    static void drag(Vec2 from, Vec2 to)
    {
        TouchDispatcher::shared().began(0, from);
        TouchDispatcher::shared().moved(0, (from + to) * 0.5f);
        TouchDispatcher::shared().moved(0, to);
        TouchDispatcher::shared().ended(0, to);
    }

    BaseView* window = nullptr;
    int built = 0;
    std::vector<int> taps;
};

TEST_F(PickWidgetsTest, AGridOfThousandsBuildsOnlyThePagesNearTheView)
{
    auto big = grid(999);
    // 999 cells at 12 a page fill 83 pages and leave 3 cells, hence 84. The two pages built at
    // first make the 24 cells below.
    EXPECT_EQ(big->pageCount(), 84);
    EXPECT_EQ(big->builtPages(), 2) << "the first page and the next";
    EXPECT_EQ(built, 24);
    auto label = Label::create();
    big->setPageLabel(label);
    EXPECT_EQ(label->string(), "1/84");

    // 500 / 12 is 41 with 8 left over, so the cell sits on page 41 counted from 0, which the label
    // shows as 42. The tick is kept by index and needs no cell.
    big->setTicked(500, true); // on a page not built yet
    big->showPage(41);
    frames(20);
    EXPECT_EQ(big->currentPage(), 41);
    // The page in view and one neighbour on either side: 40, 41 and 42.
    EXPECT_EQ(big->builtPages(), 3);
    EXPECT_EQ(big->cell(0), nullptr) << "far pages are let go";
    ASSERT_NE(big->cell(500), nullptr);
    EXPECT_EQ(label->string(), "42/84");
    EXPECT_EQ(big->ticked(), std::vector<int>{500});

    big->showPage(83);
    frames(20);
    EXPECT_EQ(big->currentPage(), 83);
    // The last page starts at 83 × 12 = 996, so 998 is its third and final cell and 999 is past
    // the count.
    EXPECT_NE(big->cell(998), nullptr);
    EXPECT_EQ(big->cell(999), nullptr);
}

TEST_F(PickWidgetsTest, ATapPicksTheCellUnderTheFingerAndADragTurnsThePageInstead)
{
    auto small = grid(15);
    tap({50, 150});  // first row, first column
    // Cells are 100 by 100 and rows count from the top, so x 550, y 50 is column 5 of row 1: 6 + 5
    // = 11.
    tap({550, 50});  // second row, last column
    tap({150, 210}); // above the grid
    EXPECT_EQ(taps, (std::vector<int>{0, 11}));

    drag({500, 100}, {100, 100});
    frames(20);
    EXPECT_EQ(taps.size(), 2u) << "the end of a drag is no tap";
    EXPECT_EQ(small->currentPage(), 1);
    tap({50, 150});
    // Column 3 of the top row would be index 12 + 3 = 15, which a grid of 15 does not have, so no
    // tap is reported.
    tap({350, 150}); // the second page has three cells; this place is empty
    EXPECT_EQ(taps, (std::vector<int>{0, 11, 12}));
}

TEST_F(PickWidgetsTest, TicksFollowTheirCellsWhetherBuiltOrNot)
{
    auto small = grid(30);
    small->setTicked(3, true);
    // Index 29 is on the third page, which is not built at first.
    small->setTicked(29, true);
    small->setTicked(40, true); // out of range: ignored
    EXPECT_EQ(small->ticked(), (std::vector<int>{3, 29}));
    small->clearTicks();
    EXPECT_TRUE(small->ticked().empty());
    EXPECT_FALSE(small->isTicked(-1));
}

TEST_F(PickWidgetsTest, TheExperienceBarTurnsOncePerLevelAndSettlesOnTheTarget)
{
    auto bar = ExperienceBar::create(300);
    window->addChild(bar);
    bar->show(5, 50, 100);
    EXPECT_FLOAT_EQ(bar->progress()->bar()->percentage(), 50);
    EXPECT_EQ(bar->text()->string(), "50/100");

    // The level and the text take their final values at once, while the bar still runs through the
    // levels to 20 / 80 = 25 percent.
    bar->runTo(7, 20, 80);
    EXPECT_EQ(bar->shownLevel(), 7);
    EXPECT_EQ(bar->text()->string(), "20/80");
    EXPECT_TRUE(bar->progress()->isAnimating());
    frames(200);
    EXPECT_FALSE(bar->progress()->isAnimating());
    EXPECT_FLOAT_EQ(bar->progress()->bar()->percentage(), 25);

    bar->show(7, 0, 0);
    EXPECT_FLOAT_EQ(bar->progress()->bar()->percentage(), 100) << "a need of 0 is a full bar";
}

TEST_F(PickWidgetsTest, ACelebrationTakesTheTapThatEndsItAndEndsOnce)
{
    int ended = 0;
    auto piece = Sprite::create("cell.png");
    // A weak pointer leaves the overlay to the window, so that expired() proves it was taken out.
    std::weak_ptr<Celebration> overlay = Celebration::show(*window, piece, [&] { ++ended; }, {});
    ASSERT_FALSE(overlay.expired());
    frames(10);
    const float turned = overlay.lock()->glow()->rotation();
    EXPECT_GT(turned, 0) << "the glow turns";
    tap({320, 480});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(overlay.expired());

    // The one second lies between the 5 frames and the 100 more. The shared counter also shows
    // that the first overlay does not end a second time.
    std::weak_ptr<Celebration> timed = Celebration::show(*window, nullptr, [&] { ++ended; }, {.seconds = 1});
    frames(5);
    EXPECT_EQ(ended, 1) << "not before its time";
    frames(100);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(timed.expired());
}

TEST_F(PickWidgetsTest, AnItemIconShowsItsCountOnlyAboveOne)
{
    const SpritePtr one = itemIcon(3, "cell.png", 1);
    const SpritePtr many = itemIcon(3, "cell.png", 12);
    ASSERT_TRUE(one && many);
    EXPECT_EQ(one->childByName("item-count"), nullptr);
    auto* count = dynamic_cast<Label*>(many->childByName("item-count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), "12");
    EXPECT_NE(many->childByName("item-icon"), nullptr);
}

} // namespace
} // namespace zelt
