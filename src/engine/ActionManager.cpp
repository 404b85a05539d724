/*
 * Keeps one list of running actions for all nodes and steps them in the order they were added. No
 * entry is erased while an update goes through the list: removing marks it dead and stops its
 * action, and compact erases the marked entries once the update is over. Outside an update a
 * removal erases at once. Entries added during an update wait for the next.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>

namespace zelt {

struct ActionManager::Running {
    Node* target = nullptr;
    std::weak_ptr<Node> life;
    bool guarded = false;
    std::unique_ptr<Action> action;
    bool dead = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::add(Node& target, std::unique_ptr<Action> action)
{
    auto running = std::make_unique<Running>();
    running->target = &target;
    // A node that no shared_ptr owns has no life to watch, so it is used through the plain pointer
    // and must have its actions removed before it goes.
    running->life = target.weak_from_this();
    running->guarded = !running->life.expired();
    running->action = std::move(action);
    Action* added = running->action.get();
    m_running.push_back(std::move(running));
    added->start(target);
    return added;
}

void ActionManager::remove(const Action* action)
{
    for (const auto& running : m_running) {
        if (running->action.get() == action && !running->dead) {
            running->dead = true;
            running->action->stop();
            m_hasDead = true;
        }
    }
    compact();
}

void ActionManager::removeByTag(const Node& target, int tag)
{
    for (const auto& running : m_running) {
        if (running->target == &target && !running->dead && running->action->tag() == tag) {
            running->dead = true;
            running->action->stop();
            m_hasDead = true;
            // Only the first match, the one added earliest, is removed; others with the same tag
            // go on.
            break;
        }
    }
    compact();
}

void ActionManager::removeAll(const Node& target)
{
    for (const auto& running : m_running) {
        if (running->target == &target && !running->dead) {
            running->dead = true;
            running->action->stop();
            m_hasDead = true;
        }
    }
    compact();
}

Action* ActionManager::byTag(const Node& target, int tag) const
{
    for (const auto& running : m_running) {
        if (running->target == &target && !running->dead && running->action->tag() == tag)
            return running->action.get();
    }
    return nullptr;
}

size_t ActionManager::count(const Node& target) const
{
    return static_cast<size_t>(std::count_if(m_running.begin(), m_running.end(), [&](const auto& running) {
        return running->target == &target && !running->dead;
    }));
}

void ActionManager::update(float dt)
{
    m_updating = true;
    // Actions started by this step begin with the next one.
    const size_t count = m_running.size();
    for (size_t i = 0; i < count; ++i) {
        // Entries are held by pointer, so this reference stays good when a step adds actions and
        // the vector grows.
        Running& running = *m_running[i];
        if (running.dead)
            continue;
        // Keeps the node alive through the step, even if the action drops the last other reference
        // to it.
        NodePtr hold;
        if (running.guarded) {
            hold = running.life.lock();
            if (!hold) {
                running.dead = m_hasDead = true;
                continue;
            }
        }
        if (!running.target->isRunning() || running.target->isPaused())
            continue;
        running.action->step(dt);
        if (running.action->isDone() && !running.dead)
            running.dead = m_hasDead = true;
    }
    // Cleared first, as compact does nothing while it is set.
    m_updating = false;
    compact();
}

void ActionManager::compact()
{
    if (m_updating || !m_hasDead)
        return;
    std::erase_if(m_running, [](const auto& running) { return running->dead; });
    m_hasDead = false;
}

} // namespace zelt
