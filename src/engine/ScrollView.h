#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

#include <memory>

namespace zelt {

class ScrollView;

/// Told whenever the content of a scroll view moves.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView& view) { (void)view; }
};

enum class ScrollDirection { None, Horizontal, Vertical, Both };

/// A window of `viewSize` onto a larger container that the finger drags, with inertia after a flick and a bounce
/// at the edges; the wheel scrolls it too. It draws and passes touches to the container's nodes only inside the
/// window. Its own content box is the window; `setContentSize` sizes the container, as list builders expect.
///
/// The content offset is the container's position: (0, 0) shows the container's lower-left corner at the window's
/// lower-left corner, and offsets run from `minContainerOffset()` to (0, 0).
class ScrollView : public Node, public TouchReceiver, public TouchClip {
public:
    static constexpr int defaultPriority = 0;
    /// How far a finger moves, in points, before a touch becomes a drag.
    static constexpr float dragThreshold = 5;

    ScrollView();
    static std::shared_ptr<ScrollView> create(Size viewSize = {}, NodePtr container = nullptr);

    void setViewSize(Size size);
    Size viewSize() const { return Node::contentSize(); }
    Node* container() const { return m_container.get(); }
    /// Replaces the container; a null one is an empty node.
    void setContainer(NodePtr container);
    /// Sizes the container.
    void setContentSize(Size size) override;
    Size containerSize() const;

    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection direction() const { return m_direction; }
    void setBounceable(bool bounce) { m_bounceable = bounce; }
    bool isBounceable() const { return m_bounceable; }

    Vec2 contentOffset() const;
    /// Moves the container there (kept within bounds when the view does not bounce); animated moves ease out over a
    /// short time.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    /// Whether the content is gliding after a flick, springing back, or moving to an offset.
    bool isScrolling() const { return m_mode != Mode::Idle; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int touchPriority() const { return m_priority; }
    /// A finger is on the view.
    bool isDragging() const { return m_dragging; }
    /// The current or last touch moved the content.
    bool isTouchMoved() const { return m_touchMoved; }

    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { m_delegate = std::move(delegate); }
    ScrollViewDelegate* delegate() const { return m_delegate.lock().get(); }

    /// The window in world points.
    Rect viewRect() const;
    /// Whether any part of `node`, a descendant of the container, shows in the window.
    bool isNodeVisible(const Node& node) const;

    bool admitsTouch(Vec2 world) const override { return viewRect().contains(world); }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelScrolled(Vec2 at, Vec2 delta) override;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited) override;

protected:
    /// Called after every move of the content; tables lay out their cells here. The base tells the delegate.
    virtual void didScroll();
    /// A finger went down and up without dragging.
    virtual void tapped(const Touch& touch) { (void)touch; }
    /// The content offset nearest to `offset` within bounds.
    Vec2 clamped(Vec2 offset) const;

private:
    enum class Mode { Idle, Gliding, Tweening };

    void enroll();
    void moveTo(Vec2 offset);
    void step(float dt);
    void startGlide();
    void startTween(Vec2 target, float seconds);
    void stopMotion();
    Vec2 constrained(Vec2 delta) const;
    bool shownWithAncestors() const;

    NodePtr m_container;
    std::weak_ptr<ScrollViewDelegate> m_delegate;
    ScrollDirection m_direction = ScrollDirection::Both;
    Mode m_mode = Mode::Idle;
    int m_priority = defaultPriority;
    int m_touchId = 0;
    bool m_touchEnabled = true;
    bool m_bounceable = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_velocity;     // points a second, while gliding
    Vec2 m_recentTravel; // moved since the last frame, while dragging
    Vec2 m_tweenFrom;
    Vec2 m_tweenTo;
    float m_tweenTime = 0;
    float m_tweenElapsed = 0;
};

} // namespace zelt
