#pragma once

#include "engine/ActionRunner.h"
#include "engine/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// The engine's clockwork: each frame it steps the actions, then calls the timers that are due.
///
/// A timer belongs to an owner. A node owner's timers wait while the node is not in the running scene or is
/// paused, and go when the node goes; any other owner's timers always run until unscheduled.
class Scheduler {
public:
    static constexpr unsigned forever = Node::forever;

    /// The one the director drives.
    static Scheduler& shared();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(Node& owner, std::string key, TimerCallback callback, float interval = 0, unsigned times = forever,
                  float delay = 0);
    void schedule(const void* owner, std::string key, TimerCallback callback, float interval = 0,
                  unsigned times = forever, float delay = 0);
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, std::string_view key) const;

    /// Multiplies every frame's time; 0 stops the clock of actions and timers.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }

    /// One frame of `dt` real seconds.
    void update(float dt);

    ActionRunner& actions() { return m_actions; }

private:
    struct Timer;

    void add(const void* owner, std::weak_ptr<Node> life, bool isNode, std::string key, TimerCallback callback,
             float interval, unsigned times, float delay);
    Timer* find(const void* owner, std::string_view key) const;

    ActionRunner m_actions;
    std::vector<std::unique_ptr<Timer>> m_timers;
    float m_timeScale = 1;
    bool m_updating = false;
};

} // namespace zelt
