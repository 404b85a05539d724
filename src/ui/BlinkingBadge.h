#pragma once

#include "engine/Sprite.h"

#include <memory>
#include <string_view>

namespace zelt {

/// A small mark that fades out and in for ever while it is shown: new mail, a reward to claim.
class BlinkingBadge : public Sprite {
public:
    /// Seconds of one fade.
    static constexpr float FADE = 0.6f;

    /// Null without the picture.
    static std::shared_ptr<BlinkingBadge> create(std::string_view picture);

    /// Shows and blinks, or hides and stops.
    void setShown(bool shown);
    bool isShown() const { return isVisible(); }
};

} // namespace zelt
