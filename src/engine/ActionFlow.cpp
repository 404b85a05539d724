/*
 * Combines actions into larger ones that run in order, together or repeatedly. A composite starts
 * its children on its own target and passes frame time down through step; what a child returns as
 * left over decides how much time goes on within the same frame. After stepping a child a
 * composite checks its own done mark, because the child may have stopped it. The builders drop
 * null children, or return null when their only child is null.
 */
#include "engine/ActionFlow.h"

#include "engine/Node.h"

#include <algorithm>

namespace zelt {
namespace {

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    float step(float dt) override
    {
        while (m_index < m_steps.size()) {
            Action& current = *m_steps[m_index];
            dt = current.step(dt);
            if (isDone())
                return 0; // stopped from within
            if (!current.isDone())
                return 0;
            // The next step starts only when its turn comes, so it reads the node as the previous
            // one left it. A 0.5 s frame that completes a 0.3 s step gives the next one 0.2 s.
            if (++m_index < m_steps.size())
                m_steps[m_index]->start(*target());
        }
        finish();
        return dt;
    }

    /// A sequence that has come to a step repeating for ever stays there.
    bool endless() const override { return m_index < m_steps.size() && m_steps[m_index]->endless(); }

protected:
    void onStart(Node& node) override
    {
        m_index = 0;
        if (!m_steps.empty())
            m_steps.front()->start(node);
    }

private:
    std::vector<ActionPtr> m_steps;
    size_t m_index = 0;
};

class Parallel : public Action {
public:
    explicit Parallel(std::vector<ActionPtr> parts) : m_parts(std::move(parts)) {}

    float step(float dt) override
    {
        bool allDone = true;
        float left = dt;
        for (const ActionPtr& part : m_parts) {
            if (part->isDone())
                continue;
            const float partLeft = part->step(dt);
            if (isDone())
                return 0;
            // The part that ended last has the least time left: 0.4 and 0.1 left over give 0.1.
            // Parts done in earlier frames were skipped above and do not count.
            if (part->isDone())
                left = std::min(left, partLeft);
            else
                allDone = false;
        }
        if (!allDone)
            return 0;
        finish();
        return left;
    }

    /// Once every part that will end has ended.
    bool endless() const override
    {
        // The first test is needed because the second also holds when there are no parts or all
        // are done.
        return std::any_of(m_parts.begin(), m_parts.end(), [](const ActionPtr& part) { return !part->isDone(); }) &&
               std::all_of(m_parts.begin(), m_parts.end(),
                           [](const ActionPtr& part) { return part->isDone() || part->endless(); });
    }

protected:
    void onStart(Node& node) override
    {
        for (const ActionPtr& part : m_parts)
            part->start(node);
    }

private:
    std::vector<ActionPtr> m_parts;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr action, unsigned times) : m_action(std::move(action)), m_times(times) {}

    float step(float dt) override
    {
        for (;;) {
            const float left = m_action->step(dt);
            if (isDone())
                return 0;
            if (!m_action->isDone())
                return 0;
            // Forever is tested first, so the count is not touched then. With a finite count, an
            // action that takes no time does all its runs in one step.
            if (m_times != Node::forever && ++m_count >= m_times) {
                finish();
                return left;
            }
            m_action->start(*target());
            // An action that takes no time repeats once a frame when it repeats for ever.
            if (m_times == Node::forever && left >= dt)
                return 0;
            dt = left;
        }
    }

    bool endless() const override { return m_times == Node::forever && !isDone(); }

protected:
    void onStart(Node& node) override
    {
        m_count = 0;
        m_action->start(node);
    }

private:
    ActionPtr m_action;
    unsigned m_times;
    unsigned m_count = 0;
};

class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps)
{
    // A null step is left out, so a caller may pass one where it has nothing to run.
    std::erase(steps, nullptr);
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr parallel(std::vector<ActionPtr> parts)
{
    std::erase(parts, nullptr);
    return std::make_unique<Parallel>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, unsigned times)
{
    if (!action)
        return nullptr;
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr repeatForever(ActionPtr action)
{
    return repeat(std::move(action), Node::forever);
}

IntervalActionPtr delay(float seconds)
{
    return std::make_unique<Delay>(seconds);
}

} // namespace zelt
