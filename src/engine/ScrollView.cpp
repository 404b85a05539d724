/*
 * Scrolls a container node behind a clipped window by drag, glide, tween or wheel. A touch starts
 * a timer whose step measures the finger's speed; on release the same timer runs a glide, which
 * ends at rest or hands over to a tween that springs back inside the bounds. m_dragging takes
 * precedence over m_mode in step, and a single timer key serves them all. Offset changes made by
 * these motions go through moveTo, which calls didScroll so that subclasses and the delegate can
 * follow.
 */
#include "engine/ScrollView.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

constexpr std::string_view motionTimer = "scroll";
/// How fast a glide slows: its speed falls by e every 1/friction seconds, so it travels speed / friction points.
constexpr float friction = 3;
/// The same past an edge, where the content resists.
constexpr float edgeFriction = 18;
/// Below this speed (points a second) a glide stops.
constexpr float restingSpeed = 8;
constexpr float bounceBackSeconds = 0.2f;
constexpr float animatedSeconds = 0.15f;

} // namespace

ScrollView::ScrollView()
{
    // An empty container exists from the start, so the other methods can use m_container without a
    // null test.
    setContainer(nullptr);
}

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize, NodePtr container)
{
    auto view = std::make_shared<ScrollView>();
    view->setViewSize(viewSize);
    if (container)
        view->setContainer(std::move(container));
    return view;
}

void ScrollView::setViewSize(Size size)
{
    // The qualified call sizes the window itself; this class's own override would size the
    // container instead.
    Node::setContentSize(size);
    didScroll();
}

void ScrollView::setContainer(NodePtr container)
{
    if (m_container)
        removeChild(m_container.get());
    m_container = container ? std::move(container) : Node::create();
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint({0, 0});
    m_container->setPosition(0, 0);
    addChild(m_container);
}

void ScrollView::setContentSize(Size size)
{
    // Only the size changes here: the offset is not clamped again and didScroll is not called.
    if (m_container)
        m_container->setContentSize(size);
}

Size ScrollView::containerSize() const
{
    return m_container->contentSize();
}

Vec2 ScrollView::contentOffset() const
{
    return m_container->position();
}

Vec2 ScrollView::minContainerOffset() const
{
    // A 300 by 200 window onto 500 by 600 content gives (-200, -400). Content only 150 high gives
    // y = 50, which is above the maximum of 0.
    const Size view = viewSize();
    const Size content = containerSize();
    const float width = content.width * m_container->scaleX();
    const float height = content.height * m_container->scaleY();
    // Content narrower than the window stays at its left edge; shorter content stays at the top.
    return {std::min(0.0f, view.width - width), view.height - height};
}

Vec2 ScrollView::clamped(Vec2 offset) const
{
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // The lower bound is applied last so that it wins when it exceeds the upper one, which pins
    // short content to the top of the window.
    return {std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y))};
}

Vec2 ScrollView::constrained(Vec2 delta) const
{
    switch (m_direction) {
    case ScrollDirection::None: return {0, 0};
    case ScrollDirection::Horizontal: return {delta.x, 0};
    case ScrollDirection::Vertical: return {0, delta.y};
    case ScrollDirection::Both: break;
    }
    return delta;
}

