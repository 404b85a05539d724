/*
 * Checks the node tree: drawing order, transforms, cascading colours, change counts, life hooks
 * and parenthood. Parents share ownership of their children, while a child only points back at its
 * parent, so several tests look at both ends of that link after a move, a removal or the parent's
 * end. The geometry tests compare points worked out by hand with those the nodes give. The hook
 * test enters the scene by hand, as no director runs here.
 */
#include "engine/Node.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelt {
namespace {

// Reads the order from sortedChildren(), so a z-order changed just before must already show in it.
std::vector<int> tagsInDrawingOrder(Node& parent)
{
    std::vector<int> tags;
    for (const NodePtr& child : parent.sortedChildren())
        tags.push_back(child->tag());
    return tags;
}

TEST(Node, DrawsChildrenByZOrderThenByArrival)
{
    Node parent;
    // The pairs are tag and z-order. At -1 stand 2 and 5, at 0 stand 1 and 3, at 5 stands 4, each
    // group in order of arrival.
    for (const auto& [tag, z] : std::vector<std::pair<int, int>>{{1, 0}, {2, -1}, {3, 0}, {4, 5}, {5, -1}})
        parent.addChild(Node::create(), z, tag);
    EXPECT_EQ(tagsInDrawingOrder(parent), (std::vector<int>{2, 5, 1, 3, 4}));

    // A new z-order places the node after those already there.
    parent.childByTag(1)->setLocalZOrder(5);
    parent.childByTag(2)->setLocalZOrder(0);
    // Node 1 joins 4 at z-order 5 and goes behind it in the list; node 2 joins 3 at 0 in the same
    // way, leaving 5 alone at -1.
    EXPECT_EQ(tagsInDrawingOrder(parent), (std::vector<int>{5, 3, 2, 4, 1}));
}

// One point given in both spaces, so that a row tests the mapping and its inverse.
struct Placement {
    const char* what;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 world;
};

TEST(Node, MapsItsContentIntoTheParent)
{
    // A 200 x 100 node at (100, 100).
    const Placement cases[] = {
        {"lower-left anchor", {0, 0}, 1, 1, 0, {0, 0}, {100, 100}},
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {0, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 3, 0, {200, 100}, {300, 250}},
        {"mirrored", {0.5f, 0.5f}, -1, 1, 0, {200, 0}, {0, 50}},
        {"turned clockwise", {0, 0}, 1, 1, 90, {10, 0}, {100, 90}},
    };
    // A point maps as (local - anchor * size) * scale, turned, plus the position. In the scaled
    // row (200, 100) less (100, 50) is (100, 50), times (2, 3) is (200, 150), plus (100, 100) is
    // (300, 250). With y pointing up, a clockwise quarter turn takes (10, 0) to (0, -10), hence
    // (100, 90).
    for (const Placement& c : cases) {
        Node node;
        node.setContentSize({200, 100});
        node.setPosition(100, 100);
        node.setAnchorPoint(c.anchor);
        node.setScale(c.scaleX, c.scaleY);
        node.setRotation(c.rotation);
        const Vec2 world = node.convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.what;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.what;
        // Starts from the expected world point, not the computed one, so an error in the first
        // mapping cannot cancel out here.
        const Vec2 back = node.convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.what;
        EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.what;
    }
}

TEST(Node, NestsTransformsAndAnswersHitTests)
{
    auto parent = Node::create();
    parent->setPosition(50, 50);
    parent->setContentSize({100, 100});
    auto child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setScale(2);
    parent->addChild(child);

    // In the parent's space: 20 x 10 doubled is 40 x 20, centred on (10, 10), so its corner is at
    // (-10, 0).
    EXPECT_EQ(child->boundingBox(), Rect(-10, 0, 40, 20));
    // Hit tests take world points. With the parent at (50, 50) the box spans x 40 to 80 and y 50
    // to 70; its lower-left corner counts as inside.
    EXPECT_TRUE(child->hitTest({40, 50}));
    EXPECT_TRUE(child->hitTest({79, 69}));
    EXPECT_FALSE(child->hitTest({81, 60}));
    EXPECT_FALSE(child->hitTest({60, 71}));
    // The AR form measures from the anchor, which stands at 50 + 10 in both directions, so (60,
    // 60) gives zero.
    const Vec2 ar = child->convertToNodeSpaceAR({60, 60});
    EXPECT_NEAR(ar.x, 0, 1e-4);
    EXPECT_NEAR(ar.y, 0, 1e-4);
}

TEST(Node, LayerPlacesItsCornerButScalesAboutItsCentre)
{
    Layer layer;
    layer.setContentSize({100, 200});
    layer.setPosition(10, 20);
    EXPECT_EQ(layer.convertToWorldSpace({0, 0}), (Vec2{10, 20}));
    layer.setScale(0.5f);
    // The centre stays at (60, 120) while the half extents shrink from (50, 100) to (25, 50),
    // which puts the corner at (35, 70).
    const Vec2 corner = layer.convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 35, 1e-4);
    EXPECT_NEAR(corner.y, 70, 1e-4);
}

