#include "engine/ScrollView.h"

#include "WidgetStage.h"
#include "engine/Menu.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

/// A 40 x 40 window at (10, 4) onto a 40 x 200 column, showing its top.
class ScrollViewTest : public testing::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        view = ScrollView::create({40, 40});
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize({40, 200});
        view->setPosition(10, 4);
        view->setContentOffset(top);
        scene->addChild(view);
    }

    const Vec2 top{0, -160};
    std::shared_ptr<ScrollView> view;
};

TEST_F(ScrollViewTest, TheFingerDragsTheContentAlongItsDirection)
{
    touches().began(0, {30, 20});
    touches().moved(0, {31, 22}); // within the drag threshold: nothing moves yet
    EXPECT_EQ(view->contentOffset(), top);
    EXPECT_FALSE(view->isTouchMoved());
    touches().moved(0, {36, 30});
    touches().moved(0, {40, 40});
    EXPECT_EQ(view->contentOffset(), (Vec2{0, -160 + 18}));
    EXPECT_TRUE(view->isTouchMoved());
    touches().ended(0, {40, 40});
    EXPECT_TRUE(view->isTouchMoved()); // until the next touch begins

    // A touch outside the window is not the view's.
    EXPECT_FALSE(view->touchBegan(Touch{1, {5, 20}, {5, 20}, {5, 20}}));
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestWithinBounds)
{
    drag({30, 10}, {30, 34}); // upwards, 6 points a frame
    ASSERT_TRUE(view->isScrolling());
    const float released = view->contentOffset().y;
    frames(3);
    EXPECT_GT(view->contentOffset().y, released);
    frames(100);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_LE(view->contentOffset().y, 0);
    EXPECT_GE(view->contentOffset().y, -160);
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItSpringsBack)
{
    touches().began(0, {30, 40});
    for (float y = 38; y >= 8; y -= 6) {
        touches().moved(0, {30, y});
        frames(1);
    }
    EXPECT_LT(view->contentOffset().y, -160); // followed the finger past the top, at half speed
    EXPECT_GT(view->contentOffset().y, -160 - 30);
    frames(1); // the finger rests, so the release carries no speed
    touches().ended(0, {30, 8});
    frames(30);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(view->contentOffset(), top);

    view->setBounceable(false);
    drag({30, 40}, {30, 10});
    frames(30);
    EXPECT_EQ(view->contentOffset(), top);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinBoundsOverTheWindowOnly)
{
    EXPECT_TRUE(touches().wheel({30, 20}, {0, -40})); // towards oneself: further down the list
    EXPECT_EQ(view->contentOffset(), (Vec2{0, -120}));
    EXPECT_TRUE(touches().wheel({30, 20}, {0, 400}));
    EXPECT_EQ(view->contentOffset(), top);
    EXPECT_FALSE(touches().wheel({5, 20}, {0, -40}));
    EXPECT_EQ(view->contentOffset(), top);

    // A row scrolls sideways with the plain wheel: away from oneself goes back to the left.
    view->setDirection(ScrollDirection::Horizontal);
    view->setContentSize({200, 40});
    view->setContentOffset({-100, 0});
    EXPECT_TRUE(touches().wheel({30, 20}, {0, 40}));
    EXPECT_EQ(view->contentOffset(), (Vec2{-60, 0}));
}

TEST_F(ScrollViewTest, ContentScrolledOutOfTheWindowTakesNoTouch)
{
    int inside = 0, outside = 0;
    auto shown = MenuItem::create([&](MenuItem&) { ++inside; });
    auto hidden = MenuItem::create([&](MenuItem&) { ++outside; });
    for (const auto& entry : {shown, hidden})
        entry->setContentSize({40, 20});
    shown->setPosition(20, 190);  // at the top of the column: in the window
    hidden->setPosition(20, 150); // just below the window, where it is clipped
    auto menu = Menu::create({shown, hidden});
    menu->setTouchPriority(9);
    view->container()->addChild(menu);

    // In world points the window spans y 4 to 44; the hidden item's box lies at y -16 to 4, the shown one's 24 to 44.
    tap({30, 30});
    tap({30, 2});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);

    view->setContentOffset({0, -120}); // now the lower item shows
    tap({30, 30});
    EXPECT_EQ(outside, 1);
}

} // namespace
} // namespace zelt
