#include "engine/ColorLayer.h"
#include "engine/Layer.h"
#include "engine/LayoutKind.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <fmt/format.h>

namespace zelt {
namespace {

/// What every node reads: identity, placement, look.
void readNode(Node& node, LayoutAttributes& in)
{
    if (auto name = in.text("name"))
        node.setName(std::move(*name));
    if (const auto tag = in.integer("tag"))
        node.setTag(*tag);
    if (const auto size = in.placement("size"))
        node.setContentSize({size->x, size->y});
    if (const auto anchor = in.pair("anchor"))
        node.setAnchorPoint(*anchor);
    if (const auto position = in.placement("position"))
        node.setPosition(*position);
    if (const auto scale = in.factors("scale"))
        node.setScale(scale->x, scale->y);
    if (const auto rotation = in.number("rotation"))
        node.setRotation(*rotation);
    if (const auto visible = in.flag("visible"))
        node.setVisible(*visible);
    if (const auto color = in.color("color"))
        node.setColor(*color);
    if (const auto opacity = in.integer("opacity")) {
        if (*opacity < 0 || *opacity > 255)
            in.fail(fmt::format("opacity=\"{}\" is not from 0 to 255", *opacity));
        else
            node.setOpacity(static_cast<uint8_t>(*opacity));
    }
    if (const auto cascade = in.flag("cascadeColor"))
        node.setCascadeColorEnabled(*cascade);
    if (const auto cascade = in.flag("cascadeOpacity"))
        node.setCascadeOpacityEnabled(*cascade);
}

/// A picture by name: a frame of a loaded sheet first, else a file. Null, reported by the caches, when neither.
SpriteFramePtr picture(std::string_view name)
{
    if (SpriteFramePtr frame = SpriteFrameCache::shared().frame(name))
        return frame;
    if (const TexturePtr texture = TextureCache::shared().texture(name))
        return SpriteFrame::whole(texture);
    return nullptr;
}

void readSprite(Sprite& sprite, LayoutAttributes& in)
{
    if (const auto name = in.text("picture")) {
        if (SpriteFramePtr frame = picture(*name))
            sprite.setSpriteFrame(std::move(frame));
    }
    if (const auto flip = in.flag("flipX"))
        sprite.setFlippedX(*flip);
    if (const auto flip = in.flag("flipY"))
        sprite.setFlippedY(*flip);
}

void readNineSlice(NineSliceSprite& sprite, LayoutAttributes& in)
{
    if (const auto name = in.text("picture")) {
        if (SpriteFramePtr frame = picture(*name))
            sprite.setSpriteFrame(std::move(frame));
    }
    if (const auto insets = in.rect("insets"))
        sprite.setInsets(insets->origin.x, insets->origin.y, insets->size.width, insets->size.height);
    if (const auto centre = in.rect("centre"))
        sprite.setCentre(*centre);
}

void readProgressBar(ProgressBar& bar, LayoutAttributes& in)
{
    if (const auto name = in.text("picture")) {
        if (SpriteFramePtr frame = picture(*name))
            bar.setSprite(Sprite::createWithFrame(std::move(frame)));
    }
    if (const auto direction =
            in.choice("direction", {"left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom"}))
        bar.setDirection(static_cast<ProgressBar::Direction>(*direction));
    if (const auto percentage = in.number("percentage"))
        bar.setPercentage(*percentage);
}

} // namespace

LayoutKinds& LayoutKinds::shared()
{
    static LayoutKinds kinds;
    return kinds;
}

LayoutKinds::LayoutKinds()
{
    add(LayoutKind::of<Node>(
        "Node", "", [] { return Node::create(); }, readNode));
    add(LayoutKind::of<Layer>("Layer", "Node", [] { return Layer::create(); }));
    add(LayoutKind::of<ColorLayer>("ColorLayer", "Layer", [] { return ColorLayer::create({0, 0, 0, 255}); }));
    add(LayoutKind::of<Sprite>(
        "Sprite", "Node", [] { return Sprite::create(); }, readSprite));
    add(LayoutKind::of<NineSliceSprite>(
        "NineSlice", "Node", [] { return std::make_shared<NineSliceSprite>(nullptr, Rect{}); }, readNineSlice));
    add(LayoutKind::of<ProgressBar>(
        "ProgressBar", "Node", [] { return std::make_shared<ProgressBar>(Sprite::create()); }, readProgressBar));
}

void LayoutKinds::add(LayoutKind kind)
{
    for (LayoutKind& existing : m_kinds) {
        if (existing.name == kind.name) {
            existing = std::move(kind);
            return;
        }
    }
    m_kinds.push_back(std::move(kind));
}

const LayoutKind* LayoutKinds::find(std::string_view name) const
{
    for (const LayoutKind& kind : m_kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

} // namespace zelt
