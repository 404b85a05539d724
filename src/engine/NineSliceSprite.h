#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

#include <string_view>

namespace zelt {

/// A picture stretched to any size by its centre: the corners keep their size, the edges stretch along, the
/// centre both ways. Anchored at its centre; its content size is the size it is drawn at.
class NineSliceSprite : public Node {
public:
    /// `centre` in pixels of the frame, from its top-left; an empty one means the middle third each way.
    NineSliceSprite(SpriteFramePtr frame, Rect centre);

    /// Null when the picture is missing or corrupt.
    static std::shared_ptr<NineSliceSprite> create(std::string_view file, Rect centre = {});
    static std::shared_ptr<NineSliceSprite> createWithFrameName(std::string_view frame, Rect centre = {});
    static std::shared_ptr<NineSliceSprite> createWithFrame(SpriteFramePtr frame, Rect centre = {});

    /// The centre given by the widths of the borders, in pixels.
    void setInsets(float left, float top, float right, float bottom);
    void setCentre(Rect centre);
    Rect centre() const { return m_centre; }
    void setSpriteFrame(SpriteFramePtr frame);
    SpriteFramePtr spriteFrame() const { return m_frame; }
    /// The size of the picture itself.
    Size originalSize() const;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    SpriteFramePtr m_frame;
    Rect m_centre;
};

} // namespace zelt
