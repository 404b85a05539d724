#pragma once

#include "engine/Color.h"
#include "engine/DrawRecord.h"
#include "engine/Geometry.h"
#include "engine/Transform.h"

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

class Action;
class Node;
class Renderer;

using NodePtr = std::shared_ptr<Node>;
using TimerCallback = std::function<void(float dt)>;

/// One element of the scene graph. Its parent owns it; anyone else keeps a `std::weak_ptr`.
///
/// Spaces have y upwards. A node's content box is (0, 0, content width, content height); its children are placed
/// from that box's lower-left corner. The node is placed so that its anchor (a fraction of the content box) lands
/// on its position, and it scales and turns about that anchor. Rotation is in degrees, clockwise.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int invalidTag = -1;
    static constexpr unsigned forever = std::numeric_limits<unsigned>::max();

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static NodePtr create() { return std::make_shared<Node>(); }

    // Placement.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const { return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height}; }
    /// When set, the position places the lower-left corner; the anchor still centres scaling and rotation.
    bool ignoresAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scaleY); }
    void setScaleY(float y) { setScale(m_scaleX, y); }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Identity.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Whatever the owner wants to hang on the node, such as the object a window belongs to.
    const std::any& userData() const { return m_userData; }
    void setUserData(std::any data) { m_userData = std::move(data); }

    // Colour and opacity. With cascading on, children are tinted and faded by this node's displayed values.
    Color3B color() const { return m_color; }
    virtual void setColor(Color3B color);
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity);
    bool cascadesColor() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool on);
    bool cascadesOpacity() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool on);
    Color3B displayedColor() const;
    uint8_t displayedOpacity() const;

    // The tree.
    Node* parent() const { return m_parent; }
    const std::vector<NodePtr>& children() const { return m_children; }
    /// Takes `child` from any former parent, without cleaning it up. Ties in z-order keep the order of arrival.
    void addChild(NodePtr child, int zOrder = 0, int tag = invalidTag);
    void addChild(NodePtr child, int zOrder, std::string name);
    /// With `cleanup`, the child's and its descendants' actions and timers stop.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    int localZOrder() const { return m_zOrder; }
    /// Moves the node behind its siblings of the new z-order that arrived before.
    void setLocalZOrder(int zOrder);
    /// Children in drawing order.
    const std::vector<NodePtr>& sortedChildren();

    // Geometry.
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    /// The content box as it stands in the parent's space.
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    /// The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - anchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + anchorPointInPoints()); }
    /// Whether a world point falls in the content box: what touch handlers ask.
    bool hitTest(Vec2 world) const;

    // Life in the running scene. Overrides call the base first (for exits: last is fine too).
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    /// Everything of the scene has entered.
    virtual void onEntered();
    /// The node is about to leave.
    virtual void onExiting();
    virtual void onExit();

    // Drawing.
    /// Draws the node and its children under `parentWorld`; `inherited` is what the parent cascades.
    virtual void visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited);
    /// Draws this node alone. `world` maps the content box to the world.
    virtual void draw(Renderer& renderer, const Transform& world);
    /// Has the node drawn afresh at the next frame, and the nodes above it: a frame draws again unchanged what a
    /// node drew before until this is called, so whatever changes what `draw` draws calls it. The setters here do.
    void markRedraw();
    /// How many changes `markRedraw` has noted on this node and under it: while the count stays the same, so does
    /// all that the node and its descendants show, and where. Drawing leaves it as it is.
    uint64_t changeCount() const { return m_changes; }

    // Timers: paused while the node is out of the running scene, dropped with it.
    /// Calls `callback` every `interval` seconds (0: every frame), `times` times, first after `delay` seconds.
    /// Scheduling a key again only changes its interval, count and delay.
    void schedule(std::string key, TimerCallback callback, float interval = 0, unsigned times = forever,
                  float delay = 0);
    void scheduleOnce(std::string key, TimerCallback callback, float delay)
    {
        schedule(std::move(key), std::move(callback), 0, 1, delay);
    }
    /// Calls `update` every frame.
    void scheduleUpdate();
    virtual void update(float dt);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;

    // Actions: they step before the timers, and only while the node is in the running scene.
    /// Starts `action` at once and returns it (the node owns it) for stopping or tagging.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t numberOfRunningActions() const;
    bool isActionRunning() const { return numberOfRunningActions() > 0; }
    /// Of those, the ones that never end by themselves (`Action::endless`).
    size_t numberOfEndlessActions() const;

    /// Holds this node's timers and actions (not its children's) even while it runs.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// Stops the actions and timers of this node and its descendants.
    void cleanup();

protected:
    /// Colour and opacity to draw with, worked out by `visit`.
    Color4B drawColor() const { return m_drawColor; }
    void markTransformDirty()
    {
        m_transformDirty = true;
        markRedraw();
    }

private:
    friend class Scheduler;
    friend class ActionRunner;

    /// An action this node runs; a stopped one is dropped after the step that stopped it.
    struct RunningAction {
        std::unique_ptr<Action> action;
        bool stopped = false;
    };

    void attach(NodePtr child, int zOrder);
    void detach(Node* child, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_childrenUnsorted = false;
    /// Set once the node has had timers, so that destruction only then looks for them.
    bool m_hadTimers = false;
    mutable bool m_transformDirty = true;
    /// Something of this node or under it changed since it was last drawn.
    bool m_redraw = true;
    uint64_t m_changes = 0;
    int m_zOrder = 0;
    unsigned m_arrival = 0;
    int m_tag = invalidTag;
    Color3B m_color;
    uint8_t m_opacity = 255;
    Color4B m_drawColor;
    /// This node's place in the action manager's list, or -1.
    int m_actionSlot = -1;
    mutable Transform m_localTransform;
    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    std::vector<RunningAction> m_actions;
    DrawRecord m_drawn;
    // Seldom read while frames run.
    std::string m_name;
    std::any m_userData;
};

} // namespace zelt
