/*
 * Runs small scripts against a fake stage and checks at which game time a tap or a wait on a node
 * goes through while the node, or something that carries it, is in motion. A test arranges engine
 * actions on a Window, then play() steps the script runner and the shared scheduler frame by
 * frame. The runner learns through reach() where the node is and whether it still settles, and
 * calls press() once it goes ahead. Window records that moment and the box, which the test holds
 * against the time the finite actions take.
 */
#include "hosts/desktop/Stillness.h"
#include "hosts/desktop/ScriptRunner.h"

#include "engine/ActionEase.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelt::script {
namespace {

constexpr double FRAME = 1.0 / 60;

/// A window holding one button in a running scene of 100 x 100 points, judged as the game's stage judges it, with
/// the actions stepped after the script's turn of each frame as the director does.
struct Window : Stage {
    ScenePtr scene = Scene::create();
    NodePtr panel = Node::create();
    NodePtr button = Node::create();
    double now = 0;
    /// When the button was pressed and how its box stood then.
    std::optional<double> pressedAt;
    std::vector<double> pressedPose;

    Window()
    {
        scene->onEnter();
        panel->setContentSize({100, 100});
        scene->addChild(panel);
        button->setContentSize({20, 10});
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(50, 50);
        button->setName("ok");
        panel->addChild(button);
    }
    ~Window() override { scene->onExit(); }

    Reach reach(const std::string&) override
    {
        // Half of the 20 x 10 content size, so this is the button's middle whatever its scale.
        // Divided by the 100 points of the stage it gives fractions, 0.5 and 0.5 while the panel
        // is in its starting place.
        const Vec2 middle = button->convertToWorldSpace({10, 5});
        return {std::pair{middle.x / 100.0, middle.y / 100.0}, {}, poseOf(*button), settling(*button)};
    }
    void press(double, double) override
    {
        // The first press is the one judged; a later one must not overwrite its time and box.
        if (!pressedAt) {
            pressedAt = now;
            pressedPose = worldBox();
        }
    }
    /// The button's box in the world, whatever the driver compares.
    std::vector<double> worldBox() const
    {
        const Transform world = button->nodeToWorldTransform();
        return {world.a, world.b, world.c, world.d, world.tx, world.ty};
    }

    // `seconds` is a point on `now`, which is not reset, and not a length. Running out of it
    // returns Running, so a script that hangs matches neither Passed nor Failed.
    Runner::State play(const std::string& script, double seconds)
    {
        Runner runner(parse(script).lines, *this, [this] { return now; });
        Runner::State state = Runner::State::Running;
        for (; now <= seconds && state == Runner::State::Running; now += FRAME) {
            // The script looks before the actions move, so a press at `now` sees the poses left by
            // the previous frame's update.
            state = runner.step(now);
            Scheduler::shared().update(static_cast<float>(FRAME));
        }
        failure = runner.failure();
        return state;
    }
    std::string failure;

