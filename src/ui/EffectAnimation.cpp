/*
 * Plays a list of frames on a child sprite and ends the layer by its own clock. The sprite's
 * actions show the frames, while update() adds up the time and decides when to hide or remove the
 * layer, so the two must agree on the start delay and the frame time. Create it, then call
 * playAnimation(); the clock runs only while the layer is on a scene.
 */
#include "ui/EffectAnimation.h"

#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "ui/LoadPvrCczImage.h"

#include <fmt/format.h>

namespace zelt {

namespace {

/// A looping animation is repeated this many times, which is more than any screen stays open.
constexpr unsigned LOOP_PASSES = 1000;
constexpr const char* UPDATE = "update";

} // namespace

FrameList EffectAnimation::getAnimationFramesArray(std::string_view sheet, int count)
{
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    sheets.loadPng(sheet, true);
    FrameList frames;
    for (int index = 0; index < count; ++index) {
        // Frames are numbered from 0: sheet "fire" with a count of 3 asks for fire0.png, fire1.png
        // and fire2.png. If fire1.png is missing, the list is just fire0.png.
        SpriteFramePtr frame = sheets.getSpriteFrameByName(fmt::format("{}{}.png", sheet, index));
        if (!frame)
            break;
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::shared_ptr<EffectAnimation> EffectAnimation::createWith(std::string_view sheet, int count, float scale,
                                                             float secondsPerFrame, bool loop, bool keepWhenDone,
                                                             float startDelay)
{
    return createWith(getAnimationFramesArray(sheet, count), scale, secondsPerFrame, loop, keepWhenDone, startDelay);
}

std::shared_ptr<EffectAnimation> EffectAnimation::createWith(const FrameList& frames, float scale,
                                                             float secondsPerFrame, bool loop, bool keepWhenDone,
                                                             float startDelay)
{
    // A sheet without its first frame arrives here as an empty list, so both ways of creating give
    // null for it.
    if (frames.empty() || !frames.front())
        return nullptr;
    auto animation = std::make_shared<EffectAnimation>();
    animation->setUp(frames, scale, secondsPerFrame, loop, keepWhenDone, startDelay);
    return animation;
}

void EffectAnimation::setUp(const FrameList& frames, float scale, float secondsPerFrame, bool loop, bool keepWhenDone,
                            float startDelay)
{
    auto sprite = Sprite::createWithFrame(frames.front());
    sprite->setScale(scale);
    m_sprite = sprite;
    addChild(sprite);
    const Size frameSize = frames.front()->rect.size;
    setContentSize({frameSize.width * scale, frameSize.height * scale});
    setAnchorPoint({0, 0});
    auto animation = std::make_shared<Animation>();
    animation->frames = frames;
    animation->delayPerFrame = secondsPerFrame;
    m_animation = std::move(animation);
    m_startDelay = startDelay;
    // Eight frames of 0.1 seconds after a delay of 0.5 end at 1.3 seconds; getPlayTime() takes the
    // delay off again and gives 0.8.
    m_endTime = static_cast<float>(frames.size()) * secondsPerFrame + startDelay;
    m_loop = loop;
    m_keepWhenDone = keepWhenDone;
    m_stopRequested = false;
}

void EffectAnimation::playAnimation()
{
    m_elapsed = 0;
    const auto sprite = m_sprite.lock();
    if (!sprite)
        return;
    // Without this, a second call would run two sequences on the same sprite.
    sprite->stopAllActions();
    if (m_loop)
        sprite->runAction(sequence(delay(m_startDelay), repeat(animate(m_animation), LOOP_PASSES)));
    else
        sprite->runAction(sequence(delay(m_startDelay), animate(m_animation)));
}

void EffectAnimation::update(float dt)
{
    m_elapsed += dt;
    // The time is not reset between passes, so a stop asked for during the first pass waits for
    // its end, and one asked for later works at the next update.
    if (m_elapsed < m_endTime)
        return;
    if (!m_loop) {
        unschedule(UPDATE);
        if (m_keepWhenDone) {
            // A kept animation stays a child of its parent, hidden and no longer updated; its
            // owner has to remove it.
            stopAllActions();
            setVisible(false);
        } else {
            removeFromParent(true);
        }
    } else if (m_stopRequested) {
        unschedule(UPDATE);
        if (const auto sprite = m_sprite.lock())
            sprite->stopAllActions();
        stopAllActions();
        log::debug("animation removed after its stop");
        removeFromParent(true);
    }
}

void EffectAnimation::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void EffectAnimation::onExit()
{
    stopAllActions();
    unschedule(UPDATE);
    Layer::onExit();
}

} // namespace zelt
