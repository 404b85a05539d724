/*
 * Drives a TouchDispatcher with began, moved, ended and cancelled events and compares the exact
 * sequence of calls its receivers log. The recorders of a test share one Log, so its order shows
 * who was asked first as well as who was called. A began event asks receivers for a claim, and
 * later events with the same touch id go to those that gave it. Later tests change registrations,
 * ownership and the filter between events or inside a handler, and clear the log before a new
 * round.
 */
#include "engine/Touch.h"

#include "engine/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelt {
namespace {

using Log = std::vector<std::string>;

/// Writes each phase it sees as "<name> <phase>", claims touches when told, and runs a hook on began or ended.
struct Recorder : TouchReceiver {
    Recorder(std::string n, Log& l, bool c = true) : name(std::move(n)), log(l), claims(c) {}

    bool touchBegan(const Touch&) override
    {
        log.push_back(name + " began");
        // Runs before the answer is returned, so whatever the hook changes in the dispatcher
        // happens while the search for claimants is still under way.
        if (onBegan)
            onBegan();
        return claims;
    }
    // Only x is written, cut to a whole number: a move to {5, 1} logs "moved 5".
    void touchMoved(const Touch& t) override { log.push_back(name + " moved " + std::to_string(int(t.location.x))); }
    void touchEnded(const Touch&) override
    {
        log.push_back(name + " ended");
        if (onEnded)
            onEnded();
    }
    void touchCancelled(const Touch&) override { log.push_back(name + " cancelled"); }

    std::string name;
    // Held by reference, so the Log has to outlive the recorder; the tests declare it first.
    Log& log;
    bool claims;
    std::function<void()> onBegan;
    std::function<void()> onEnded;
};

TEST(TouchDispatcher, AsksByPriorityNewestFirstAndSwallowingClaimsStopTheSearch)
{
    Log log;
    TouchDispatcher touches;
    auto late = std::make_shared<Recorder>("late", log);
    auto olderZero = std::make_shared<Recorder>("older0", log);
    auto menu = std::make_shared<Recorder>("menu", log, false);
    auto newerZero = std::make_shared<Recorder>("newer0", log);
    touches.add(late, 10, false);
    touches.add(olderZero, 0, false);
    touches.add(menu, -128, true); // swallows, but claims nothing, so the others are still asked
    touches.add(newerZero, 0, false);

    // Lower numbers are asked first: -128, then both zeros with the newer ahead, then 10. None of
    // the three claimants swallows, so all of them follow the touch.
    touches.began(0, {1, 1});
    touches.moved(0, {5, 1});
    touches.ended(0, {5, 1});
    EXPECT_EQ(log, (Log{"menu began", "newer0 began", "older0 began", "late began", "newer0 moved 5", "older0 moved 5",
                        "late moved 5", "newer0 ended", "older0 ended", "late ended"}));

    log.clear();
    touches.add(olderZero, 0, true); // re-registered: now the newest of its priority, and swallowing
    // The claim by older0 now swallows the touch, so newer0 and late are not even asked, and the
    // cancel reaches older0 alone.
    touches.began(1, {1, 1});
    touches.cancelled(1);
    EXPECT_EQ(log, (Log{"menu began", "older0 began", "older0 cancelled"}));
    EXPECT_FALSE(touches.isTracking(1));
}

TEST(TouchDispatcher, OnlyReceiversThatClaimedATouchFollowIt)
{
    Log log;
    TouchDispatcher touches;
    auto refuses = std::make_shared<Recorder>("refuses", log, false);
    auto claims = std::make_shared<Recorder>("claims", log);
    touches.add(refuses, 0, true);
    touches.add(claims, 5, true);
    // The first receiver is registered as swallowing but returns false, so the search goes on to
    // priority 5.
    touches.began(3, {0, 0});
    touches.moved(3, {7, 0});
    touches.moved(4, {9, 0}); // a touch that never began
    touches.ended(3, {7, 0});
    touches.ended(3, {7, 0}); // already over
    EXPECT_EQ(log, (Log{"refuses began", "claims began", "claims moved 7", "claims ended"}));
}

TEST(TouchDispatcher, RegistrationsChangingDuringADispatchApplyFromTheNextEvent)
{
    Log log;
    TouchDispatcher touches;
    auto first = std::make_shared<Recorder>("first", log);
    auto second = std::make_shared<Recorder>("second", log);
    auto added = std::make_shared<Recorder>("added", log);
    // Runs while first is being asked, before the turn of second at priority 1. The removal
    // already spares second this event, whereas the receiver added at 20 has to wait for the next
    // one.
    first->onBegan = [&] {
        touches.remove(second.get());
        touches.add(added, 20, false);
    };
    touches.add(first, 0, false);
    touches.add(second, 1, false);

    touches.began(0, {0, 0});
    touches.ended(0, {0, 0});
    EXPECT_EQ(log, (Log{"first began", "first ended"}));
    EXPECT_FALSE(touches.contains(second.get()));

    log.clear();
    // Without this the next began would repeat the removal and the registration.
    first->onBegan = nullptr;
    touches.began(0, {0, 0});
    EXPECT_EQ(log, (Log{"first began", "added began"}));
}

TEST(TouchDispatcher, AReceiverMayDropTheLastReferenceToItselfInsideItsHandler)
{
    Log log;
    TouchDispatcher touches;
    auto owner = std::make_shared<Recorder>("self", log);
    std::weak_ptr<Recorder> watch = owner;
    // Captures owner by reference. A copied shared_ptr stored in the receiver's own hook would
    // keep the receiver alive in a cycle, and watch would never expire.
    owner->onEnded = [&] {
        touches.remove(owner.get());
        owner.reset(); // the dispatcher holds it until the handler returns
        log.push_back(watch.expired() ? "gone too early" : "still alive");
    };
    touches.add(owner, 0, true);
    touches.began(0, {0, 0});
    touches.ended(0, {0, 0});
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, (Log{"self began", "self ended", "still alive"}));

