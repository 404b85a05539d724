/*
 * Shows part of a sprite's picture by cutting the source and destination rectangles by the same
 * fraction, so the picture is uncovered, not squeezed. The setters store state and mark a redraw.
 * `draw` then reads the sprite's texture, rectangle, colour and opacity afresh.
 */
#include "engine/ProgressBar.h"

#include "engine/Renderer.h"

#include <algorithm>

namespace zelt {

ProgressBar::ProgressBar(SpritePtr sprite)
{
    setAnchorPoint({0.5f, 0.5f});
    setSprite(std::move(sprite));
}

std::shared_ptr<ProgressBar> ProgressBar::create(SpritePtr sprite)
{
    if (!sprite)
        return nullptr;
    return std::make_shared<ProgressBar>(std::move(sprite));
}

void ProgressBar::setPercentage(float percentage)
{
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    // Compared after clamping, so going from 100 to 130 causes no redraw.
    if (clamped == m_percentage)
        return;
    m_percentage = clamped;
    markRedraw();
}

void ProgressBar::setSprite(SpritePtr sprite)
{
    m_sprite = std::move(sprite);
    markRedraw();
    // A null sprite leaves the former content size in place, and `draw` then shows nothing.
    if (m_sprite)
        setContentSize(m_sprite->contentSize());
}

void ProgressBar::draw(Renderer& renderer, const Transform& world)
{
    if (!m_sprite || !m_sprite->texture() || m_percentage <= 0)
        return;
    const float part = m_percentage / 100;
    const Rect source = m_sprite->textureRect();
    const Size size = contentSize();
    Rect from = source;
    Rect local{{0, 0}, size};
    switch (m_direction) {
    case Direction::LeftToRight:
        from.size.width *= part;
        local.size.width *= part;
        break;
    case Direction::RightToLeft:
        // At 25 percent of a picture 200 wide, the source skips 150 and takes the last 50.
        from.origin.x += source.size.width * (1 - part);
        from.size.width *= part;
        local.origin.x = size.width * (1 - part);
        local.size.width *= part;
        break;
    case Direction::BottomToTop: // the picture's rows run downwards
        from.origin.y += source.size.height * (1 - part);
        from.size.height *= part;
        // The local origin stays at 0, the bottom edge, as local y runs upwards.
        local.size.height *= part;
        break;
    case Direction::TopToBottom:
        from.size.height *= part;
        local.origin.y = size.height * (1 - part);
        local.size.height *= part;
        break;
    }
    const Color4B own = drawColor();
    const Color3B tint = m_sprite->color();
    renderer.drawQuad(*m_sprite->texture(), from, local, world,
                      {modulate(own.r, tint.r), modulate(own.g, tint.g), modulate(own.b, tint.b),
                       modulate(own.a, m_sprite->opacity())});
}

} // namespace zelt
