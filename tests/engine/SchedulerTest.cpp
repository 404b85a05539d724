#include "engine/Scheduler.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelt {
namespace {

/// A scene that runs as the director's would, stepped by hand.
struct Running {
    ScenePtr scene = Scene::create();
    Running() { enter(*scene); }
    ~Running() { scene->onExit(); }
    static void enter(Node& node)
    {
        node.onEnter();
        node.onEntered();
    }
    static void step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Scheduler::shared().update(dt);
    }
};

TEST(Scheduler, HoldsANodesTimersUntilItEnters)
{
    Running running;
    auto node = Node::create();
    int calls = 0;
    node->schedule("tick", [&](float) { ++calls; });
    Running::step(0.1f, 3);
    EXPECT_EQ(calls, 0);

    running.scene->addChild(node);
    Running::step(0.1f, 3);
    EXPECT_EQ(calls, 3);

    node->pause();
    Running::step(0.1f);
    node->resume();
    node->removeFromParent(false);
    Running::step(0.1f);
    EXPECT_EQ(calls, 3) << "paused, then out of the scene";
    EXPECT_TRUE(node->isScheduled("tick"));
}

TEST(Scheduler, CountsIntervalsRepeatsAndDelays)
{
    Running running;
    auto node = Node::create();
    running.scene->addChild(node);
    std::vector<float> every, twice, once;
    node->schedule(
        "every", [&](float dt) { every.push_back(dt); }, 0.25f);
    node->schedule(
        "twice", [&](float dt) { twice.push_back(dt); }, 0.1f, 2);
    node->scheduleOnce(
        "once", [&](float dt) { once.push_back(dt); }, 0.35f);
    Running::step(0.1f, 10);

    // An interval timer is called with the time since it was last called.
    ASSERT_EQ(every.size(), 3u);
    EXPECT_NEAR(every[0], 0.3f, 1e-4);
    EXPECT_EQ(twice.size(), 2u);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NEAR(once[0], 0.4f, 1e-4);
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_FALSE(node->isScheduled("twice"));
}

TEST(Scheduler, SchedulingAKeyAgainOnlyChangesIt)
{
    Running running;
    auto node = Node::create();
    running.scene->addChild(node);
    int calls = 0;
    node->schedule("tick", [&](float) { ++calls; });
    node->schedule(
        "tick", [&](float) { calls += 100; }, 0.2f);
    Running::step(0.1f, 4);
    EXPECT_EQ(calls, 2) << "one timer, first callback, new interval";
}

TEST(Scheduler, StepsActionsBeforeTimersAndScalesTime)
{
    Running running;
    auto node = Node::create();
    running.scene->addChild(node);
    std::vector<float> seen;
    node->runAction(moveBy(1, {10, 0}));
    node->schedule("look", [&](float) { seen.push_back(node->position().x); });
    Running::step(0.5f);
    Scheduler::shared().setTimeScale(0.5f);
    Running::step(0.5f);
    Scheduler::shared().setTimeScale(1);
    EXPECT_EQ(seen, (std::vector<float>{5, 7.5f}));
}

TEST(Scheduler, LetsACallbackRemoveItsNodeAndAncestors)
{
    Running running;
    auto outer = Node::create();
    auto inner = Node::create();
    outer->addChild(inner);
    running.scene->addChild(outer);
    std::weak_ptr<Node> watch = inner;
    int after = 0;
    inner->schedule("leave", [grandparent = outer.get()](float) { grandparent->removeFromParent(); });
    inner->schedule("later", [&](float) { ++after; });
    inner->runAction(moveBy(1, {1, 1}));
    const std::weak_ptr<Node> outerWatch = outer;
    outer.reset();
    inner.reset();
    Running::step(0.1f);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(outerWatch.expired());
    EXPECT_EQ(after, 0) << "cleaned up with its node";
}

TEST(Scheduler, RunsTimersOfPlainOwnersUntilUnscheduled)
{
    int owner = 0;
    int calls = 0;
    Scheduler::shared().schedule(
        &owner, "tick", [&](float) { ++calls; }, 0.03f);
    Running::step(0.05f, 2);
    Scheduler::shared().unschedule(&owner, "tick");
    Running::step(0.05f, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Scheduler::shared().isScheduled(&owner, "tick"));
}

} // namespace
} // namespace zelt
