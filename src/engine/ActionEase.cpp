/*
 * Wraps a timed action in another of the same duration that bends its progress. The wrapper keeps
 * the time; the inner action is started so that it has its target, and after that is only shown
 * states through update, never stepped. A null action gives null.
 */
#include "engine/ActionEase.h"

#include <cmath>
#include <numbers>

namespace zelt {
namespace {

/// Runs `inner` over the same time with its progress bent by a curve.
class Eased : public IntervalAction {
public:
    using Curve = float (*)(float progress, float parameter);

    Eased(IntervalActionPtr inner, Curve curve, float parameter)
        : IntervalAction(inner->duration()), m_inner(std::move(inner)), m_curve(curve), m_parameter(parameter)
    {}

    void update(float progress) override { m_inner->update(m_curve(progress, m_parameter)); }

protected:
    void onStart(Node& node) override
    {
        IntervalAction::onStart(node);
        m_inner->start(node);
    }

private:
    IntervalActionPtr m_inner;
    Curve m_curve;
    float m_parameter;
};

float inCurve(float t, float rate)
{
    return std::pow(t, rate);
}

float elasticOutCurve(float t, float period)
{
    // The ends are returned exactly, as the formula at 1 with period 0.3 gives about 1.0005. At
    // 0.15 it gives 1 + 2^-1.5, about 1.35, which is the overshoot.
    if (t <= 0 || t >= 1)
        return t;
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period) + 1;
}

} // namespace

IntervalActionPtr easeIn(IntervalActionPtr action, float rate)
{
    if (!action)
        return nullptr;
    return std::make_unique<Eased>(std::move(action), inCurve, rate);
}

IntervalActionPtr elasticOut(IntervalActionPtr action, float period)
{
    if (!action)
        return nullptr;
    return std::make_unique<Eased>(std::move(action), elasticOutCurve, period);
}

} // namespace zelt
