/*
 * Runs actions on a node under a scene and checks where they leave it, midway and at the end. No
 * clock is involved: a test hands the node an action, then updates the shared scheduler with frame
 * lengths of its choice, and that moves the action on. Results are read from the node's
 * properties, from its counts of running actions, or from what callbacks inside a sequence have
 * recorded. The fixture enters the scene and hangs the node under it before a test takes its first
 * step.
 */
#include "engine/ActionEase.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionPath.h"
#include "engine/ActionTween.h"
#include "engine/Animation.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zelt {
namespace {

class Actions : public ::testing::Test {
protected:
    Actions()
    {
        scene->onEnter();
        scene->addChild(node);
    }
    ~Actions() override { scene->onExit(); }

    static void step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Scheduler::shared().update(dt);
    }

    ScenePtr scene = Scene::create();
    NodePtr node = Node::create();
};

TEST_F(Actions, SequenceHandsLeftoverTimeOnAndRunsZeroDurationsAtOnce)
{
    std::vector<std::string> log;
    // The first 0.2 s end inside the move of 0.3 s. The second frame goes 0.1 s past it, and that
    // rest has to pass through the calls and the parts of no length to the last move, which covers
    // a tenth of its 10: 30 + 1 = 31.
    node->runAction(sequence(moveTo(0.3f, {30, 0}), call([&] { log.push_back("moved"); }), moveBy(0, {0, 5}), delay(0),
                             call([&] { log.push_back("lifted"); }), moveBy(1, {10, 0})));
    step(0.2f);
    EXPECT_TRUE(log.empty());
    step(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "lifted"}));
    EXPECT_NEAR(node->position().x, 31, 1e-4) << "0.1 s of the last move";
    EXPECT_NEAR(node->position().y, 5, 1e-4);
    EXPECT_TRUE(node->isActionRunning());
    step(1);
    EXPECT_FALSE(node->isActionRunning());
}

