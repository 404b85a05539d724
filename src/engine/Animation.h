#pragma once

#include "engine/Action.h"
#include "engine/SpriteFrame.h"

#include <memory>
#include <vector>

namespace zelt {

/// Pictures shown one after another on a sprite.
struct Animation {
    std::vector<SpriteFramePtr> frames;
    float delayPerFrame = 0.1f;
    unsigned loops = 1;
    /// Puts back the picture the sprite had before, when the animation ends.
    bool restoreOriginalFrame = false;

    float duration() const { return delayPerFrame * static_cast<float>(frames.size() * loops); }
};

/// Plays `animation` on a sprite; other nodes are left alone.
IntervalActionPtr animate(Animation animation);
/// The same with an animation that many sprites share.
IntervalActionPtr animate(std::shared_ptr<const Animation> animation);

} // namespace zelt