TEST(Node, CascadesColourAndOpacityOnlyWhenAsked)
{
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // Cascading is off by default, so the child shows its own values whatever the parent has.
    EXPECT_EQ(child->displayedOpacity(), 128);
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 255, 255}));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is a little over 64. The child's own colour is white, so it takes the
    // parent's unchanged.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 128}));
}

/// Writes down its hooks as they run.
struct Recorder : Node {
    // The log is held by reference and shared by all recorders of a test; it must outlive them.
    Recorder(std::string label, std::vector<std::string>& log) : m_label(std::move(label)), m_log(log) {}
    void onEnter() override
    {
        // The base hook runs the children's hooks, so calling it before writing puts children
        // ahead of their parent in the log. The other three hooks keep the same order.
        Node::onEnter();
        m_log.push_back(m_label + " enter");
    }
    void onEntered() override
    {
        Node::onEntered();
        m_log.push_back(m_label + " entered");
    }
    void onExiting() override
    {
        Node::onExiting();
        m_log.push_back(m_label + " exiting");
    }
    void onExit() override
    {
        Node::onExit();
        m_log.push_back(m_label + " exit");
    }
    std::string m_label;
    std::vector<std::string>& m_log;
};

TEST(Node, CountsEachChangeOnItselfAndOnEveryNodeAboveIt)
{
    // The root, a branch and a leaf under it, and a sibling of the branch: what the root counts beyond the branch
    // happened outside the branch.
    Node root;
    const NodePtr branch = Node::create();
    const NodePtr leaf = Node::create();
    const NodePtr sibling = Node::create();
    root.addChild(branch);
    root.addChild(sibling);
    branch->addChild(leaf);
    // A change under the branch raises both counts by the same amount and leaves the difference
    // alone; only a change elsewhere moves it.
    const auto outside = [&] { return root.changeCount() - branch->changeCount(); };
    const uint64_t before = outside();
    const uint64_t leafBefore = leaf->changeCount();
    leaf->setPosition(3, 4);
    leaf->setVisible(false);
    EXPECT_EQ(leaf->changeCount(), leafBefore + 2);
    EXPECT_EQ(outside(), before) << "a change under the branch is counted on the branch and the root alike";
    leaf->setPosition(3, 4);
    EXPECT_EQ(leaf->changeCount(), leafBefore + 2) << "the same place again is no change";
    // The rows run in order on the same sibling: the removal has something to take away because
    // the row before added it.
    for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"a move", [&] { sibling->setPosition(1, 0); }},
             {"a new size",
              [&] {
                  sibling->setContentSize({5, 5});
              }},
             {"hidden", [&] { sibling->setVisible(false); }},
             {"a child added", [&] { sibling->addChild(Node::create()); }},
             {"a child taken away", [&] { sibling->removeAllChildren(); }},
             {"the root moved", [&] { root.setScale(2); }},
         }) {
        const uint64_t seen = outside();
        change();
        EXPECT_GT(outside(), seen) << what;
    }
}

TEST(Node, RunsTheLifeHooksAsItJoinsAndLeavesTheRunningTree)
{
    std::vector<std::string> log;
    auto scene = Scene::create();
    auto panel = std::make_shared<Recorder>("panel", log);
    panel->addChild(std::make_shared<Recorder>("button", log));
    scene->addChild(panel);
    EXPECT_TRUE(log.empty()) << "nothing runs before the scene does";

    scene->onEnter();
    scene->onEntered();
    // The whole tree finishes entering before any node is told it has entered; leaving is split
    // into two passes alike.
    EXPECT_EQ(log, (std::vector<std::string>{"button enter", "panel enter", "button entered", "panel entered"}));
    EXPECT_TRUE(panel->children().front()->isRunning());

    log.clear();
    // The test's own pointer keeps the panel alive after the removal, so it can still be asked
    // about its state.
    panel->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"button exiting", "panel exiting", "button exit", "panel exit"}));
    EXPECT_FALSE(panel->isRunning());
    EXPECT_EQ(panel->parent(), nullptr);
}

TEST(Node, MovesToANewParentAndRefusesCycles)
{
    auto first = Scene::create();
    auto second = Scene::create();
    auto node = Node::create();
    first->addChild(node);
    // The node still belongs to the first scene; adding it elsewhere takes it out of there without
    // a separate removal.
    second->addChild(node, 0, 7);
    EXPECT_TRUE(first->children().empty());
    EXPECT_EQ(node->parent(), second.get());
    EXPECT_EQ(second->childByTag(7), node.get());

    auto child = Node::create();
    node->addChild(child);
    // The second scene holds the node, which holds the child, so this would close a loop. The
    // refused call leaves both ends as they were.
    child->addChild(second);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(child->children().empty());
}

TEST(Node, LetsChildrenOutliveAParentThatGoes)
{
    auto child = Node::create();
    {
        // The parent ends with this block while the child lives on, so it must clear the child's
        // pointer to it; the later addChild would otherwise meet a parent that no longer exists.
        auto parent = Node::create();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    auto next = Scene::create();
    next->addChild(child);
    EXPECT_EQ(child->parent(), next.get());
}

} // namespace
} // namespace zelt
