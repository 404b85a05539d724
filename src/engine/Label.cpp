/*
 * Lays out a text through the shared TextCache and draws it as up to two quads, the outline below
 * the fill. A change of text or style runs relayout, which fetches the set for that text, style
 * and scale and updates the content size at once. Textures wait until draw, which makes them when
 * the set has none for the renderer's current generation. draw also lays the text out again when
 * the pixel scale has changed.
 */
#include "engine/Label.h"

#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <cmath>

namespace zelt {
namespace {

float defaultScale = 1;

} // namespace

Label::Label()
{
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Label> Label::create(std::string text, std::string font, float size, Size box, TextAlign align,
                                     TextVAlign valign)
{
    auto label = std::make_shared<Label>();
    label->m_text = std::move(text);
    label->m_style.font = std::move(font);
    label->m_style.size = size;
    label->m_style.boxWidth = box.width;
    label->m_style.boxHeight = box.height;
    label->m_style.align = align;
    label->m_style.valign = valign;
    label->relayout(defaultScale);
    return label;
}

// Ignores a scale of 0 or less. Labels that already have a scale of their own keep it until draw
// finds another.
void Label::setDefaultPixelScale(float scale)
{
    if (scale > 0)
        defaultScale = scale;
}

void Label::relayout(float scale)
{
    m_scale = scale;
    m_set = TextCache::shared().text(m_text, m_style, scale);
    markRedraw();
    setContentSize({m_set->layout->width(), m_set->layout->height()});
}

// The setters hand in a changed copy of the style, so setting the same value again costs no
// layout. An m_scale of 0 means the label was never laid out.
void Label::restyle(const TextStyle& style)
{
    if (style == m_style)
        return;
    m_style = style;
    relayout(m_scale > 0 ? m_scale : defaultScale);
}

void Label::setString(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    relayout(m_scale > 0 ? m_scale : defaultScale);
}

void Label::setFontName(std::string font)
{
    TextStyle style = m_style;
    style.font = std::move(font);
    restyle(style);
}

void Label::setFontSize(float size)
{
    TextStyle style = m_style;
    style.size = size;
    restyle(style);
}

void Label::setDimensions(Size box)
{
    TextStyle style = m_style;
    style.boxWidth = std::max(0.0f, box.width);
    style.boxHeight = std::max(0.0f, box.height);
    restyle(style);
}

void Label::setHorizontalAlignment(TextAlign align)
{
    TextStyle style = m_style;
    style.align = align;
    restyle(style);
}

void Label::setVerticalAlignment(TextVAlign valign)
{
    TextStyle style = m_style;
    style.valign = valign;
    restyle(style);
}

void Label::enableOutline(Color3B color, float width)
{
    // The colour is not part of the style but is passed along when drawing, so a new one needs a
    // redraw and no new layout.
    if (color != m_outlineColor)
        markRedraw();
    m_outlineColor = color;
    TextStyle style = m_style;
    style.outline = std::max(0.0f, width);
    restyle(style);
}

void Label::disableOutline()
{
    TextStyle style = m_style;
    style.outline = 0;
    restyle(style);
}

void Label::draw(Renderer& renderer, const Transform& world)
{
    const float scale = renderer.pixelScale();
    // The tolerance ignores rounding noise: a move from 2 to 2.0005 keeps the layout, one from 2
    // to 1.5 replaces it.
    if (scale > 0 && std::abs(scale - m_scale) > 0.001f)
        relayout(scale);
    if (!m_set)
        return;
    SetText& set = *m_set;
    // Glyphs are rasterised once for every label of this text and style, and again only for another renderer.
    if (set.generation != renderer.generation()) {
        set.generation = renderer.generation();
        set.fill = Texture::fromSurface(set.layout->rasterise(false).release(), "label");
        set.outline = Texture::fromSurface(set.layout->rasterise(true).release(), "label outline");
        TextCache::shared().rastered(m_set);
    }
    const Rect local{{0, 0}, contentSize()};
    const Color4B color = drawColor();
    // The outline goes first so that the fill covers its inner part, and it takes the fill's alpha
    // so that both fade together.
    if (set.outline) {
        const Rect source{{0, 0}, set.outline->size()};
        renderer.drawQuad(*set.outline, source, local, world, Color4B(m_outlineColor, color.a));
    }
    if (set.fill)
        renderer.drawQuad(*set.fill, Rect{{0, 0}, set.fill->size()}, local, world, color);
}

} // namespace zelt