TEST_F(Actions, RepeatsAndRunsPartsTogether)
{
    int calls = 0;
    // At 0.25 s the delay of 0.1 s has ended twice and one frame has added 100, hence 102. At 0.5
    // s the third and last round is in and the second frame has added its 100, hence 203.
    node->runAction(repeat(sequence(delay(0.1f), call([&] { ++calls; })), 3));
    node->runAction(repeatForever(call([&] { calls += 100; })));
    auto* both = node->runAction(parallel(moveBy(0.2f, {10, 0}), rotateBy(0.4f, 90)));
    step(0.25f);
    EXPECT_EQ(calls, 102) << "forever runs an instant action once a frame";
    EXPECT_NEAR(node->position().x, 10, 1e-4);
    step(0.25f);
    EXPECT_EQ(calls, 203);
    EXPECT_NEAR(node->rotation(), 90, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_NE(both, nullptr);
}

TEST_F(Actions, TellWhetherWhatTheyDoNowEndsByItself)
{
    const auto rock = [] { return repeatForever(sequence(moveBy(0.1f, {1, 0}), moveBy(0.1f, {-1, 0}))); };
    const Action* forever = node->runAction(rock());
    const Action* thrice = node->runAction(repeat(moveBy(0.1f, {0, 1}), 3));
    // A sequence answers for the part it is at, and a parallel is endless once only endless parts
    // still run. So these two start as finite and turn endless at 0.2 s, when the scale and the
    // slide end.
    const Action* popThenRock = node->runAction(sequence(scaleTo(0.2f, 1), rock()));
    const Action* slideBesideRock = node->runAction(parallel(moveBy(0.2f, {0, 1}), rock()));
    EXPECT_TRUE(forever->endless());
    EXPECT_FALSE(thrice->endless());
    EXPECT_FALSE(popThenRock->endless());
    EXPECT_FALSE(slideBesideRock->endless());
    EXPECT_EQ(node->numberOfEndlessActions(), 1u);
    step(0.25f);
    EXPECT_TRUE(popThenRock->endless()) << "it has come to the part that repeats for ever";
    EXPECT_TRUE(slideBesideRock->endless()) << "only the part that repeats for ever still runs";
    EXPECT_EQ(node->numberOfEndlessActions(), 3u);
    step(0.1f);
    EXPECT_EQ(node->numberOfRunningActions(), 3u) << "three moves up have ended";
}

// One case of the table below. The action comes from a function so that it is built only after the
// node has been put back; read picks the one property that is compared.
struct Ending {
    const char* what;
    std::function<IntervalActionPtr()> make;
    std::function<float(const Node&)> read;
    float expected;
};

TEST_F(Actions, CarryPropertiesToTheirEnds)
{
    node->setPosition(10, 10);
    const Ending endings[] = {
        {"move to",
         [] {
             return moveTo(1, {40, 10});
         },
         [](const Node& n) { return n.position().x; }, 40},
        {"move by",
         [] {
             return moveBy(1, {0, -4});
         },
         [](const Node& n) { return n.position().y; }, 6},
        {"scale to", [] { return scaleTo(1, 3); }, [](const Node& n) { return n.scaleY(); }, 3},
        {"scale by", [] { return scaleBy(1, -2); }, [](const Node& n) { return n.scaleX(); }, -2},
        {"rotate by", [] { return rotateBy(1, -30); }, [](const Node& n) { return n.rotation(); }, -30},
        {"fade out", [] { return fadeOut(1); }, [](const Node& n) { return float(n.opacity()); }, 0},
        {"tint",
         [] {
             return tintTo(1, {10, 20, 30});
         },
         [](const Node& n) { return float(n.color().g); }, 20},
        {"jump lands",
         [] {
             return jumpBy(1, {20, 0}, 50, 3);
         },
         [](const Node& n) { return n.position().y; }, 10},
        {"spline ends on its last point",
         [] {
             // The points are places, not offsets: from (10, 10) it still ends at y 7, not 17.
             return splineTo(1, {{0, 0}, {5, 9}, {7, 7}}, 0.5f);
         },
         [](const Node& n) { return n.position().y; }, 7},
        {"half turn mirrors", [] { return turn(1, 0, 180); }, [](const Node& n) { return n.scaleX(); }, -1},
        {"ease in",
         [] {
             return easeIn(moveTo(1, {0, 0}), 2);
         },
         [](const Node& n) { return n.position().x; }, 0},
        {"elastic", [] { return elasticOut(rotateTo(1, 45), 0.6f); }, [](const Node& n) { return n.rotation(); }, 45},
    };
    for (const Ending& e : endings) {
        // Opacity and colour are not put back, because just one case each changes and reads them;
        // a second such case would start from where the first one ended.
        node->setPosition(10, 10);
        node->setScale(1);
        node->setRotation(0);
        node->runAction(e.make());
        // 1.5 s for actions of 1 s: the last frame must add nothing.
        step(0.5f, 3);
        EXPECT_NEAR(e.read(*node), e.expected, 1e-3) << e.what;
        EXPECT_FALSE(node->isActionRunning()) << e.what;
    }
}

TEST_F(Actions, FollowTheirCurvesOnTheWay)
{
    // Rate 2 squares the time: at half the time the node is 0.5 * 0.5 = 0.25 of the way.
    node->runAction(easeIn(moveTo(1, {100, 0}), 2));
    step(0.5f);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    node->stopAllActions();

    node->setPosition(0, 0);
    node->runAction(jumpBy(1, {20, 0}, 50, 2));
    step(0.25f);
    EXPECT_NEAR(node->position().y, 50, 1e-3) << "top of the first hop";
    node->stopAllActions();

    // Overshoots the end, then settles on it.
    node->runAction(elasticOut(moveTo(1, {100, 0}), 0.6f));
    float highest = 0;
    // 21 frames of 0.05 s make 1.05 s, one frame past the end, so rounding in the sum cannot leave
    // the move unfinished.
    for (int i = 0; i < 21; ++i) {
        step(0.05f);
        highest = std::max(highest, node->position().x);
    }
    EXPECT_GT(highest, 105);
    EXPECT_NEAR(node->position().x, 100, 1e-3);

    node->setScale(2);
    node->runAction(turn(1, 0, 90, 2));
    step(0.5f);
    // Half of 90 degrees is 45, and its cosine narrows the width of 2 to about 1.41 while the
    // height stays.
    EXPECT_NEAR(node->scaleX(), 2 * std::cos(3.14159265f / 4), 1e-3);
    EXPECT_NEAR(node->scaleY(), 2, 1e-6);
}

TEST_F(Actions, StopByTagAndStopThemselvesWhenTheNodeGoes)
{
    auto* moving = node->runAction(moveBy(1, {1, 0}));
    moving->setTag(4);
    EXPECT_EQ(node->actionByTag(4), moving);
    node->stopActionByTag(4);
    EXPECT_EQ(node->actionByTag(4), nullptr);

    bool ranAfterRemoval = false;
    // A weak pointer, because a strong one would itself keep the node alive. The fixture's own is
    // dropped below, so the node goes while its action is running. The frame of 0.2 s is long
    // enough to reach the call as well, so only the removal can keep it from running.
    const std::weak_ptr<Node> watch = node;
    node->runAction(sequence(delay(0.1f), removeSelf(), call([&] { ranAfterRemoval = true; })));
    node.reset();
    step(0.2f);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(ranAfterRemoval) << "removing with cleanup stops the rest";
}

TEST_F(Actions, InstantActionsPlaceShowAndHide)
{
    node->runAction(sequence(hide(), place({3, 4})));
    // A frame of no length is enough for actions without duration.
    step(0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), (Vec2{3, 4}));
    node->runAction(show());
    step(0);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnimateFramesAndProgress)
{
    const uint8_t pixel[4] = {255, 255, 255, 255};
    auto texture = Texture::fromPixels(1, 1, pixel, "dot");
    Animation animation;
    for (int i = 0; i < 3; ++i)
        animation.frames.push_back(
            std::make_shared<const SpriteFrame>(SpriteFrame{texture, {0, 0, 1, 1}, std::to_string(i)}));
    animation.delayPerFrame = 0.1f;
    animation.loops = 2;
    animation.restoreOriginalFrame = true;
    auto original = std::make_shared<const SpriteFrame>(SpriteFrame{texture, {0, 0, 1, 1}, "original"});
    auto sprite = Sprite::createWithFrame(original);
    scene->addChild(sprite);
    sprite->runAction(animate(animation));
    std::string shown;
    // Frame 0 shows from the start, so the first look, after 0.1 s, already finds 1. The six looks
    // see 1, 2, 0, 1, 2 and, with two loops of three frames over at 0.6 s, the original.
    for (int i = 0; i < 6; ++i) {
        step(0.1f);
        shown += sprite->spriteFrame()->name;
    }
    EXPECT_EQ(shown, "12012original");

    auto bar = ProgressBar::create(Sprite::createWithTexture(texture));
    scene->addChild(bar);
    bar->runAction(progressFromTo(1, 20, 120));
    step(0.5f);
    EXPECT_NEAR(bar->percentage(), 70, 1e-3);
    step(0.5f);
    EXPECT_EQ(bar->percentage(), 100) << "clamped";
}

} // namespace
} // namespace zelt
