/*
 * Drives one button with simulated touches and checks the events it reports, its highlight and its
 * title. The fixture subscribes to eight events at once and appends each to a list in order of
 * arrival, so a test compares whole sequences and clears the list between gestures.
 */
#include "engine/ControlButton.h"

#include "WidgetStage.h"
#include "engine/Label.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

/// A 30 x 20 button centred at (30, 20) that writes down the events it reports.
class ControlButtonTest : public testing::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        button = ControlButton::create("Fight");
        // Centred at (30, 20), the button spans x 15 to 45 and y 10 to 30, so the tests' point
        // (60, 45) is outside even when the highlight enlarges it by 1.1.
        button->setPreferredSize({30, 20});
        button->setPosition(30, 20);
        const auto all = ControlEvent::TouchDown | ControlEvent::DragInside | ControlEvent::DragOutside |
                         ControlEvent::DragEnter | ControlEvent::DragExit | ControlEvent::TouchUpInside |
                         ControlEvent::TouchUpOutside | ControlEvent::TouchCancel;
        button->addTarget(all, [this](ControlButton&, ControlEvent event) { events.push_back(event); });
        scene->addChild(button);
    }

    std::shared_ptr<ControlButton> button;
    std::vector<ControlEvent> events;
};

TEST_F(ControlButtonTest, ReportsTheTouchAsItGoesOnAndOffTheButton)
{
    tap({30, 20});
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(events, (std::vector{ControlEvent::TouchDown, ControlEvent::TouchUpInside}));

    events.clear();
    touches().began(0, {30, 20});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->scaleX(), 1.1f);
    touches().moved(0, {60, 45});
    EXPECT_FALSE(button->isHighlighted());
    // Coming back reports DragEnter and then DragInside. The touch then ends outside with no move
    // before it, so TouchUpOutside arrives without a second DragExit.
    touches().moved(0, {31, 21});
    touches().ended(0, {60, 45});
    EXPECT_EQ(events, (std::vector{ControlEvent::TouchDown, ControlEvent::DragExit, ControlEvent::DragOutside,
                                   ControlEvent::DragEnter, ControlEvent::DragInside, ControlEvent::TouchUpOutside}));
    EXPECT_FLOAT_EQ(button->scaleX(), 1);

    events.clear();
    touches().began(0, {30, 20});
    touches().cancelled(0);
    EXPECT_EQ(events, (std::vector{ControlEvent::TouchDown, ControlEvent::TouchCancel}));
}

TEST_F(ControlButtonTest, ADisabledOrHiddenButtonTakesNoTouch)
{
    button->setEnabled(false);
    EXPECT_EQ(button->state(), ControlState::Disabled);
    tap({30, 20});
    // Enabled again before it is hidden, so the second tap tests hiding alone.
    button->setEnabled(true);
    button->setVisible(false);
    tap({30, 20});
    EXPECT_TRUE(events.empty());
}

TEST_F(ControlButtonTest, EachStateShowsItsOwnTitleOrTheNormalOne)
{
    button->setTitle(ControlState::Highlighted, "Go!");
    button->setTitleColor(ControlState::Disabled, {166, 166, 166});
    touches().began(0, {30, 20});
    EXPECT_EQ(button->titleLabel()->string(), "Go!");
    touches().ended(0, {30, 20});
    EXPECT_EQ(button->titleLabel()->string(), "Fight");
    // Disabled has a colour of its own but no title, so the title falls back to "Fight" while the
    // colour does not.
    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->string(), "Fight");
    EXPECT_EQ(button->titleLabel()->color(), (Color3B{166, 166, 166}));
    EXPECT_EQ(button->contentSize(), (Size{30, 20}));
}

} // namespace
} // namespace zelt