void ScrollView::moveTo(Vec2 offset)
{
    // An unchanged offset is dropped here, so didScroll is not called for a move that goes
    // nowhere.
    if (offset == m_container->position())
        return;
    m_container->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll()
{
    if (auto delegate = m_delegate.lock())
        delegate->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (!m_bounceable)
        offset = clamped(offset);
    if (animated) {
        startTween(offset, animatedSeconds);
    } else {
        stopMotion();
        moveTo(offset);
    }
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    startTween(offset, seconds);
}

void ScrollView::startTween(Vec2 target, float seconds)
{
    // Besides moving at once, this keeps a zero duration out of the division by m_tweenTime in
    // step.
    if (seconds <= 0) {
        stopMotion();
        moveTo(target);
        return;
    }
    m_mode = Mode::Tweening;
    m_tweenFrom = contentOffset();
    m_tweenTo = target;
    m_tweenTime = seconds;
    m_tweenElapsed = 0;
    schedule(std::string(motionTimer), [this](float dt) { step(dt); });
}

void ScrollView::startGlide()
{
    m_mode = Mode::Gliding;
    schedule(std::string(motionTimer), [this](float dt) { step(dt); });
}

void ScrollView::stopMotion()
{
    m_mode = Mode::Idle;
    m_velocity = {};
    // While a finger is down the timer must go on measuring its speed. Callers that end a drag
    // therefore clear m_dragging before they call this.
    if (!m_dragging)
        unschedule(motionTimer);
}

void ScrollView::step(float dt)
{
    // With a time scale of 0 the scheduler still calls this timer, with dt 0, and the drag branch
    // divides by dt.
    if (dt <= 0)
        return;
    if (m_dragging) {
        // The finger's speed, smoothed over the last frames, becomes the glide's on release.
        const Vec2 now = m_recentTravel * (1 / dt);
        // A steady 10 points per 0.02 second frame is a speed of 500, which the average approaches
        // as 300, 420, 468. A finger that rests before lifting loses 60% of the speed each frame,
        // so it hardly flicks.
        m_velocity = now * 0.6f + m_velocity * 0.4f;
        m_recentTravel = {};
        return;
    }
    if (m_mode == Mode::Tweening) {
        m_tweenElapsed += dt;
        const float t = std::min(1.0f, m_tweenElapsed / m_tweenTime);
        // A cubic ease-out: halfway through the time, 87.5% of the distance is covered.
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        const Vec2 target = m_tweenTo;
        // Stopping comes before the last move because didScroll may start a new motion, which a
        // later stop would cancel.
        if (t >= 1)
            stopMotion();
        moveTo(m_tweenFrom + (target - m_tweenFrom) * eased);
        return;
    }
    if (m_mode != Mode::Gliding) {
        stopMotion();
        return;
    }
    const Vec2 offset = contentOffset();
    const Vec2 inside = clamped(offset);
    const bool outside = !(offset == inside);
    const Vec2 unbounded = offset + m_velocity * dt;
    Vec2 next = unbounded;
    // Only the axis that hit its edge loses its speed, so a diagonal glide continues along the
    // other one.
    if (!m_bounceable) {
        // Without bounce a glide stops dead at an edge.
        next = clamped(unbounded);
        if (next.x != unbounded.x)
            m_velocity.x = 0;
        if (next.y != unbounded.y)
            m_velocity.y = 0;
    }
    // The exponential makes the slowing independent of the frame rate. Over 0.1 seconds about 74%
    // of the speed is left inside the bounds, but only about 17% past an edge.
    m_velocity = m_velocity * std::exp(-(outside ? edgeFriction : friction) * dt);
    moveTo(next);
    // A slow glide past an edge is not finished: it turns into a tween to the nearest offset
    // within bounds.
    if (m_velocity.length() < restingSpeed) {
        const Vec2 rest = clamped(contentOffset());
        if (rest == contentOffset())
            stopMotion();
        else
            startTween(rest, bounceBackSeconds);
    }
}

bool ScrollView::shownWithAncestors() const
{
    // A hidden ancestor hides this view too, so the whole chain must be visible before a touch or
    // the wheel is taken.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

Rect ScrollView::viewRect() const
{
    return nodeToWorldTransform().applyToBox(Rect{{0, 0}, viewSize()});
}

bool ScrollView::isNodeVisible(const Node& node) const
{
    const Rect box = node.nodeToWorldTransform().applyToBox(Rect{{0, 0}, node.contentSize()});
    return box.intersects(viewRect());
}

bool ScrollView::touchBegan(const Touch& touch)
{
    // A second finger is refused while the first one drags; the later touch calls are matched by
    // m_touchId.
    if (!m_touchEnabled || m_dragging || !shownWithAncestors() || !admitsTouch(touch.location))
        return false;
    // A finger put down on moving content halts it. This runs before m_dragging is set, so the old
    // timer goes and a fresh one is scheduled below.
    stopMotion();
    m_dragging = true;
    m_touchMoved = false;
    m_touchId = touch.id;
    m_recentTravel = {};
    schedule(std::string(motionTimer), [this](float dt) { step(dt); });
    return true;
}

void ScrollView::touchMoved(const Touch& touch)
{
    if (!m_dragging || touch.id != m_touchId)
        return;
    // The threshold is measured from where the touch started and needs crossing only once; after
    // that even small moves scroll, and the release is no longer a tap.
    if (!m_touchMoved) {
        if ((touch.location - touch.start).length() < dragThreshold)
            return;
        m_touchMoved = true;
    }
    Vec2 delta = constrained(touch.location - touch.previous);
    const Vec2 offset = contentOffset();
    const Vec2 inside = clamped(offset + delta);
    if (m_bounceable) {
        // Past an edge the content follows the finger at half speed.
        if (inside.x != offset.x + delta.x)
            delta.x *= 0.5f;
        if (inside.y != offset.y + delta.y)
            delta.y *= 0.5f;
        moveTo(offset + delta);
    } else {
        moveTo(inside);
    }
    // The halved step is what counts, so a bouncing view starts its glide at the speed of the
    // content, not of the finger.
    m_recentTravel = m_recentTravel + delta;
}

void ScrollView::touchEnded(const Touch& touch)
{
    if (!m_dragging || touch.id != m_touchId)
        return;
    m_dragging = false;
    if (!m_touchMoved) {
        // The motion is ended before tapped runs, so a handler that starts scrolling is not
        // stopped again.
        stopMotion();
        tapped(touch);
        return;
    }
    m_velocity = constrained(m_velocity);
    startGlide();
}

void ScrollView::touchCancelled(const Touch& touch)
{
    if (!m_dragging || touch.id != m_touchId)
        return;
    m_dragging = false;
    m_velocity = {};
    startGlide(); // at rest, which springs back when past an edge
}

bool ScrollView::wheelScrolled(Vec2 at, Vec2 delta)
{
    if (!m_touchEnabled || m_dragging || !shownWithAncestors() || !admitsTouch(at))
        return false;
    // Turning the wheel away from oneself brings back what lies above (or, in a row, to the left).
    Vec2 shift{-delta.x, -delta.y};
    // A plain wheel has only a vertical delta, which a horizontal view would otherwise discard in
    // constrained.
    if (m_direction == ScrollDirection::Horizontal && delta.x == 0)
        shift = {delta.y, 0};
    stopMotion();
    // The wheel never goes past an edge, even in a bounceable view, and the event counts as taken
    // even when nothing could move.
    moveTo(clamped(contentOffset() + constrained(shift)));
    return true;
}

void ScrollView::enroll()
{
    auto& touches = TouchDispatcher::shared();
    // shared_from_this requires the view to be held by a shared pointer, as create makes it.
    if (isRunning() && m_touchEnabled)
        touches.add(std::static_pointer_cast<ScrollView>(shared_from_this()), m_priority, false);
    else
        touches.remove(this);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    m_touchEnabled = enabled;
    // Disabling in the middle of a drag ends it here, since no release will be waited for.
    if (!enabled && m_dragging) {
        m_dragging = false;
        stopMotion();
    }
    enroll();
}

void ScrollView::setTouchPriority(int priority)
{
    m_priority = priority;
    // A view that is not enrolled only stores the priority, which enroll passes on when it next
    // adds the view.
    if (TouchDispatcher::shared().contains(this))
        enroll();
}

void ScrollView::onEnter()
{
    // The base goes first because enroll depends on isRunning().
    Node::onEnter();
    enroll();
}

void ScrollView::onExit()
{
    TouchDispatcher::shared().remove(this);
    // Clearing the flag first lets stopMotion remove the timer even when the view leaves in the
    // middle of a drag.
    m_dragging = false;
    stopMotion();
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited)
{
    // Returning before pushClip keeps the pushes and pops paired for a hidden view.
    if (!isVisible())
        return;
    const Transform world = parentWorld * nodeToParentTransform();
    renderer.pushClip(world.applyToBox(Rect{{0, 0}, viewSize()}));
    Node::visit(renderer, parentWorld, inherited);
    renderer.popClip();
}

} // namespace zelt
