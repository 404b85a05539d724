/*
 * Plays a list of frames on a sprite as an interval action. onStart remembers the sprite and its
 * picture, and update turns progress into a frame index, setting a frame only when the sprite does
 * not show it yet.
 */
#include "engine/Animation.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

class Animate : public IntervalAction {
public:
    // The base is initialised before the member, so the duration is read before the pointer is
    // moved away.
    explicit Animate(std::shared_ptr<const Animation> animation)
        : IntervalAction(animation->duration()), m_animation(std::move(animation))
    {}

    void update(float progress) override
    {
        Sprite* sprite = m_sprite;
        const auto& frames = m_animation->frames;
        if (!sprite || frames.empty())
            return;
        if (progress >= 1 && m_animation->restoreOriginalFrame) {
            sprite->setSpriteFrame(m_original);
            return;
        }
        // With 4 frames and 2 loops the total is 8: progress 0.6 gives 4.8, so step 4, which is
        // frame 0 again. Progress 1 would give 8 and is cut to 7, the last frame.
        const size_t total = frames.size() * std::max(m_animation->loops, 1u);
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
        m_sprite = dynamic_cast<Sprite*>(&node);
        // Must be taken before update(0) below puts the first frame on the sprite.
        if (m_sprite)
            m_original = m_sprite->spriteFrame();
        update(0);
    }

private:
    std::shared_ptr<const Animation> m_animation;
    /// The target, when it is a sprite.
    Sprite* m_sprite = nullptr;
    SpriteFramePtr m_original;
};

} // namespace

IntervalActionPtr animate(Animation animation)
{
    return animate(std::make_shared<const Animation>(std::move(animation)));
}

IntervalActionPtr animate(std::shared_ptr<const Animation> animation)
{
    if (!animation)
        return nullptr;
    return std::make_unique<Animate>(std::move(animation));
}

} // namespace zelt
