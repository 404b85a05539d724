/*
 * Shows a rectangle of a texture as one quad. The create functions return null when the picture
 * can't be had; otherwise they hand over to the setters, which keep texture, rectangle and content
 * size in step. Changing the picture or a flip marks the node for redrawing, and draw works from
 * the state left behind.
 */
#include "engine/Sprite.h"

#include "base/Missing.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace zelt {

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create(std::string_view file)
{
    TexturePtr texture = TextureCache::shared().texture(file);
    if (!texture)
        return nullptr;
    return createWithTexture(std::move(texture));
}

std::shared_ptr<Sprite> Sprite::createWithFrameName(std::string_view frame)
{
    SpriteFramePtr found = SpriteFrameCache::shared().frame(frame);
    if (!found) {
        // The frame cache answers an unknown name with null and no log line, so the miss is
        // reported here.
        reportMissingPicture(frame);
        return nullptr;
    }
    return createWithFrame(std::move(found));
}

std::shared_ptr<Sprite> Sprite::createWithFrame(SpriteFramePtr frame)
{
    if (!frame || !frame->texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture, std::optional<Rect> rect)
{
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    const Rect shown = rect.value_or(Rect{{0, 0}, texture->size()});
    sprite->m_texture = std::move(texture);
    sprite->setTextureRect(shown);
    return sprite;
}

void Sprite::setTexture(TexturePtr texture)
{
    // A frame set earlier no longer describes what is shown. A null texture brings an empty
    // rectangle with it, and draw then returns early.
    m_frame = nullptr;
    m_texture = std::move(texture);
    markRedraw();
    setTextureRect(m_texture ? Rect{{0, 0}, m_texture->size()} : Rect{});
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_rect = rect;
    markRedraw();
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFramePtr frame)
{
    if (!frame) {
        m_frame = nullptr;
        return;
    }
    if (frame == m_frame)
        return;
    m_texture = frame->texture;
    m_rect = frame->rect;
    // Moved last, since the lines above still read through it; the size below therefore comes from
    // m_rect.
    m_frame = std::move(frame);
    markRedraw();
    setContentSize(m_rect.size);
}

void Sprite::setFlippedX(bool flip)
{
    if (flip == m_flipX)
        return;
    m_flipX = flip;
    markRedraw();
}

void Sprite::setFlippedY(bool flip)
{
    if (flip == m_flipY)
        return;
    m_flipY = flip;
    markRedraw();
}

bool Sprite::setSpriteFrame(std::string_view name)
{
    SpriteFramePtr found = SpriteFrameCache::shared().frame(name);
    if (!found)
        return false;
    setSpriteFrame(std::move(found));
    return true;
}

void Sprite::draw(Renderer& renderer, const Transform& world)
{
    if (!m_texture || m_rect.size.empty())
        return;
    // The quad spans the content size, not m_rect, so a different content size stretches the
    // picture. A flip starts at the far edge and runs back: 10 by 20 flipped in X starts at x = 10
    // with width -10.
    Rect local{{0, 0}, contentSize()};
    if (m_flipX)
        local = {local.maxX(), local.minY(), -local.size.width, local.size.height};
    if (m_flipY)
        local = {local.minX(), local.maxY(), local.size.width, -local.size.height};
    renderer.drawQuad(*m_texture, m_rect, local, world, drawColor());
}

} // namespace zelt
