/*
 * Wraps functions as actions that run once, on the first step after a start, and return the whole
 * frame time, so that a sequence goes on to its next step in the same frame. Starting one again,
 * as a repeat does, makes it act again.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace zelt {
namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> act) : m_act(std::move(act)) {}

    float step(float dt) override
    {
        if (!isDone()) {
            // Done is set before the call, so a step made from within the function does not call
            // it again.
            finish();
            m_act(*target());
        }
        return dt;
    }

private:
    std::function<void(Node&)> m_act;
};

} // namespace

ActionPtr call(std::function<void()> function)
{
    return std::make_unique<Instant>([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

ActionPtr callWithNode(std::function<void(Node&)> function)
{
    return std::make_unique<Instant>([function = std::move(function)](Node& node) {
        if (function)
            function(node);
    });
}

ActionPtr place(Vec2 position)
{
    return std::make_unique<Instant>([position](Node& node) { node.setPosition(position); });
}

ActionPtr show()
{
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide()
{
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf(bool cleanup)
{
    return std::make_unique<Instant>([cleanup](Node& node) { node.removeFromParent(cleanup); });
}

} // namespace zelt
