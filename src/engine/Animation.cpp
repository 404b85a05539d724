#include "engine/Animation.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

class Animate : public IntervalAction {
public:
    explicit Animate(Animation animation) : IntervalAction(animation.duration()), m_animation(std::move(animation)) {}

    void update(float progress) override
    {
        auto* sprite = dynamic_cast<Sprite*>(target());
        const auto& frames = m_animation.frames;
        if (!sprite || frames.empty())
            return;
        if (progress >= 1 && m_animation.restoreOriginalFrame) {
            sprite->setSpriteFrame(m_original);
            return;
        }
        const size_t total = frames.size() * std::max(m_animation.loops, 1u);
        // A little slack, so that rounding of the elapsed time does not show a frame late.
        const auto shown =
            std::min(static_cast<size_t>(std::max(progress, 0.0f) * static_cast<float>(total) + 1e-4f), total - 1);
        const SpriteFramePtr& frame = frames[shown % frames.size()];
        if (frame && frame != sprite->spriteFrame())
            sprite->setSpriteFrame(frame);
    }

protected:
    void onStart(Node& node) override
    {
        IntervalAction::onStart(node);
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            m_original = sprite->spriteFrame();
        update(0);
    }

private:
    Animation m_animation;
    SpriteFramePtr m_original;
};

} // namespace

IntervalActionPtr animate(Animation animation)
{
    return std::make_unique<Animate>(std::move(animation));
}

} // namespace zelt
