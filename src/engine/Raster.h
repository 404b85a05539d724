#pragma once

#include "engine/Blend.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>

namespace zelt::raster {

/// Premultiplied 0xAARRGGBB pixels, `pitch` pixels a row, top row first.
struct Pixels {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

struct Picture {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    /// Every pixel is fully opaque.
    bool opaque = false;
};

/// Whole pixels [x0, x1) by [y0, y1), from the top-left.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box meet(const Box& o) const
    {
        return {x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    }
    bool holds(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool operator==(const Box&) const = default;
};

struct Point {
    float x = 0, y = 0;
};

/// Draws `from` (whole pixels of `picture`) over `to`, scaled by nearest pixel as the centre of each drawn pixel
/// falls, mirrored on request, tinted and blended. A drawn pixel's picture pixel depends on `to` alone, never on
/// `clip`, so a picture drawn in pieces is the picture drawn whole.
void drawUpright(Pixels& frame, const Box& clip, const Picture& picture, const Box& from, const Box& to, bool flipX,
                 bool flipY, Color4B tint, const blend::Kernels& kernels);

/// Draws a parallelogram of `picture` (its `source` rectangle, in pixels from its top-left) with its top-left at
/// `topLeft`: each pixel whose centre lies inside takes the picture's pixel under that centre, stepped along each
/// row in 16.16 fixed point.
void drawTurned(Pixels& frame, const Box& clip, const Picture& picture, const Rect& source, Point topLeft,
                Point topRight, Point bottomLeft, Color4B tint, const blend::Kernels& kernels);

/// A flat box, blended.
void fillBox(Pixels& frame, const Box& box, Color4B color, const blend::Kernels& kernels);

/// A flat parallelogram, each pixel whose centre lies inside.
void fillTurned(Pixels& frame, const Box& clip, Point topLeft, Point topRight, Point bottomLeft, Color4B color,
                const blend::Kernels& kernels);

} // namespace zelt::raster