    void move(double, double) override {}
    void release(double, double) override {}
    std::string inputHeld() override { return {}; }
    void type(const std::string&) override {}
    void key(const std::string&) override {}
    void raiseEvent(int) override {}
    void chooseActivityPage(int) override {}
    bool screenshot(const std::string&) override { return true; }
    std::vector<std::string> shownScreens() override { return {}; }
    std::vector<std::string> visibleTexts() override { return {}; }
    std::vector<std::string> textsOf(const std::string&) override { return {}; }
    int timesShown(const std::string&) override { return 0; }
};

ActionPtr pulse(float by)
{
    // One beat takes 0.6 seconds: 0.3 up to `by` and 0.3 back to 1.
    return repeatForever(sequence(scaleTo(0.3f, by), scaleTo(0.3f, 1)));
}

TEST(Stillness, ATapWaitsForTheWindowToComeToRestButNotForWhatMovesForEver)
{
    struct Case {
        const char* what;
        std::function<void(Window&)> arrange;
        /// The press comes no earlier and no later than these game times.
        double earliest, latest;
        /// Whether the box at the press is where it stays.
        bool atRest;
    };
    const Case cases[] = {
        {"pops in from a tenth of its size about its centre",
         [](Window& w) {
             w.panel->setAnchorPoint({0.5f, 0.5f});
             w.panel->setPosition(50, 50);
             w.panel->setScale(0.1f);
             // The steps last 0 + 0.12 + 0.16 + 0.16 = 0.44 seconds, which is the earliest press.
             w.panel->runAction(
                 sequence(scaleTo(0, 0.5f), scaleTo(0.12f, 1.1f), scaleTo(0.16f, 0.9f), scaleTo(0.16f, 1.0f)));
         },
         0.44, 0.6, true},
        {"slides in from the left",
         [](Window& w) {
             w.panel->setPosition(-80, 0);
             w.panel->runAction(easeIn(moveTo(0.4f, {0, 0}), 2));
         },
         0.4, 0.55, true},
        {"waits off to the side before it slides, its box unchanged meanwhile",
         [](Window& w) {
             w.panel->setPosition(-80, 0);
             // During the half second of delay two looks at the box find no difference, so
             // comparing boxes alone would press too soon. The press is due after 0.5 + 0.2 = 0.7.
             w.panel->runAction(sequence(delay(0.5f), moveTo(0.2f, {0, 0})));
         },
         0.7, 0.85, true},
        {"rides a scroll view easing to rest",
         [](Window& w) {
             w.panel->removeFromParent(false);
             w.panel->setContentSize({100, 300});
             auto view = ScrollView::create({100, 100}, w.panel);
             w.scene->addChild(view);
             view->setContentOffsetInDuration({0, -150}, 0.5f);
         },
         0.5, 0.6, true},
        {"pulses for ever", [](Window& w) { w.button->runAction(pulse(1.2f)); }, 0, 0.1, false},
        {"bobs for ever, carried by a node that does",
         [](Window& w) {
             w.panel->runAction(repeatForever(sequence(moveBy(0.3f, {0, 4}), moveBy(0.3f, {0, -4}))));
         },
         0, 0.1, false},
        {"pulses for ever while its window slides in",
         [](Window& w) {
             // The endless pulse must not hide the panel's finite slide: the tap ignores the first
             // and waits 0.5 seconds for the second.
             w.button->runAction(pulse(1.2f));
             w.panel->setPosition(0, -60);
             w.panel->runAction(moveTo(0.5f, {0, 0}));
         },
         0.5, 0.65, false},
        {"pops in, then pulses for ever",
         [](Window& w) {
             w.button->setScale(0.1f);
             // A finite step ahead of an endless one still has to be waited out, so the press is
             // due at 0.3 and not at 0.
             w.button->runAction(sequence(scaleTo(0.3f, 1), pulse(1.2f)));
         },
         0.3, 0.45, false},
    };
    for (const Case& c : cases) {
        Window window;
        c.arrange(window);
        EXPECT_EQ(window.play("tap-node ok\n", 5), Runner::State::Passed) << c.what << "\n" << window.failure;
        ASSERT_TRUE(window.pressedAt) << c.what;
        // `now` is a sum of sixtieths, so the tolerance absorbs its rounding when the press falls
        // on the very frame.
        EXPECT_GE(*window.pressedAt, c.earliest - 1e-9) << c.what;
        EXPECT_LE(*window.pressedAt, c.latest) << c.what;
        if (c.atRest) {
            // Played on, the box is where it stood when pressed.
            for (int frame = 0; frame < 60; ++frame)
                Scheduler::shared().update(static_cast<float>(FRAME));
            // Compared without tolerance: a press one frame before the last change of the box
            // fails here.
            EXPECT_EQ(window.pressedPose, window.worldBox()) << c.what;
        }
    }
}

TEST(Stillness, AWaitForANodeThatNeverSettlesSaysWhatHoldsIt)
{
    Window window;
    window.panel->setName("board");
    // The delay outlasts the whole play, so the pending action is what holds the button, not a
    // change of its box.
    window.panel->runAction(sequence(delay(30), moveTo(0.2f, {0, 0})));
    // Failed has to come from the script itself within the 3 seconds, as play() would report
    // Running at their end.
    EXPECT_EQ(window.play("wait-node ok 1\n", 3), Runner::State::Failed);
    EXPECT_FALSE(window.pressedAt);
    EXPECT_NE(window.failure.find("ok is carried by board, which still runs an action"), std::string::npos)
        << window.failure;

    // A held node's actions do not step, so they do not keep it from standing still.
    Window held;
    held.panel->runAction(sequence(delay(30), moveTo(0.2f, {0, 0})));
    held.panel->pause();
    EXPECT_EQ(held.play("wait-node ok 1\n", 3), Runner::State::Passed) << held.failure;
}

} // namespace
} // namespace zelt::script
