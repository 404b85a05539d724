#pragma once

#include "engine/Layer.h"
#include "ui/EffectAnimation.h"

#include <memory>
#include <vector>

namespace zelt {

/// A skill's frames, played once or in a loop after a start delay; the battle's own kind of effect animation.
class SkillAnimation : public EffectAnimation {
public:
    /// Null for an empty frame list (a missing sheet): there is nothing to show.
    static std::shared_ptr<SkillAnimation> createWith(const FrameList& frames, float scale, float secondsPerFrame,
                                                      bool loop, bool keepWhenDone, float startDelay);
};

/// Stretches and turns one picture so that it spans two points (a beam, a slash) for a while.
class SkillLine : public Layer {
public:
    /// `ownAngle`: where the unturned picture points, in radians counter-clockwise from the x axis.
    static std::shared_ptr<SkillLine> createWith(const Vec2& start, const Vec2& end, NodePtr image, float duration,
                                                 float ownAngle);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    std::weak_ptr<Node> m_image;
    float m_duration = 0;
    float m_elapsed = 0;
};

/// Flies one picture in a straight line toward a target at a fixed speed, and vanishes when it gets there.
class SkillBullet : public Layer {
public:
    /// `speed` in points per second; the skill's third effect parameter says how far short of the target it stops,
    /// as a fraction of the window height.
    static std::shared_ptr<SkillBullet> createWith(const Vec2& start, const Vec2& target, float speed, NodePtr image,
                                                   float ownAngle, int skillId);

    /// The flight time; 0 when there is no flight (no speed, or no way to go).
    float getPlayTime() const { return m_playTime; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    Vec2 m_velocity;
    Vec2 m_stopPoint;
    std::weak_ptr<Node> m_image;
    float m_playTime = 0;
};

} // namespace zelt
