/*
 * Steps the actions of the nodes that have some. The actions live in their node, while the list
 * here has a slot for the node, whose index the node keeps, or -1 without one. During an update
 * stopping only sets marks, so indices and actions stay in place; compact then frees what was
 * marked and closes the gaps. Outside an update a removed action is freed at once, but an emptied
 * slot waits for the next compact.
 */
#include "engine/ActionRunner.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>

namespace zelt {

ActionRunner::ActionRunner() = default;
ActionRunner::~ActionRunner() = default;

Action* ActionRunner::add(Node& target, std::unique_ptr<Action> action)
{
    Action* added = action.get();
    target.m_actions.push_back({std::move(action), false});
    if (target.m_actionSlot < 0) {
        Slot slot;
        slot.node = &target;
        slot.life = target.weak_from_this();
        // A node that no shared_ptr owns cannot be watched for its end, so it must be forgotten
        // before it goes, or its slot keeps a dangling pointer.
        slot.guarded = !slot.life.expired();
        target.m_actionSlot = static_cast<int>(m_slots.size());
        m_slots.push_back(std::move(slot));
    }
    added->start(target);
    return added;
}

void ActionRunner::remove(Node& target, const Action* action)
{
    for (Node::RunningAction& running : target.m_actions) {
        if (running.action.get() == action && !running.stopped) {
            running.stopped = true;
            running.action->stop();
        }
    }
    tidy(target);
}

void ActionRunner::removeByTag(Node& target, int tag)
{
    for (Node::RunningAction& running : target.m_actions) {
        if (!running.stopped && running.action->tag() == tag) {
            running.stopped = true;
            running.action->stop();
            break;
        }
    }
    tidy(target);
}

void ActionRunner::removeAll(Node& target)
{
    stopAll(target);
    tidy(target);
}

void ActionRunner::forget(Node& target)
{
    // The slot is marked, not erased, because other nodes hold indices into the list. A later add
    // gives the node a new slot.
    if (target.m_actionSlot >= 0)
        m_slots[static_cast<size_t>(target.m_actionSlot)].gone = m_anyStopped = true;
    target.m_actionSlot = -1;
}

void ActionRunner::tidy(Node& target)
{
    // The update may be inside one of these actions, so nothing is freed here; the mark makes it
    // call compact at its end.
    if (m_updating) {
        m_anyStopped = true;
        return;
    }
    std::erase_if(target.m_actions, [](const Node::RunningAction& running) { return running.stopped; });
    if (target.m_actions.empty())
        forget(target);
}

void ActionRunner::stopAll(Node& target)
{
    for (Node::RunningAction& running : target.m_actions) {
        if (!running.stopped) {
            running.stopped = true;
            running.action->stop();
        }
    }
}

Action* ActionRunner::byTag(const Node& target, int tag) const
{
    for (const Node::RunningAction& running : target.m_actions) {
        if (!running.stopped && running.action->tag() == tag)
            return running.action.get();
    }
    return nullptr;
}

size_t ActionRunner::count(const Node& target) const
{
    return static_cast<size_t>(std::count_if(target.m_actions.begin(), target.m_actions.end(),
                                             [](const Node::RunningAction& running) { return !running.stopped; }));
}

size_t ActionRunner::countEndless(const Node& target) const
{
    return static_cast<size_t>(
        std::count_if(target.m_actions.begin(), target.m_actions.end(), [](const Node::RunningAction& running) {
            // An action ended through its own stop() is done but not marked as stopped until the
            // next update, so both are tested.
            return !running.stopped && !running.action->isDone() && running.action->endless();
        }));
}

void ActionRunner::update(float dt)
{
    m_updating = true;
    // Nodes and actions that this step starts begin with the next one.
    const size_t nodes = m_slots.size();
    for (size_t i = 0; i < nodes; ++i) {
        if (m_slots[i].gone)
            continue;
        // Holds the node while its actions are stepped, as one of them may drop the last other
        // reference.
        NodePtr hold;
        if (m_slots[i].guarded) {
            hold = m_slots[i].life.lock();
            if (!hold) {
                m_slots[i].gone = m_anyStopped = true;
                continue;
            }
        }
        Node& node = *m_slots[i].node;
        if (!node.isRunning() || node.isPaused())
            continue;
        const size_t actions = node.m_actions.size();
        for (size_t j = 0; j < actions; ++j) {
            // Looked up by index each time, since a step may add an action and so move the
            // vector's elements; the action object itself stays where it is.
            if (node.m_actions[j].stopped)
                continue;
            Action* action = node.m_actions[j].action.get();
            action->step(dt);
            if (action->isDone())
                node.m_actions[j].stopped = m_anyStopped = true;
        }
    }
    m_updating = false;
    if (m_anyStopped)
        compact();
}

void ActionRunner::compact()
{
    size_t kept = 0;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        // The node of a gone slot may no longer exist, so it is not touched.
        if (!slot.gone) {
            std::erase_if(slot.node->m_actions, [](const Node::RunningAction& running) { return running.stopped; });
            if (slot.node->m_actions.empty()) {
                slot.node->m_actionSlot = -1;
                slot.gone = true;
            }
        }
        if (slot.gone)
            continue;
        // The node must learn its new index: with slots A, gone, C, the last moves from 2 to 1.
        // The order of the nodes is kept.
        slot.node->m_actionSlot = static_cast<int>(kept);
        if (kept != i)
            m_slots[kept] = std::move(slot);
        ++kept;
    }
    m_slots.resize(kept);
    m_anyStopped = false;
}

} // namespace zelt
