/*
 * Draws a picture as a grid of up to nine quads, scaling the middle column and row to fill the
 * content size. The factories resolve a file, a frame name or a frame, and build the node only
 * from a frame that has a texture. m_centre, in pixels of the frame with y down, is the rectangle
 * between the borders; setCentre keeps it inside the picture, and draw turns it into the cut lines
 * of the grid.
 */
#include "engine/NineSliceSprite.h"

#include "base/Missing.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace zelt {

NineSliceSprite::NineSliceSprite(SpriteFramePtr frame, Rect centre)
{
    setAnchorPoint({0.5f, 0.5f});
    // This sets the default centre, so a given centre has to follow it.
    setSpriteFrame(std::move(frame));
    if (!centre.size.empty())
        setCentre(centre);
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::create(std::string_view file, Rect centre)
{
    TexturePtr texture = TextureCache::shared().texture(file);
    if (!texture)
        return nullptr;
    return createWithFrame(SpriteFrame::whole(texture), centre);
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::createWithFrameName(std::string_view frame, Rect centre)
{
    SpriteFramePtr found = SpriteFrameCache::shared().frame(frame);
    if (!found) {
        reportMissingPicture(frame);
        return nullptr;
    }
    return createWithFrame(std::move(found), centre);
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::createWithFrame(SpriteFramePtr frame, Rect centre)
{
    if (!frame || !frame->texture)
        return nullptr;
    return std::make_shared<NineSliceSprite>(std::move(frame), centre);
}

Size NineSliceSprite::originalSize() const
{
    return m_frame ? m_frame->rect.size : Size{};
}

void NineSliceSprite::setSpriteFrame(SpriteFramePtr frame)
{
    // A frame set where there was none gives the node its size; one that replaces another is drawn
    // at the size the node has. The centre starts over each time, dropping earlier insets: a frame
    // of 30 by 60 gets {10, 20, 10, 20}.
    const bool sized = m_frame != nullptr;
    m_frame = std::move(frame);
    markRedraw();
    const Size size = originalSize();
    m_centre = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    if (!sized)
        setContentSize(size);
}

void NineSliceSprite::setInsets(float left, float top, float right, float bottom)
{
    const Size size = originalSize();
    // Borders of 10 on a picture of 40 by 30 give the centre {10, 10, 20, 10}.
    setCentre({left, top, size.width - left - right, size.height - top - bottom});
}

void NineSliceSprite::setCentre(Rect centre)
{
    const Size size = originalSize();
    // Kept inside the picture, so that every slice has a size of zero or more.
    const float x0 = std::clamp(centre.minX(), 0.0f, size.width);
    const float y0 = std::clamp(centre.minY(), 0.0f, size.height);
    const float x1 = std::clamp(centre.maxX(), x0, size.width);
    const float y1 = std::clamp(centre.maxY(), y0, size.height);
    m_centre = {x0, y0, x1 - x0, y1 - y0};
    markRedraw();
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& world)
{
    if (!m_frame)
        return;
    const Rect& r = m_frame->rect;
    const Size shown = contentSize();
    // Columns and rows in the picture (y down) and on screen (y up). Borders shrink together when the node is
    // smaller than they are.
    const float left = m_centre.minX(), right = r.size.width - m_centre.maxX();
    const float top = m_centre.minY(), bottom = r.size.height - m_centre.maxY();
    // Borders of 20 and 20 on a node 30 wide give 30 / 40 = 0.75: each is drawn 15 wide, and the
    // middle column, left with no width, is skipped by the loop.
    const float fitX = left + right > shown.width && left + right > 0 ? shown.width / (left + right) : 1;
    const float fitY = top + bottom > shown.height && top + bottom > 0 ? shown.height / (top + bottom) : 1;
    const float sourceX[4] = {r.minX(), r.minX() + left, r.minX() + m_centre.maxX(), r.maxX()};
    const float sourceY[4] = {r.minY(), r.minY() + top, r.minY() + m_centre.maxY(), r.maxY()};
    const float localX[4] = {0, left * fitX, shown.width - right * fitX, shown.width};
    // Falls while sourceY grows, so that row 0 is the top one in both; a row's height is its upper
    // line minus its lower.
    const float localY[4] = {shown.height, shown.height - top * fitY, bottom * fitY, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]};
            const Rect local{localX[column], localY[row + 1], localX[column + 1] - localX[column],
                             localY[row] - localY[row + 1]};
            if (source.size.empty() || local.size.empty())
                continue;
            renderer.drawQuad(*m_frame->texture, source, local, world, drawColor());
        }
    }
}

} // namespace zelt
