/*
 * Draws a parallelogram of picture pixels into a surface in software, one row at a time.
 * fillPicture inverts the corner vectors so that each frame point gives two fractions, s along the
 * top edge and t down the side. For every row, narrow cuts the run of pixels to where both
 * fractions lie in [0, 1), so the inner loop needs no inside test. Each remaining pixel takes the
 * nearest texel, is tinted and then blended over the frame with integer arithmetic.
 */
#include "engine/RendererFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelt {
namespace {

/// x * y / 255 for channel values, rounded down as the renderer's own blending does.
inline uint32_t times(uint32_t x, uint32_t y)
{
    return x * y / 255;
}

/// The span [from, to) of x where `start + step * x` lies in [0, 1).
void narrow(float start, float step, float& from, float& to)
{
    // With no step the value is the same along the whole row, so the span is either left alone or
    // emptied. Otherwise it is cut at the two crossings: start -0.5 and step 0.1 give about 5 to
    // 15. A negative step meets 1 before 0, hence the swap.
    if (step == 0) {
        if (start < 0 || start >= 1)
            to = from;
        return;
    }
    float enter = -start / step, leave = (1 - start) / step;
    if (step < 0)
        std::swap(enter, leave);
    from = std::max(from, enter);
    to = std::min(to, leave);
}

} // namespace

bool fillPicture(SDL_Surface* frame, const SDL_Rect& clip, const FillPicture& picture, const Rect& source,
                 const SDL_FPoint& topLeft, const SDL_FPoint& topRight, const SDL_FPoint& bottomLeft, Color4B color)
{
    // Only an unusable frame gives false; the later early exits return true because there is
    // simply nothing to draw.
    if (!frame || frame->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(frame))
        return false;
    const int width = picture.width, height = picture.height;
    if (!picture.pixels || width <= 0 || height <= 0 || picture.pitch < width * 4)
        return true;
    if (color.a == 0)
        return true;
    // The picture's pixels that may be sampled.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(source.minX())));
    // The last column is inclusive, and partly covered columns count: a source from 2.5 to 5.2 may
    // sample columns 2 to 5.
    const int lastColumn = std::min(width, static_cast<int>(std::ceil(source.maxX()))) - 1;
    const int firstRow = std::max(0, static_cast<int>(std::floor(source.minY())));
    const int lastRow = std::min(height, static_cast<int>(std::ceil(source.maxY()))) - 1;
    if (lastColumn < firstColumn || lastRow < firstRow)
        return true;

    // A frame point p is topLeft + s * across + t * down, with s and t in [0, 1) inside.
    const float acrossX = topRight.x - topLeft.x, acrossY = topRight.y - topLeft.y;
    const float downX = bottomLeft.x - topLeft.x, downY = bottomLeft.y - topLeft.y;
    // The signed area of the parallelogram. It is negative for a mirrored picture, which the
    // divisions below carry through correctly; near zero the shape has collapsed and cannot be
    // inverted.
    const float det = acrossX * downY - acrossY * downX;
    if (std::abs(det) < 1e-6F)
        return true;
    const float sStep = downY / det, tStep = -acrossY / det; // per pixel to the right

    // The fourth corner is not passed in; it is the top right moved by the down vector.
    const float minX = std::min({topLeft.x, topRight.x, bottomLeft.x, topRight.x + downX});
    const float maxX = std::max({topLeft.x, topRight.x, bottomLeft.x, topRight.x + downX});
    const float minY = std::min({topLeft.y, topRight.y, bottomLeft.y, topRight.y + downY});
    const float maxY = std::max({topLeft.y, topRight.y, bottomLeft.y, topRight.y + downY});
    const int left = std::max({clip.x, 0, static_cast<int>(std::floor(minX))});
    const int right = std::min({clip.x + clip.w, frame->w, static_cast<int>(std::ceil(maxX))});
    const int top = std::max({clip.y, 0, static_cast<int>(std::floor(minY))});
    const int bottom = std::min({clip.y + clip.h, frame->h, static_cast<int>(std::ceil(maxY))});

    const uint8_t* texels = picture.pixels;
    const ptrdiff_t pitch = picture.pitch;
    const uint32_t tintR = color.r, tintG = color.g, tintB = color.b, tintA = color.a;
    for (int y = top; y < bottom; ++y) {
        // Rows are sampled at their pixel centres. For an upright 20 by 20 square at (10, 10), det
        // is 400, sRow is -0.5 and sStep is 0.05, so s runs from 0 to 1 between x = 10 and x = 30,
        // and pixels 10 to 29 are drawn.
        const float dy = static_cast<float>(y) + 0.5F - topLeft.y;
        // s and t at x = 0 of this row.
        const float sRow = (-topLeft.x * downY - dy * downX) / det;
        const float tRow = (acrossX * dy + acrossY * topLeft.x) / det;
        float from = static_cast<float>(left) + 0.5F, to = static_cast<float>(right) + 0.5F;
        narrow(sRow, sStep, from, to);
        narrow(tRow, tStep, from, to);
        if (to <= from)
            continue;
        // Pixel centres x + 0.5 in [from, to).
        const int first = std::max(left, static_cast<int>(std::ceil(from - 0.5F)));
        const int end = std::min(right, static_cast<int>(std::ceil(to - 0.5F)));
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) + ptrdiff_t(y) * frame->pitch);
        for (int x = first; x < end; ++x) {
            const float px = static_cast<float>(x) + 0.5F;
            const float u = source.minX() + (sRow + sStep * px) * source.size.width;
            const float v = source.minY() + (tRow + tStep * px) * source.size.height;
            // Truncation is the floor wherever it matters: below the first pixel both clamp to it.
            const int column = std::clamp(static_cast<int>(u), firstColumn, lastColumn);
            const int line = std::clamp(static_cast<int>(v), firstRow, lastRow);
            const uint32_t texel = reinterpret_cast<const uint32_t*>(texels + ptrdiff_t(line) * pitch)[column];
            const uint32_t alpha = tintA == 255 ? texel >> 24 : times(texel >> 24, tintA);
            if (alpha == 0)
                continue;
            uint32_t r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF;
            // The AND of the three tints is 255 only when each of them is 255, so an untinted
            // picture skips the multiplications.
            if ((tintR & tintG & tintB) != 255) {
                r = times(r, tintR);
                g = times(g, tintG);
                b = times(b, tintB);
            }
            uint32_t& out = row[x];
            if (alpha == 255) {
                out = 0xFF000000U | r << 16 | g << 8 | b;
                continue;
            }
            // The texel's colour is not premultiplied, so it is weighted by alpha here. With alpha
            // 128, a channel of 200 over 100 gives 100 + 49 = 149, each product being rounded
            // down.
            const uint32_t keep = 255 - alpha;
            const uint32_t outR = times(r, alpha) + times((out >> 16) & 0xFF, keep);
            const uint32_t outG = times(g, alpha) + times((out >> 8) & 0xFF, keep);
            const uint32_t outB = times(b, alpha) + times(out & 0xFF, keep);
            const uint32_t outA = alpha + times(out >> 24, keep);
            out = std::min(outA, 255U) << 24 | std::min(outR, 255U) << 16 | std::min(outG, 255U) << 8 |
                  std::min(outB, 255U);
        }
    }
    return true;
}

} // namespace zelt
