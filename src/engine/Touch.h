#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zelt {

class Node;

/// One finger on the screen (the mouse is finger 0), in world points with y upwards.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous; // where the last event of this touch was
    Vec2 start;    // where it began
};

/// A receiver of targeted touches. It claims a touch by answering true to `touchBegan`, and then alone among those
/// that did not claim it sees the rest of it. The handlers are public so that a modal layer can pass its touches on
/// to the widgets inside it by hand.
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// The wheel turned by `delta` lines while the pointer was at `at`; true when this receiver used it.
    virtual bool wheelScrolled(Vec2 at, Vec2 delta)
    {
        (void)at, (void)delta;
        return false;
    }
};

/// A node that shows its children only within an area, so that touches outside it must not reach them: the
/// dispatcher offers a touch that begins outside to none of the receivers below it.
class TouchClip {
public:
    virtual ~TouchClip() = default;
    virtual bool admitsTouch(Vec2 world) const = 0;
};

/// Hands each touch to the receivers in priority order: lower numbers first, the newest first among equals. A
/// swallowing receiver that claims a touch keeps it from those after it. Receivers are held weakly, and strongly
/// while one of their handlers runs, so a handler may remove its own node, or register and unregister others: a
/// receiver removed during a dispatch gets nothing more, one added during it takes part from the next event on.
class TouchDispatcher {
public:
    /// Says whether a receiver's node may take targeted touches now; the UI installs one to confine touches to
    /// its topmost input window. While it is set, receivers that are not nodes take none.
    using Filter = std::function<bool(const Node&)>;

    /// The dispatcher the window feeds and the widgets register with.
    static TouchDispatcher& shared();

    /// Registers `receiver` (again, with new terms, when it already is); a receiver that is a node is also judged
    /// by the filter.
    template <class Receiver>
    void add(const std::shared_ptr<Receiver>& receiver, int priority, bool swallows)
    {
        std::weak_ptr<Node> node;
        if constexpr (std::is_base_of_v<Node, Receiver>)
            node = receiver;
        insert(receiver, std::move(node), priority, swallows);
    }
    void remove(const TouchReceiver* receiver);
    bool contains(const TouchReceiver* receiver) const;
    /// The priority `receiver` is registered with; 0 when it is not.
    int priorityOf(const TouchReceiver* receiver) const;

    void setFilter(Filter filter) { m_filter = std::move(filter); }
    void clearFilter() { m_filter = nullptr; }

    void began(int id, Vec2 at);
    void moved(int id, Vec2 at);
    void ended(int id, Vec2 at);
    void cancelled(int id);
    /// Cancels every touch in progress, as when the window loses focus.
    void cancelAll();
    /// Offers the wheel to the receivers in order until one uses it.
    bool wheel(Vec2 at, Vec2 delta);

    bool isTracking(int id) const;

private:
    struct Entry {
        std::weak_ptr<TouchReceiver> receiver;
        std::weak_ptr<Node> node;
        const TouchReceiver* key = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::vector<int> claims;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void insert(std::weak_ptr<TouchReceiver> receiver, std::weak_ptr<Node> node, int priority, bool swallows);
    bool admits(const Entry& entry) const;
    /// Whether no clipping ancestor of the entry's node hides `at`.
    static bool unclipped(const Entry& entry, Vec2 at);
    void follow(int id, Phase phase);
    std::vector<std::shared_ptr<Entry>> snapshot() const { return m_entries; }
    Touch* find(int id);

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<Touch> m_touches;
    Filter m_filter;
};

} // namespace zelt
