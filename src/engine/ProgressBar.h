#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace zelt {

/// Shows a part of a sprite's picture as a bar filling horizontally or vertically. Anchored at its centre; its
/// content size is the picture's.
class ProgressBar : public Node {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    explicit ProgressBar(SpritePtr sprite);
    /// Null for a null sprite, so that a missing picture gives no bar.
    static std::shared_ptr<ProgressBar> create(SpritePtr sprite);

    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    float percentage() const { return m_percentage; }
    void setDirection(Direction direction)
    {
        m_direction = direction;
        markRedraw();
    }
    Direction direction() const { return m_direction; }
    /// The picture shown; it may be swapped while shown, by `setSprite`. A change made to it in place shows once the
    /// bar is marked (`markRedraw`), as the picture is no child of the bar's.
    const SpritePtr& sprite() const { return m_sprite; }
    void setSprite(SpritePtr sprite);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    SpritePtr m_sprite;
    float m_percentage = 0;
    Direction m_direction = Direction::LeftToRight;
};

} // namespace zelt
