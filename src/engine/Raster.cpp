#include "engine/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace zelt::raster {
namespace {

/// A row of picture pixels gathered for one span; it only grows.
uint32_t* scratch(int count)
{
    thread_local std::vector<uint32_t> row;
    if (row.size() < size_t(count))
        row.resize(size_t(count) + 256);
    return row.data();
}

/// `std::llround` for values well inside 64 bits, without the library call: the fraction left after dropping it
/// is exact, and halves go away from zero.
inline int64_t roundHalfAway(double x)
{
    const auto whole = static_cast<int64_t>(x);
    const double rest = x - static_cast<double>(whole);
    return whole + (rest >= 0.5) - (rest <= -0.5);
}

Box frameBox(const Pixels& frame)
{
    return {0, 0, frame.width, frame.height};
}

/// The span [from, to) of x where `start + step * x` lies in [0, 1).
void narrow(float start, float step, float& from, float& to)
{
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

/// The parallelogram topLeft + s * across + t * down, s and t in [0, 1), row by row: `span(y, first, end, s, t)`
/// for the pixels [first, end) of row y whose centres lie inside, with s and t at x = 0 of the row and their steps
/// per pixel to the right.
struct Parallelogram {
    float acrossX, acrossY, downX, downY, det;
    float sStep, tStep;
    Box area;

    Parallelogram(Point topLeft, Point topRight, Point bottomLeft, const Box& clip)
    {
        acrossX = topRight.x - topLeft.x, acrossY = topRight.y - topLeft.y;
        downX = bottomLeft.x - topLeft.x, downY = bottomLeft.y - topLeft.y;
        det = acrossX * downY - acrossY * downX;
        // A corner that is not a number, or is infinitely far, covers no pixel.
        const bool finite = std::isfinite(topLeft.x) && std::isfinite(topLeft.y) && std::isfinite(acrossX) &&
                            std::isfinite(acrossY) && std::isfinite(downX) && std::isfinite(downY) &&
                            std::isfinite(det);
        if (!finite || std::abs(det) < 1e-6F) {
            area = {};
            sStep = tStep = 0;
            return;
        }
        sStep = downY / det, tStep = -acrossY / det;
        const float minX = std::min({topLeft.x, topRight.x, bottomLeft.x, topRight.x + downX});
        const float maxX = std::max({topLeft.x, topRight.x, bottomLeft.x, topRight.x + downX});
        const float minY = std::min({topLeft.y, topRight.y, bottomLeft.y, topRight.y + downY});
        const float maxY = std::max({topLeft.y, topRight.y, bottomLeft.y, topRight.y + downY});
        const Box bounds{int(std::floor(std::max(minX, -1e6F))), int(std::floor(std::max(minY, -1e6F))),
                         int(std::ceil(std::min(maxX, 1e6F))), int(std::ceil(std::min(maxY, 1e6F)))};
        area = bounds.meet(clip);
    }

    template <class Span>
    void rows(Point topLeft, Span&& span) const
    {
        for (int y = area.y0; y < area.y1; ++y) {
            const float dy = static_cast<float>(y) + 0.5F - topLeft.y;
            const float sRow = (-topLeft.x * downY - dy * downX) / det;
            const float tRow = (acrossX * dy + acrossY * topLeft.x) / det;
            float from = static_cast<float>(area.x0) + 0.5F, to = static_cast<float>(area.x1) + 0.5F;
            narrow(sRow, sStep, from, to);
            narrow(tRow, tStep, from, to);
            if (to <= from)
                continue;
            // Pixel centres x + 0.5 in [from, to).
            const int first = std::max(area.x0, static_cast<int>(std::ceil(from - 0.5F)));
            const int end = std::min(area.x1, static_cast<int>(std::ceil(to - 0.5F)));
            if (first < end)
                span(y, first, end, sRow, tRow);
        }
    }
};

} // namespace

void drawUpright(Pixels& frame, const Box& clip, const Picture& picture, const Box& from, const Box& to, bool flipX,
                 bool flipY, Color4B tint, const blend::Kernels& kernels)
{
    const Box area = to.meet(clip).meet(frameBox(frame));
    if (area.empty() || from.empty() || tint.a == 0 || !picture.pixels)
        return;
    const Box inside = from.meet({0, 0, picture.width, picture.height});
    if (inside.empty())
        return;
    const blend::Factors factors = blend::Factors::of(tint);
    const int fromW = from.x1 - from.x0, fromH = from.y1 - from.y0;
    const int toW = to.x1 - to.x0, toH = to.y1 - to.y0;
    const int64_t stepX = (int64_t(fromW) << 16) / toW, stepY = (int64_t(fromH) << 16) / toH;
    // Unscaled across and wholly inside the picture: the rows are read where they lie.
    const bool direct = fromW == toW && !flipX && inside == from;
    // An opaque picture untinted covers what lies under it.
    const bool copy = picture.opaque && factors.plain();
    const int count = area.x1 - area.x0;
    // The picture's column for each drawn column, worked out once for every row.
    thread_local std::vector<int> columns;
    if (!direct) {
        if (columns.size() < size_t(count))
            columns.resize(size_t(count) + 256);
        for (int x = area.x0; x < area.x1; ++x) {
            int sx = int((int64_t(x - to.x0) * stepX + stepX / 2) >> 16);
            if (flipX)
                sx = fromW - 1 - sx;
            columns[size_t(x - area.x0)] = std::clamp(from.x0 + sx, inside.x0, inside.x1 - 1);
        }
    }
    uint32_t* gathered = direct || copy ? nullptr : scratch(count);
    const int* column = columns.data();
    for (int y = area.y0; y < area.y1; ++y) {
        int sy = int((int64_t(y - to.y0) * stepY + stepY / 2) >> 16);
        if (flipY)
            sy = fromH - 1 - sy;
        sy = std::clamp(from.y0 + sy, inside.y0, inside.y1 - 1);
        const uint32_t* row = picture.pixels + std::ptrdiff_t(sy) * picture.pitch;
        uint32_t* out = frame.pixels + std::ptrdiff_t(y) * frame.pitch + area.x0;
        if (direct) {
            const uint32_t* source = row + from.x0 + (area.x0 - to.x0);
            if (copy)
                std::memcpy(out, source, size_t(count) * 4);
            else
                kernels.over(out, source, count, factors);
        } else if (copy) {
            for (int i = 0; i < count; ++i)
                out[i] = row[column[i]];
        } else {
            for (int i = 0; i < count; ++i)
                gathered[i] = row[column[i]];
            kernels.over(out, gathered, count, factors);
        }
    }
}

void drawTurned(Pixels& frame, const Box& clip, const Picture& picture, const Rect& source, Point topLeft,
                Point topRight, Point bottomLeft, Color4B tint, const blend::Kernels& kernels)
{
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || tint.a == 0)
        return;
    // The picture's pixels that may be sampled.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(source.minX())));
    const int lastColumn = std::min(picture.width, static_cast<int>(std::ceil(source.maxX()))) - 1;
    const int firstRow = std::max(0, static_cast<int>(std::floor(source.minY())));
    const int lastRow = std::min(picture.height, static_cast<int>(std::ceil(source.maxY()))) - 1;
    if (lastColumn < firstColumn || lastRow < firstRow)
        return;
    const Parallelogram shape(topLeft, topRight, bottomLeft, clip.meet(frameBox(frame)));
    if (shape.area.empty())
        return;
    const blend::Factors factors = blend::Factors::of(tint);
    constexpr double one = 65536;
    const double width = source.size.width, height = source.size.height;
    // Picture coordinates in 16.16 fixed point, stepped from x = 0 of each row, so that where a span starts does not
    // change the pixels it samples.
    const int64_t stepU = roundHalfAway(double(shape.sStep) * width * one);
    const int64_t stepV = roundHalfAway(double(shape.tStep) * height * one);
    uint32_t* gathered = scratch(shape.area.x1 - shape.area.x0);
    shape.rows(topLeft, [&](int y, int first, int end, float sRow, float tRow) {
        int64_t u = roundHalfAway((source.minX() + (double(sRow) + 0.5 * double(shape.sStep)) * width) * one);
        int64_t v = roundHalfAway((source.minY() + (double(tRow) + 0.5 * double(shape.tStep)) * height) * one);
        u += stepU * first;
        v += stepV * first;
        for (int x = first; x < end; ++x, u += stepU, v += stepV) {
            const int column = std::clamp(int(u >> 16), firstColumn, lastColumn);
            const int line = std::clamp(int(v >> 16), firstRow, lastRow);
            gathered[x - first] = picture.pixels[std::ptrdiff_t(line) * picture.pitch + column];
        }
        kernels.over(frame.pixels + std::ptrdiff_t(y) * frame.pitch + first, gathered, end - first, factors);
    });
}

void fillBox(Pixels& frame, const Box& box, Color4B color, const blend::Kernels& kernels)
{
    const Box area = box.meet(frameBox(frame));
    if (area.empty() || color.a == 0)
        return;
    const uint32_t premultiplied = blend::Factors::of(color).color();
    for (int y = area.y0; y < area.y1; ++y)
        kernels.fill(frame.pixels + std::ptrdiff_t(y) * frame.pitch + area.x0, area.x1 - area.x0, premultiplied);
}

void fillTurned(Pixels& frame, const Box& clip, Point topLeft, Point topRight, Point bottomLeft, Color4B color,
                const blend::Kernels& kernels)
{
    if (color.a == 0)
        return;
    const Parallelogram shape(topLeft, topRight, bottomLeft, clip.meet(frameBox(frame)));
    const uint32_t premultiplied = blend::Factors::of(color).color();
    shape.rows(topLeft, [&](int y, int first, int end, float, float) {
        kernels.fill(frame.pixels + std::ptrdiff_t(y) * frame.pitch + first, end - first, premultiplied);
    });
}

} // namespace zelt::raster
