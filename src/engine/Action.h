#pragma once

#include <memory>

namespace zelt {

class Node;

/// Something a node does over time. A node owns the actions it runs; composites own their parts.
class Action {
public:
    virtual ~Action() = default;

    /// Begins again from the start on `target`.
    void start(Node& target);
    /// Advances by `dt` seconds and returns what is left of `dt` once the action has finished (0 while it runs),
    /// so that a sequence hands the rest of a frame to the next step.
    virtual float step(float dt) = 0;
    /// Ends the action where it stands.
    void stop() { m_done = true; }
    bool isDone() const { return m_done; }
    /// Whether what the action does now never ends by itself, as a pulse or a bob repeated for ever.
    virtual bool endless() const { return false; }

    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    virtual void onStart(Node& target);
    void finish() { m_done = true; }

private:
    Node* m_target = nullptr;
    int m_tag = -1;
    bool m_done = false;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that spreads `update(0..1)` over a duration. A duration of 0 or less finishes on the first step.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : m_duration(duration) {}

    float duration() const { return m_duration; }
    float step(float dt) override;
    /// Shows the state at `progress`, 0 at the start and 1 at the end (eases may go past either).
    virtual void update(float progress) = 0;

protected:
    void onStart(Node& target) override;

private:
    float m_duration;
    float m_elapsed = 0;
};

using IntervalActionPtr = std::unique_ptr<IntervalAction>;

} // namespace zelt
