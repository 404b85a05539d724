/*
 * Keeps the fill colour as the node's own colour and opacity and draws it as one rectangle over
 * the content box.
 */
#include "engine/ColorLayer.h"

#include "engine/Renderer.h"

namespace zelt {

ColorLayer::ColorLayer(Color4B color)
{
    setColor(color.rgb());
    setOpacity(color.a);
}

std::shared_ptr<ColorLayer> ColorLayer::create(Color4B color, std::optional<Size> size)
{
    auto layer = std::make_shared<ColorLayer>(color);
    if (size)
        layer->setContentSize(*size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world)
{
    // At zero opacity nothing is sent.
    if (drawColor().a > 0)
        renderer.drawRect({{0, 0}, contentSize()}, world, drawColor());
}

} // namespace zelt
