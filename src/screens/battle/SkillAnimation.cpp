/*
 * Builds the moving pictures of a skill: a framed animation, a picture stretched between two
 * points, and a picture flying from one point to another. The line and the bullet are layers that
 * own their picture as a child, run an update while they are on stage and remove themselves when
 * done. Callers hand them to a parent and need not keep them; a bullet's play time tells them when
 * to land the hit.
 */
#include "screens/battle/SkillAnimation.h"

#include "model/Skill.h"
#include "ui/Kit.h"

#include <cmath>

namespace zelt {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr const char* UPDATE = "update";

// Angles are counter-clockwise radians and the rotation is clockwise degrees, hence the minus. A
// picture pointing up (1.5708) sent along the x axis gets -(0 - 1.5708) * 57.3 = 90.
float turnTowards(Vec2 direction, float ownAngle)
{
    return -(std::atan2(direction.y, direction.x) - ownAngle) * DEGREES_PER_RADIAN;
}

} // namespace

std::shared_ptr<SkillAnimation> SkillAnimation::createWith(const FrameList& frames, float scale, float secondsPerFrame,
                                                           bool loop, bool keepWhenDone, float startDelay)
{
    if (frames.empty() || !frames.front())
        return nullptr;
    auto animation = std::make_shared<SkillAnimation>();
    animation->setUp(frames, scale, secondsPerFrame, loop, keepWhenDone, startDelay);
    return animation;
}

std::shared_ptr<SkillLine> SkillLine::createWith(const Vec2& start, const Vec2& end, NodePtr image, float duration,
                                                 float ownAngle)
{
    auto line = std::make_shared<SkillLine>();
    line->m_duration = duration;
    // Without a picture the line is still valid and merely waits out its duration.
    if (!image)
        return line;
    const Vec2 span = end - start;
    const float length = span.length();
    image->setPosition((start + end) * 0.5f);
    // Measured before the turn, so that width and height are the picture's own. The longer side is
    // stretched: 20 by 100 over a span of 300 gets a vertical scale of 3.
    const Rect box = image->boundingBox();
    if (box.size.width > box.size.height) {
        if (box.size.width > 0)
            image->setScaleX(length / box.size.width);
    } else if (box.size.height > 0) {
        image->setScaleY(length / box.size.height);
    }
    image->setRotation(turnTowards(span, ownAngle));
    line->m_image = image;
    line->addChild(std::move(image));
    return line;
}

void SkillLine::update(float dt)
{
    m_elapsed += dt;
    if (m_elapsed < m_duration)
        return;
    unschedule(UPDATE);
    // Must stay last, as the parent may hold the only owner of this object.
    removeFromParent(true);
}

void SkillLine::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void SkillLine::onExit()
{
    unschedule(UPDATE);
    Layer::onExit();
}

std::shared_ptr<SkillBullet> SkillBullet::createWith(const Vec2& start, const Vec2& target, float speed, NodePtr image,
                                                     float ownAngle, int skillId)
{
    auto bullet = std::make_shared<SkillBullet>();
    const Vec2 span = target - start;
    const float distance = span.length();
    // A zero distance has no direction, and dividing by it must be avoided.
    const Vec2 direction = distance > 0 ? span * (1 / distance) : Vec2{};
    bullet->m_velocity = direction * speed;
    float scale = 0, offsetX = 0, stopShort = 0;
    Skill::GetEffectParam(skillId, scale, offsetX, stopShort);
    // For example, 500 points at speed 800 with a stop 100 short take (500 - 100) / 800 = 0.5 s.
    const float stopDistance = kit::windowSize().height * stopShort;
    bullet->m_stopPoint = target - direction * stopDistance;
    // Without speed or without a way to go the bullet is there at once.
    bullet->m_playTime = speed > 0 && distance > 0 ? (distance - stopDistance) / speed : 0;
    if (image) {
        image->setPosition(start);
        image->setRotation(turnTowards(bullet->m_stopPoint - start, ownAngle));
        bullet->m_image = image;
        bullet->addChild(std::move(image));
    }
    return bullet;
}

void SkillBullet::update(float dt)
{
    const auto image = m_image.lock();
    const Vec2 velocity = m_velocity;
    const bool arrived = [&] {
        if (!image || m_playTime <= 0)
            return true;
        // The step is tested before it is taken. A positive product of velocity and overshoot
        // means that it would pass the stop point, so the picture vanishes where it is instead of
        // jumping beyond.
        const Vec2 next = image->position() + velocity * dt;
        const Vec2 beyond = next - m_stopPoint;
        if (velocity.x * beyond.x + velocity.y * beyond.y > 0)
            return true;
        image->setPosition(next);
        return false;
    }();
    if (!arrived)
        return;
    unschedule(UPDATE);
    removeFromParent(true);
}

void SkillBullet::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void SkillBullet::onExit()
{
    unschedule(UPDATE);
    Layer::onExit();
}

} // namespace zelt
