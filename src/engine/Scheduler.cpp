/*
 * Steps the actions and then runs the due timers, once per update call and on the same scaled
 * time. Both schedule overloads meet in add, which keeps one live timer per owner and key.
 * Unscheduling only marks a timer dead, and update erases the dead ones after its loop, so
 * callbacks may freely schedule and unschedule while it runs.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace zelt {

struct Scheduler::Timer {
    const void* owner = nullptr;
    /// For node owners: empty when the node is not held by a shared pointer.
    std::weak_ptr<Node> life;
    bool isNode = false;
    /// Whether the node was held by a shared pointer when scheduled, so that its end can be seen.
    bool guarded = false;
    std::string key;
    TimerCallback callback;
    float interval = 0;
    float delay = 0;
    float elapsed = 0;
    unsigned remaining = forever;
    bool waiting = true;
    bool dead = false;

    /// Whether the timer may run this frame; `hold` keeps its node alive through the call.
    bool runsNow(NodePtr& hold)
    {
        if (!isNode)
            return true;
        // Locking the weak pointer both detects a destroyed node, before owner is dereferenced,
        // and keeps a living one alive until its callback has returned. An unguarded node has no
        // such check and must be unscheduled before it dies.
        if (guarded) {
            hold = life.lock();
            if (!hold) {
                dead = true; // the node is gone
                return false;
            }
        }
        const Node* node = static_cast<const Node*>(owner);
        return node->isRunning() && !node->isPaused();
    }
};

Scheduler& Scheduler::shared()
{
    static Scheduler instance;
    return instance;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Node& owner, std::string key, TimerCallback callback, float interval, unsigned times,
                         float delay)
{
    owner.m_hadTimers = true;
    add(&owner, owner.weak_from_this(), true, std::move(key), std::move(callback), interval, times, delay);
}

void Scheduler::schedule(const void* owner, std::string key, TimerCallback callback, float interval, unsigned times,
                         float delay)
{
    add(owner, {}, false, std::move(key), std::move(callback), interval, times, delay);
}

void Scheduler::add(const void* owner, std::weak_ptr<Node> life, bool isNode, std::string key, TimerCallback callback,
                    float interval, unsigned times, float delay)
{
    if (times == 0 || !callback)
        return;
    // Scheduling a live key again changes only its timing: the timer keeps its first callback, its
    // elapsed time and its place in the list.
    if (Timer* timer = find(owner, key)) {
        timer->interval = interval;
        timer->remaining = times;
        timer->delay = delay;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->owner = owner;
    timer->life = std::move(life);
    timer->isNode = isNode;
    timer->guarded = !timer->life.expired();
    timer->key = std::move(key);
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->delay = delay;
    timer->remaining = times;
    m_timers.push_back(std::move(timer));
}

Scheduler::Timer* Scheduler::find(const void* owner, std::string_view key) const
{
    for (const auto& timer : m_timers) {
        // Dead timers are skipped, so a key can be unscheduled and scheduled afresh within one
        // frame. Owners are compared by address, which for a node is that of its Node part.
        if (!timer->dead && timer->owner == owner && timer->key == key)
            return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const void* owner, std::string_view key)
{
    if (Timer* timer = find(owner, key))
        timer->dead = true;
}

void Scheduler::unscheduleAll(const void* owner)
{
    for (const auto& timer : m_timers) {
        if (timer->owner == owner)
            timer->dead = true;
    }
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const
{
    return find(owner, key) != nullptr;
}

void Scheduler::update(float dt)
{
    const float scaled = dt * m_timeScale;
    m_actions.update(scaled);

    m_updating = true;
    // Timers added by callbacks wait for the next frame.
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexing anew each time matters, because a callback that schedules can make the vector
        // reallocate.
        Timer& timer = *m_timers[i];
        if (timer.dead)
            continue;
        NodePtr hold;
        if (!timer.runsNow(hold))
            continue;
        timer.elapsed += scaled;
        const float due = timer.waiting && timer.delay > 0 ? timer.delay : timer.interval;
        if (timer.elapsed < due)
            continue;
        const float passed = timer.elapsed;
        // Only the delay carries its overrun into the first interval: with a delay of 0.5 and
        // frames of 0.2, the first call comes at 0.6 and leaves 0.1. After an interval the count
        // restarts at 0, and the callback learns the real time from passed.
        timer.elapsed = timer.waiting && timer.delay > 0 ? timer.elapsed - timer.delay : 0;
        timer.waiting = false;
        // The last run is marked before the call, so a callback that schedules its own key gets a
        // new timer instead of reviving this one.
        if (timer.remaining != forever && --timer.remaining == 0)
            timer.dead = true;
        // The timer object stays put even if the callback schedules more.
        timer.callback(passed);
    }
    m_updating = false;
    std::erase_if(m_timers, [](const auto& timer) { return timer->dead; });
}

} // namespace zelt
