/*
 * Builds interval actions that carry one node property along a straight line. A factory such as
 * moveBy picks a property struct and a mode, and the Tween template does the rest: onStart fixes
 * both end values, then update writes the blend of them for the progress it is handed. The
 * property structs hold no state and only tell Tween how to read, write and offset a value. As the
 * ends are taken at the start and not at construction, onStart must run before the first update.
 */
#include "engine/ActionTween.h"

#include "engine/Node.h"
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zelt {
namespace {

// Channels are floats so that fractions survive until the value is written to the node.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

float lerp(float a, float b, float t)
{
    // Progress is not clamped here, so a value past 1 overshoots: from 10 to 20 at 1.5 gives 25.
    return a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t)
{
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
Rgb lerp(Rgb a, Rgb b, float t)
{
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}

uint8_t channel(float value)
{
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Each property says how to read it, write it, and what "by" means for it.
struct PositionProperty {
    using Value = Vec2;
    static Value get(const Node& node) { return node.position(); }
    static void set(Node& node, Value value) { node.setPosition(value); }
    static Value by(Value from, Value amount) { return from + amount; }
};

struct ScaleProperty {
    using Value = Vec2;
    static Value get(const Node& node) { return {node.scaleX(), node.scaleY()}; }
    static void set(Node& node, Value value) { node.setScale(value.x, value.y); }
    // The factor works on each axis by itself: {2, 1} by {1.5, 1.5} ends at {3, 1.5}.
    static Value by(Value from, Value factor) { return {from.x * factor.x, from.y * factor.y}; }
};

struct RotationProperty {
    using Value = float;
    static Value get(const Node& node) { return node.rotation(); }
    static void set(Node& node, Value value) { node.setRotation(value); }
    static Value by(Value from, Value amount) { return from + amount; }
};

struct OpacityProperty {
    using Value = float;
    static Value get(const Node& node) { return node.opacity(); }
    static void set(Node& node, Value value) { node.setOpacity(channel(value)); }
    static Value by(Value from, Value amount) { return from + amount; }
};

struct ColorProperty {
    using Value = Rgb;
    static Value get(const Node& node)
    {
        const Color3B c = node.color();
        return {float(c.r), float(c.g), float(c.b)};
    }
    static void set(Node& node, Value value) { node.setColor({channel(value.r), channel(value.g), channel(value.b)}); }
    static Value by(Value from, Value amount) { return {from.r + amount.r, from.g + amount.g, from.b + amount.b}; }
};

struct ProgressProperty {
    using Value = float;
    static Value get(const Node& node)
    {
        // A node that is not a bar reads as 0 and ignores writes, so the action still runs its
        // time on it without effect.
        const auto* bar = dynamic_cast<const ProgressBar*>(&node);
        return bar ? bar->percentage() : 0;
    }
    static void set(Node& node, Value value)
    {
        if (auto* bar = dynamic_cast<ProgressBar*>(&node))
            bar->setPercentage(value);
    }
    static Value by(Value from, Value amount) { return from + amount; }
};

enum class Mode { To, By };

template <class Property>
class Tween : public IntervalAction {
public:
    using Value = typename Property::Value;

    // An empty `from` means that the start value is read from the node when the action starts.
    Tween(float duration, Value amount, Mode mode, std::optional<Value> from = {})
        : IntervalAction(duration), m_amount(amount), m_mode(mode), m_fixedFrom(from)
    {}

    // Blends the two stored ends and never reads the node's present value, so rounding does not
    // build up over the frames. Changes made to the same property by others meanwhile are
    // overwritten.
    void update(float progress) override { Property::set(*target(), lerp(m_from, m_to, progress)); }

protected:
    void onStart(Node& node) override
    {
        IntervalAction::onStart(node);
        // Read again at each start, so a "by" action that is run twice goes on from where the node
        // stands: an offset of 10 from 5 ends at 15, and the next run at 25.
        m_from = m_fixedFrom ? *m_fixedFrom : Property::get(node);
        // Needs m_from, so it must come second.
        m_to = m_mode == Mode::To ? m_amount : Property::by(m_from, m_amount);
    }

private:
    // The end value in To mode, the change in By mode.
    Value m_amount;
    Mode m_mode;
    std::optional<Value> m_fixedFrom;
    Value m_from{};
    Value m_to{};
};

template <class Property>
IntervalActionPtr tween(float duration, typename Property::Value amount, Mode mode)
{
    return std::make_unique<Tween<Property>>(duration, amount, mode);
}

Rgb rgb(Color3B c)
{
    return {float(c.r), float(c.g), float(c.b)};
}

} // namespace

IntervalActionPtr moveTo(float duration, Vec2 position)
{
    return tween<PositionProperty>(duration, position, Mode::To);
}
IntervalActionPtr moveBy(float duration, Vec2 offset)
{
    return tween<PositionProperty>(duration, offset, Mode::By);
}
IntervalActionPtr scaleTo(float duration, float scale)
{
    return tween<ScaleProperty>(duration, {scale, scale}, Mode::To);
}
IntervalActionPtr scaleTo(float duration, float scaleX, float scaleY)
{
    return tween<ScaleProperty>(duration, {scaleX, scaleY}, Mode::To);
}
IntervalActionPtr scaleBy(float duration, float factor)
{
    return tween<ScaleProperty>(duration, {factor, factor}, Mode::By);
}
IntervalActionPtr rotateTo(float duration, float degrees)
{
    // Blends the plain numbers and does not look for the shorter way round: from 350 to 10 the
    // node turns back through 180.
    return tween<RotationProperty>(duration, degrees, Mode::To);
}
IntervalActionPtr rotateBy(float duration, float degrees)
{
    return tween<RotationProperty>(duration, degrees, Mode::By);
}
IntervalActionPtr fadeTo(float duration, uint8_t opacity)
{
    return tween<OpacityProperty>(duration, opacity, Mode::To);
}
IntervalActionPtr fadeIn(float duration)
{
    // Starts from the opacity the node has, so a node already at 255 shows no change.
    return fadeTo(duration, 255);
}
IntervalActionPtr fadeOut(float duration)
{
    return fadeTo(duration, 0);
}
IntervalActionPtr tintTo(float duration, Color3B color)
{
    return tween<ColorProperty>(duration, rgb(color), Mode::To);
}
IntervalActionPtr progressTo(float duration, float percentage)
{
    return tween<ProgressProperty>(duration, percentage, Mode::To);
}
IntervalActionPtr progressFromTo(float duration, float from, float to)
{
    // Built directly, as the tween helper has no parameter for a fixed start value.
    return std::make_unique<Tween<ProgressProperty>>(duration, to, Mode::To, from);
}

} // namespace zelt
