#pragma once

#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zelt {

/// A picture that is its own button: every touch that begins on it while it is visible fires it once, on release,
/// wherever the finger ends.
class TouchButtonEx : public Sprite, public TouchReceiver {
public:
    using Callback = std::function<void(TouchButtonEx& sender)>;

    /// Null when the picture cannot be had.
    static std::shared_ptr<TouchButtonEx> create(std::string_view file, Callback callback);

    /// The content box about the anchor point.
    Rect getRect() const;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Callback m_callback;
};

} // namespace zelt
