#pragma once

#include "engine/Animation.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zelt {

using FrameList = std::vector<SpriteFramePtr>;

/// A frame animation that screens drop onto a layer: it plays numbered frames after a start delay, once or in a
/// loop, then takes itself away (or only hides, when asked to stay). A looping one ends once asked to stop. The
/// position the caller gives it is the centre of the frames.
class EffectAnimation : public Layer {
public:
    /// The frames "NAME0.png", "NAME1.png", ... of the sheet NAME, up to `count`, ending at the first one missing.
    /// The sheet is loaded for the current scene only.
    static FrameList getAnimationFramesArray(std::string_view sheet, int count);

    /// Null when the sheet has no first frame.
    static std::shared_ptr<EffectAnimation> createWith(std::string_view sheet, int count, float scale,
                                                       float secondsPerFrame, bool loop, bool keepWhenDone,
                                                       float startDelay);
    /// Null for an empty list.
    static std::shared_ptr<EffectAnimation> createWith(const FrameList& frames, float scale, float secondsPerFrame,
                                                       bool loop, bool keepWhenDone, float startDelay);

    /// Starts the frames; called once, right after creation.
    void playAnimation();
    /// Ends a looping animation at the first frame after its first pass.
    void stopAnimation() { m_stopRequested = true; }
    /// One pass of the frames, without the start delay.
    float getPlayTime() const { return m_endTime - m_startDelay; }
    bool isLooping() const { return m_loop; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

protected:
    /// Fills a new animation from a non-empty list.
    void setUp(const FrameList& frames, float scale, float secondsPerFrame, bool loop, bool keepWhenDone,
               float startDelay);

private:
    float m_startDelay = 0;
    float m_endTime = 0;
    float m_elapsed = 0;
    std::weak_ptr<Sprite> m_sprite;
    std::shared_ptr<const Animation> m_animation;
    bool m_loop = false;
    bool m_keepWhenDone = false;
    bool m_stopRequested = false;
};

} // namespace zelt