    // A receiver destroyed elsewhere is skipped, not called.
    auto dropped = std::make_shared<Recorder>("dropped", log);
    touches.add(dropped, 0, false);
    dropped.reset();
    log.clear();
    touches.began(0, {0, 0});
    EXPECT_TRUE(log.empty());
}

TEST(TouchDispatcher, CancellingAllEndsEveryTouchInProgress)
{
    Log log;
    TouchDispatcher touches;
    auto a = std::make_shared<Recorder>("a", log);
    touches.add(a, 0, false);
    touches.began(0, {0, 0});
    touches.began(1, {0, 0});
    // The one receiver claimed two touches, so it is cancelled twice, once for each id.
    touches.cancelAll();
    EXPECT_EQ(log, (Log{"a began", "a began", "a cancelled", "a cancelled"}));
    EXPECT_FALSE(touches.isTracking(0));
    EXPECT_FALSE(touches.isTracking(1));
}

/// A receiver that is a node, as the widgets are.
struct NodeRecorder : Node, Recorder {
    NodeRecorder(std::string n, Log& l) : Recorder(std::move(n), l) {}
};

TEST(TouchDispatcher, TheFilterDecidesAtEveryPhaseWhichNodesTakeTouches)
{
    Log log;
    TouchDispatcher touches;
    auto root = Node::create();
    auto window = std::make_shared<NodeRecorder>("window", log);
    auto inside = std::make_shared<NodeRecorder>("inside", log);
    auto outside = std::make_shared<NodeRecorder>("outside", log);
    auto plain = std::make_shared<Recorder>("plain", log);
    root->addChild(window);
    window->addChild(inside);
    for (const auto& node : {window, inside, outside})
        touches.add(node, 0, false);
    touches.add(plain, 0, false);

    // As the UI confines touches: visible descendants of the current root only.
    const Node* touchRoot = window.get();
    // Reads touchRoot by reference, so assigning it later changes the answer without another
    // setFilter. The walk goes on to the top instead of stopping at touchRoot, because a hidden
    // ancestor anywhere rules the node out. The root itself does not count: with window as root,
    // inside passes and window fails.
    touches.setFilter([&](const Node& node) {
        bool below = false;
        for (const Node* n = &node; n; n = n->parent()) {
            if (!n->isVisible())
                return false;
            below = below || n->parent() == touchRoot;
        }
        return below;
    });
    touches.began(0, {});
    touches.moved(0, {1, 0});
    touchRoot = root.get(); // the root changes while the touch goes on: the window now qualifies
    touches.moved(0, {2, 0});
    touches.ended(0, {2, 0});
    // The window passes the filter from the second move on, but it never claimed this touch and so
    // hears nothing of it. The plain receiver is no node and is not asked while a filter is set.
    EXPECT_EQ(log, (Log{"inside began", "inside moved 1", "inside moved 2", "inside ended"}));

    log.clear();
    touches.began(0, {});
    window->setVisible(false); // hides the window and everything in it
    // Both had claimed the touch, yet neither hears its end, since the filter now refuses them.
    touches.ended(0, {});
    EXPECT_EQ(log, (Log{"inside began", "window began"}));

    log.clear();
    touches.clearFilter();
    // The window is still hidden here; only the filter looked at visibility.
    touches.began(1, {});
    EXPECT_EQ(log.size(), 4u) << "without a filter every receiver is asked";
}

} // namespace
} // namespace zelt
