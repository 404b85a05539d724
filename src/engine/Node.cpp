/*
 * Keeps a tree of nodes with their placement, tint and life in the running scene, and draws it.
 * Setters mark a node and its ancestors for redraw; visit then walks down from the root, replaying
 * a recorded subtree where nothing changed and drawing the rest in z-order. attach and detach link
 * children and run the enter and exit hooks when the parent or child is running. Parents own
 * children through shared pointers, while the way back up is a bare pointer that has to be cleared
 * when the link ends. Timers and actions are passed on to the shared Scheduler.
 */
#include "engine/Node.h"

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelt {
namespace {

// One counter serves all nodes, so a node attached or reordered later has the higher number,
// whichever parent it is under.
unsigned nextArrival()
{
    static unsigned counter = 0;
    return ++counter;
}

/// Gives `field` its new value; false when it had that value already.
template <class T>
bool change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    // A child may outlive its parent when someone else holds it, so its bare pointer back must not
    // be left dangling.
    for (const NodePtr& child : m_children)
        child->m_parent = nullptr;
    if (m_hadTimers)
        Scheduler::shared().unscheduleAll(this);
    if (m_actionSlot >= 0)
        Scheduler::shared().actions().forget(*this);
}

// A setter given what the node has already changes nothing, so that an action holding a value still, or a
// screen setting the same text every second, leaves the node's drawing as it was.

void Node::setPosition(Vec2 position)
{
    if (change(m_position, position))
        markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    if (change(m_anchor, anchor))
        markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (change(m_ignoreAnchor, ignore))
        markTransformDirty();
}

void Node::setContentSize(Size size)
{
    if (change(m_contentSize, size))
        markTransformDirty();
}

void Node::setScale(float x, float y)
{
    // The height is tested to the left of || below so that it is stored even when the width has
    // changed already.
    const bool wider = change(m_scaleX, x);
    if (change(m_scaleY, y) || wider)
        markTransformDirty();
}

void Node::setRotation(float degrees)
{
    if (change(m_rotation, degrees))
        markTransformDirty();
}

void Node::setVisible(bool visible)
{
    if (change(m_visible, visible))
        markRedraw();
}

void Node::setColor(Color3B color)
{
    if (change(m_color, color))
        markRedraw();
}

void Node::setOpacity(uint8_t opacity)
{
    if (change(m_opacity, opacity))
        markRedraw();
}

void Node::setCascadeColorEnabled(bool on)
{
    if (change(m_cascadeColor, on))
        markRedraw();
}

void Node::setCascadeOpacityEnabled(bool on)
{
    if (change(m_cascadeOpacity, on))
        markRedraw();
}

void Node::markRedraw()
{
    // Up to the root each time: a node left marked under a hidden one does not stand for the nodes above it.
    for (Node* node = this; node; node = node->m_parent) {
        node->m_redraw = true;
        ++node->m_changes;
    }
}

Color3B Node::displayedColor() const
{
    // The climb stops at the first parent that does not cascade: neither its colour nor those
    // above it count here.
    if (!m_parent || !m_parent->m_cascadeColor)
        return m_color;
    const Color3B above = m_parent->displayedColor();
    return {modulate(m_color.r, above.r), modulate(m_color.g, above.g), modulate(m_color.b, above.b)};
}

uint8_t Node::displayedOpacity() const
{
    if (!m_parent || !m_parent->m_cascadeOpacity)
        return m_opacity;
    return modulate(m_opacity, m_parent->displayedOpacity());
}

void Node::addChild(NodePtr child, int zOrder, int tag)
{
    if (!child)
        return log::debug("addChild: no node");
    // Without a tag of its own the call leaves the child the tag it had.
    if (tag != invalidTag)
        child->m_tag = tag;
    attach(std::move(child), zOrder);
}

void Node::addChild(NodePtr child, int zOrder, std::string name)
{
    if (!child)
        return log::debug("addChild: no node");
    child->m_name = std::move(name);
    attach(std::move(child), zOrder);
}

void Node::attach(NodePtr child, int zOrder)
{
    // Starting at this node also catches a node added to itself. A ring would own itself, and
    // loops that climb to the root would not end.
    for (const Node* above = this; above; above = above->m_parent) {
        if (above == child.get())
            return log::error("addChild: a node cannot be its own descendant");
    }
    // A move runs the exit hooks under the old parent if the child was running, but keeps its
    // actions and timers.
    if (child->m_parent)
        child->m_parent->detach(child.get(), false);
    Node& added = *child;
    added.m_parent = this;
    added.m_zOrder = zOrder;
    added.m_arrival = nextArrival();
    m_children.push_back(std::move(child));
    m_childrenUnsorted = true;
    // markRedraw starts at this node and goes up, so the child's own flag is set by hand.
    added.m_redraw = true;
    markRedraw();
    // The hooks come last, when the child is linked and can reach its parent. The child's whole
    // subtree enters before onEntered is called on it.
    if (m_running) {
        added.onEnter();
        added.onEntered();
    }
}

void Node::detach(Node* child, bool cleanup)
{
    auto found = std::find_if(m_children.begin(), m_children.end(), [&](const NodePtr& c) { return c.get() == child; });
    if (found == m_children.end())
        return;
    // Holds the child alive through its hooks and the erase, even if the list had the last other
    // reference.
    const NodePtr keep = *found;
    if (keep->m_running) {
        keep->onExiting();
        keep->onExit();
    }
    if (cleanup)
        keep->cleanup();
    // The exit hooks may have rearranged the children.
    found = std::find(m_children.begin(), m_children.end(), keep);
    // A hook that has removed the child already, or moved it to another parent, leaves nothing to
    // do here; its parent pointer must then stay as the hook left it.
    if (found != m_children.end()) {
        m_children.erase(found);
        keep->m_parent = nullptr;
        markRedraw();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Passes over null and nodes that belong to another parent.
    if (child && child->m_parent == this)
        detach(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(childByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    std::vector<NodePtr> leaving;
    // The hooks run on a separate list, so a child that a hook adds to this node goes into the
    // emptied m_children, stays there, and does not disturb the loop.
    leaving.swap(m_children);
    if (!leaving.empty())
        markRedraw();
    for (const NodePtr& child : leaving) {
        if (child->m_running) {
            child->onExiting();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
        child->m_parent = nullptr;
    }
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->detach(this, cleanup);
}

Node* Node::childByTag(int tag) const
{
    // Looks at direct children only, and the first match wins. sortedChildren reorders this same
    // list, so with duplicate tags the child found can change.
    for (const NodePtr& child : m_children) {
        if (child->m_tag == tag)
            return child.get();
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const
{
    for (const NodePtr& child : m_children) {
        if (child->m_name == name)
            return child.get();
    }
    return nullptr;
}

void Node::setLocalZOrder(int zOrder)
{
    m_zOrder = zOrder;
    // A new arrival number is taken even for an unchanged z-order: with A and B both at 0, setting
    // A to 0 again draws it over B.
    m_arrival = nextArrival();
    if (m_parent)
        m_parent->m_childrenUnsorted = true;
    markRedraw();
}

const std::vector<NodePtr>& Node::sortedChildren()
{
    if (m_childrenUnsorted) {
        // std::sort does not keep the order of equals, so the arrival number settles ties. Sorting
        // is put off until the order is asked for, so adding many children costs one sort.
        std::sort(m_children.begin(), m_children.end(), [](const NodePtr& a, const NodePtr& b) {
            return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
        });
        m_childrenUnsorted = false;
    }
    return m_children;
}

Transform Node::nodeToParentTransform() const
{
    if (!m_transformDirty)
        return m_localTransform;
    const float radians = m_rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vec2 anchor = anchorPointInPoints();
    // With the anchor ignored, the position names the corner, so the anchor itself lies further in
    // by its own offset.
    const Vec2 at = m_ignoreAnchor ? m_position + anchor : m_position;
    // Rotation is clockwise with y up. A 10 by 20 box anchored at its middle, at (100, 100) and
    // turned by 90 degrees, has a = 0, b = -1, c = 1, d = 0, so tx = 100 - 10 = 90 and ty = 100 +
    // 5 = 105: the lower-left corner goes to the upper left.
    Transform t{cosine * m_scaleX, -sine * m_scaleX, sine * m_scaleY, cosine * m_scaleY, 0, 0};
    t.tx = at.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = at.y - (t.b * anchor.x + t.d * anchor.y);
    m_localTransform = t;
    m_transformDirty = false;
    return t;
}

Transform Node::nodeToWorldTransform() const
{
    Transform t = nodeToParentTransform();
    for (const Node* above = m_parent; above; above = above->m_parent)
        t = above->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().applyToBox({{0, 0}, m_contentSize});
}

bool Node::hitTest(Vec2 world) const
{
    // The point is brought into the node's space, where the box is upright however the node is
    // turned or scaled.
    return Rect{{0, 0}, m_contentSize}.contains(convertToNodeSpace(world));
}

void Node::onEnter()
{
    m_running = true;
    // Hooks may add or remove children, so the loop runs over a copy and checks that each is still
    // here. As the running flag is set already, a child added meanwhile enters through attach; the
    // test of its flag keeps it from entering twice.
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onEntered()
{
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this)
            child->onEntered();
    }
}

void Node::onExiting()
{
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this)
            child->onExiting();
    }
}

void Node::onExit()
{
    // Cleared first, so that a child attached during the exit hooks does not enter.
    m_running = false;
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
}

void Node::visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited)
{
    // A hidden node returns with its redraw flag untouched, so changes made meanwhile are still
    // drawn once it is shown.
    if (!m_visible)
        return;
    const bool retained = renderer.retaining();
    if (retained) {
        // When redraw accepts the record, the whole subtree is done: neither draw nor the
        // children's visit is called.
        if (!m_redraw && renderer.redraw(m_drawn, parentWorld, inherited))
            return;
        // Cleared before the children are visited, so that a change made while they draw is drawn next frame.
        m_redraw = false;
        renderer.beginRecord(m_drawn);
    }
    const Transform world = parentWorld * nodeToParentTransform();
    // Worked out before draw, which reads it through drawColor.
    m_drawColor = {modulate(m_color.r, inherited.r), modulate(m_color.g, inherited.g), modulate(m_color.b, inherited.b),
                   modulate(m_opacity, inherited.a)};
    const Color4B passed{m_cascadeColor ? m_drawColor.rgb() : inherited.rgb(),
                         m_cascadeOpacity ? m_drawColor.a : inherited.a};
    const std::vector<NodePtr>& children = sortedChildren();
    // The index carries over from one loop to the next: children at -1, 0 and 2 are drawn as -1,
    // the node itself, then 0 and 2.
    size_t i = 0;
    for (; i < children.size() && children[i]->m_zOrder < 0; ++i)
        children[i]->visit(renderer, world, passed);
    draw(renderer, world);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, world, passed);
    if (retained)
        renderer.endRecord(m_drawn, parentWorld, inherited);
}

void Node::draw(Renderer&, const Transform&) {}

void Node::schedule(std::string key, TimerCallback callback, float interval, unsigned times, float delay)
{
    Scheduler::shared().schedule(*this, std::move(key), std::move(callback), interval, times, delay);
}

void Node::scheduleUpdate()
{
    // The timer goes by the key "update", so unschedule with that key stops it. The callback holds
    // a bare pointer to the node, which is why the destructor drops its timers.
    schedule("update", [this](float dt) { update(dt); });
}

void Node::update(float) {}

void Node::unschedule(std::string_view key)
{
    Scheduler::shared().unschedule(this, key);
}

void Node::unscheduleAllCallbacks()
{
    // The flag tells only that there have been timers, and spares nodes that had none the call.
    if (m_hadTimers)
        Scheduler::shared().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const
{
    return m_hadTimers && Scheduler::shared().isScheduled(this, key);
}

Action* Node::runAction(std::unique_ptr<Action> action)
{
    if (!action)
        return nullptr;
    return Scheduler::shared().actions().add(*this, std::move(action));
}

void Node::stopAction(const Action* action)
{
    Scheduler::shared().actions().remove(*this, action);
}

void Node::stopActionByTag(int tag)
{
    Scheduler::shared().actions().removeByTag(*this, tag);
}

void Node::stopAllActions()
{
    if (!m_actions.empty())
        Scheduler::shared().actions().removeAll(*this);
}

Action* Node::actionByTag(int tag) const
{
    return Scheduler::shared().actions().byTag(*this, tag);
}

size_t Node::numberOfRunningActions() const
{
    return Scheduler::shared().actions().count(*this);
}

size_t Node::numberOfEndlessActions() const
{
    return Scheduler::shared().actions().countEndless(*this);
}

void Node::cleanup()
{
    // Works down the subtree but leaves links and the running flag alone, so the node can be
    // attached again and given new actions and timers.
    stopAllActions();
    unscheduleAllCallbacks();
    for (const NodePtr& child : m_children)
        child->cleanup();
}

} // namespace zelt
