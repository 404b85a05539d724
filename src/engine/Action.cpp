/*
 * Starts actions on a node and turns frame time into progress for those with a duration.
 */
#include "engine/Action.h"

namespace zelt {

void Action::start(Node& target)
{
    m_target = &target;
    m_done = false;
    onStart(target);
}

void Action::onStart(Node&) {}

void IntervalAction::onStart(Node&)
{
    m_elapsed = 0;
}

float IntervalAction::step(float dt)
{
    if (isDone())
        return dt;
    if (m_duration <= 0) {
        update(1);
        finish();
        return dt;
    }
    m_elapsed += dt;
    // The last update gets exactly 1 and the surplus is returned: 0.9 s elapsed plus a 0.3 s frame
    // on a 1 s action returns 0.2.
    if (m_elapsed >= m_duration) {
        update(1);
        finish();
        return m_elapsed - m_duration;
    }
    update(m_elapsed / m_duration);
    return 0;
}

} // namespace zelt
