/*
 * Keeps registered receivers sorted by priority and routes each touch through them. `began` offers
 * a touch down the list and notes its id in the entries that claim it; `moved`, `ended` and
 * `cancelled` update the tracked touch and go through `follow`, which serves only the entries
 * holding that id. Every dispatch walks a copy of the list of shared entries, so handlers may
 * register and unregister receivers while it runs.
 */
#include "engine/Touch.h"

#include "engine/ClipNode.h"
#include "engine/Node.h"

#include <algorithm>

namespace zelt {

TouchDispatcher& TouchDispatcher::shared()
{
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::insert(std::weak_ptr<TouchReceiver> receiver, std::weak_ptr<Node> node, int priority,
                             bool swallows)
{
    // The raw address serves only as an identity to compare. A receiver that has already expired
    // gives null and is not registered.
    const TouchReceiver* key = receiver.lock().get();
    if (!key)
        return;
    // Registering again replaces the old entry, so a receiver has one entry at most. The new one
    // starts without claims and takes its place by the new priority: adding 0 to priorities -1, 0,
    // 0, 5 puts it right after the -1.
    remove(key);
    auto entry = std::make_shared<Entry>();
    entry->receiver = std::move(receiver);
    entry->node = std::move(node);
    entry->key = key;
    entry->priority = priority;
    entry->swallows = swallows;
    // Before the first of an equal or higher number: the newest of equals comes first.
    const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const auto& other) { return other->priority >= priority; });
    m_entries.insert(at, std::move(entry));
}

void TouchDispatcher::remove(const TouchReceiver* receiver)
{
    // A dispatch under way holds its own copy of the list, so erasing the entry here would not
    // stop it. The `removed` flag, set on the shared entry first, does.
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) { return entry->key == receiver; });
    if (it == m_entries.end())
        return;
    (*it)->removed = true;
    m_entries.erase(it);
}

bool TouchDispatcher::contains(const TouchReceiver* receiver) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) { return entry->key == receiver; });
}

// A registered priority may also be 0; `contains` tells the two cases apart.
int TouchDispatcher::priorityOf(const TouchReceiver* receiver) const
{
    for (const auto& entry : m_entries)
        if (entry->key == receiver)
            return entry->priority;
    return 0;
}

bool TouchDispatcher::admits(const Entry& entry) const
{
    if (entry.removed)
        return false;
    if (!m_filter)
        return true;
    const auto node = entry.node.lock();
    return node && m_filter(*node);
}

bool TouchDispatcher::unclipped(const Entry& entry, Vec2 at)
{
    const auto node = entry.node.lock();
    if (!node)
        return true;
    // The walk starts at the parent: a clipping node limits the receivers below it, not itself.
    // Each ancestor has to admit the point, and an entry without a live node has none to ask.
    for (const Node* above = node->parent(); above; above = above->parent()) {
        if (const auto* clip = dynamic_cast<const TouchClip*>(above); clip && !clip->admitsTouch(at))
            return false;
        if (const auto* clip = dynamic_cast<const ClipNode*>(above);
            clip && clip->isClippingEnabled() && !clip->clipRect().contains(at))
            return false;
    }
    return true;
}

// The pointer goes into `m_touches` and is good only until a touch is added or erased.
Touch* TouchDispatcher::find(int id)
{
    const auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.id == id; });
    return it == m_touches.end() ? nullptr : &*it;
}

bool TouchDispatcher::isTracking(int id) const
{
    return std::any_of(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.id == id; });
}

void TouchDispatcher::began(int id, Vec2 at)
{
    // An id that begins again without having ended is cancelled first, so that its earlier
    // claimants are told and drop their claims.
    if (isTracking(id))
        cancelled(id);
    m_touches.push_back(Touch{id, at, at, at});
    // Copied, because a handler may start or end touches and so move the elements of `m_touches`.
    const Touch touch = m_touches.back();
    for (const auto& entry : snapshot()) {
        if (!admits(*entry) || !unclipped(*entry, at))
            continue;
        const auto receiver = entry->receiver.lock();
        if (!receiver)
            continue;
        // A receiver that unregisters itself while answering true gets no claim, and the touch
        // goes on to the next one even if its entry swallows.
        if (receiver->touchBegan(touch) && !entry->removed) {
            entry->claims.push_back(id);
            if (entry->swallows)
                break;
        }
    }
}

void TouchDispatcher::follow(int id, Phase phase)
{
    Touch* tracked = find(id);
    if (!tracked)
        return;
    const Touch touch = *tracked;
    // A finished touch is forgotten before any handler runs, so a handler already finds the id
    // untracked and may begin it anew.
    if (phase != Phase::Moved)
        m_touches.erase(m_touches.begin() + (tracked - m_touches.data()));
    for (const auto& entry : snapshot()) {
        const auto claim = std::find(entry->claims.begin(), entry->claims.end(), id);
        if (claim == entry->claims.end())
            continue;
        // Dropped before the checks below, so that even an entry skipped there keeps no claim that
        // a later touch with the same id would match.
        if (phase != Phase::Moved)
            entry->claims.erase(claim);
        if (!admits(*entry))
            continue;
        const auto receiver = entry->receiver.lock();
        if (!receiver)
            continue;
        switch (phase) {
        case Phase::Moved: receiver->touchMoved(touch); break;
        case Phase::Ended: receiver->touchEnded(touch); break;
        case Phase::Cancelled: receiver->touchCancelled(touch); break;
        }
        // The offer in `began` stopped at this entry, so none after it can hold a claim to this
        // touch.
        if (entry->swallows)
            break;
    }
}

void TouchDispatcher::moved(int id, Vec2 at)
{
    Touch* touch = find(id);
    if (!touch)
        return;
    touch->previous = touch->location;
    touch->location = at;
    follow(id, Phase::Moved);
}

void TouchDispatcher::ended(int id, Vec2 at)
{
    Touch* touch = find(id);
    if (!touch)
        return;
    touch->previous = touch->location;
    touch->location = at;
    follow(id, Phase::Ended);
}

void TouchDispatcher::cancelled(int id)
{
    follow(id, Phase::Cancelled);
}

void TouchDispatcher::cancelAll()
{
    // `follow` erases the touch before it calls handlers, so each round shortens the list. Taking
    // the front anew each time holds up even when a handler changes the list.
    while (!m_touches.empty())
        cancelled(m_touches.front().id);
}

bool TouchDispatcher::wheel(Vec2 at, Vec2 delta)
{
    for (const auto& entry : snapshot()) {
        if (!admits(*entry) || !unclipped(*entry, at))
            continue;
        if (const auto receiver = entry->receiver.lock(); receiver && receiver->wheelScrolled(at, delta))
            return true;
    }
    return false;
}

} // namespace zelt
