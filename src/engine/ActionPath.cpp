/*
 * Moves a node in hops or along a spline, or turns it by its x scale, as timed actions. Jumps and
 * splines record the node's position in onStart, and each update works out the whole state from
 * the progress instead of adding to the last one, so the frame length does not change the path.
 * Relative moves add up when repeated, because each start records the position anew.
 */
#include "engine/ActionPath.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelt {
namespace {

class Jump : public IntervalAction {
public:
    // At least one hop is made, even when 0 or less is asked for.
    Jump(float duration, Vec2 target, bool relative, float height, int jumps)
        : IntervalAction(duration), m_target(target), m_relative(relative), m_height(height),
          m_jumps(std::max(jumps, 1))
    {}

    void update(float t) override
    {
        // How far the current hop has come. With 2 jumps, t = 0.25 gives 0.5 and a lift of 4 * 0.5
        // * 0.5 = 1 height, the peak.
        const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
        const float lift = t >= 1 ? 0 : m_height * 4 * hop * (1 - hop);
        target()->setPosition(m_start + m_delta * t + Vec2{0, lift});
    }

protected:
    void onStart(Node& node) override
    {
        // Resets the elapsed time; without it a second start would finish on its first step.
        IntervalAction::onStart(node);
        m_start = node.position();
        m_delta = m_relative ? m_target : m_target - m_start;
    }

private:
    Vec2 m_target;
    bool m_relative;
    float m_height;
    int m_jumps;
    Vec2 m_start;
    Vec2 m_delta;
};

/// The point at `t` (0..1) of the segment from p1 to p2, bent by its neighbours p0 and p3.
Vec2 cardinal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The four weights add up to 1 and give p1 at t = 0 and p2 at t = 1. With tension 0 and t =
    // 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    const float s = (1 - tension) / 2;
    const float b1 = s * (-t3 + 2 * t2 - t);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

class Spline : public IntervalAction {
public:
    Spline(float duration, std::vector<Vec2> points, float tension, bool relative)
        : IntervalAction(duration), m_points(std::move(points)), m_tension(tension), m_relative(relative)
    {}

    void update(float t) override
    {
        if (m_points.empty())
            return;
        const size_t last = m_points.size() - 1;
        size_t segment = last;
        float local = 1;
        if (t < 1 && last > 0) {
            // Segments take equal time: with 4 points, t = 0.5 scales to 1.5, half way through
            // segment 1. Progress outside 0..1 is held at the ends of the curve.
            const float scaled = std::max(t, 0.0f) * static_cast<float>(last);
            segment = std::min(static_cast<size_t>(scaled), last - 1);
            local = scaled - static_cast<float>(segment);
        } else if (last > 0) {
            segment = last - 1;
        }
        auto at = [&](size_t i) { return m_points[std::min(i, last)]; };
        // Segment 0 has no point before it, so the first point stands in; 0 - 1 would wrap to a
        // huge index and be clamped to the last point. After the end the last point is repeated.
        const Vec2 p0 = at(segment == 0 ? 0 : segment - 1);
        const Vec2 p =
            last == 0 ? at(0) : cardinal(p0, at(segment), at(segment + 1), at(segment + 2), m_tension, local);
        target()->setPosition(m_relative ? m_origin + p : p);
    }

protected:
    void onStart(Node& node) override
    {
        IntervalAction::onStart(node);
        m_origin = node.position();
    }

private:
    std::vector<Vec2> m_points;
    float m_tension;
    bool m_relative;
    Vec2 m_origin;
};

class Turn : public IntervalAction {
public:
    Turn(float duration, float start, float delta, float scale)
        : IntervalAction(duration), m_start(start), m_delta(delta), m_scale(scale)
    {}

    void update(float t) override
    {
        // From 0 by 180 degrees the x scale goes from m_scale through 0 half way to -m_scale at
        // the end. The node's own x scale is not read.
        const float degrees = m_start + m_delta * t;
        target()->setScaleX(m_scale * std::cos(degrees * std::numbers::pi_v<float> / 180));
    }

private:
    float m_start;
    float m_delta;
    float m_scale;
};

} // namespace

IntervalActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    return std::make_unique<Jump>(duration, offset, true, height, jumps);
}

IntervalActionPtr jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return std::make_unique<Jump>(duration, position, false, height, jumps);
}

IntervalActionPtr splineTo(float duration, std::vector<Vec2> points, float tension)
{
    return std::make_unique<Spline>(duration, std::move(points), tension, false);
}

IntervalActionPtr splineBy(float duration, std::vector<Vec2> points, float tension)
{
    return std::make_unique<Spline>(duration, std::move(points), tension, true);
}

IntervalActionPtr turn(float duration, float startDegrees, float deltaDegrees, float scale)
{
    return std::make_unique<Turn>(duration, startDegrees, deltaDegrees, scale);
}

} // namespace zelt
