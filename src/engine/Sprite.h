#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

#include <optional>
#include <string_view>

namespace zelt {

/// A picture: a whole file, a frame of a sheet or a part of a texture. The picture can change while shown.
/// Anchored at its centre; its content size is the picture's.
class Sprite : public Node {
public:
    Sprite();

    static std::shared_ptr<Sprite> create() { return std::make_shared<Sprite>(); }
    /// Null when the picture is missing or corrupt.
    static std::shared_ptr<Sprite> create(std::string_view file);
    static std::shared_ptr<Sprite> createWithFrameName(std::string_view frame);
    static std::shared_ptr<Sprite> createWithFrame(SpriteFramePtr frame);
    /// `rect` in pixels from the texture's top-left; the whole texture by default.
    static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture, std::optional<Rect> rect = {});

    /// Shows the whole of `texture`.
    void setTexture(TexturePtr texture);
    /// Shows `rect` of the current texture.
    void setTextureRect(const Rect& rect);
    void setSpriteFrame(SpriteFramePtr frame);
    /// False, changing nothing, when no loaded sheet has the frame.
    bool setSpriteFrame(std::string_view name);
    /// The picture now shown (null for none).
    const SpriteFramePtr& spriteFrame() const { return m_frame; }
    const TexturePtr& texture() const { return m_texture; }
    Rect textureRect() const { return m_rect; }

    bool isFlippedX() const { return m_flipX; }
    void setFlippedX(bool flip);
    bool isFlippedY() const { return m_flipY; }
    void setFlippedY(bool flip);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    TexturePtr m_texture;
    SpriteFramePtr m_frame;
    Rect m_rect;
    bool m_flipX = false;
    bool m_flipY = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace zelt
