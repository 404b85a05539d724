#pragma once

#include "engine/Layer.h"
#include "engine/ProgressBar.h"

#include <memory>
#include <string_view>

namespace zelt {

/// Whether a timed bar grows or shrinks toward its target.
enum ProgressIdenType : int { PROGRESS_GROW = 0, PROGRESS_SHRINK = 1 };

/// A horizontal bar that jumps to a percentage or runs to it, first running through the whole bar a number of
/// times (a level-up fills it once per level gained).
class ProgressView : public Layer {
public:
    /// Of the window width, in percentage points per second.
    static constexpr float SPEED = 0.3f;

    static std::shared_ptr<ProgressView> createProgress(std::string_view image);

    /// Stretches the bar, not this window-sized layer, to `width` points, so that its left end stays where the
    /// layer is placed (the layer itself scales about the window's centre).
    void stretchTo(float width);
    void setProgressValue(float target, int wraps, ProgressIdenType direction, bool animate);
    void update(float dt) override;

    ProgressBar* bar() const { return m_bar.get(); }
    bool isAnimating() const { return m_animating; }

private:
    std::shared_ptr<ProgressBar> m_bar;
    float m_target = 100;
    int m_wraps = 0;
    ProgressIdenType m_direction = PROGRESS_GROW;
    bool m_animating = false;
};

} // namespace zelt
