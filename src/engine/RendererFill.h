#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstdint>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_FPoint;

namespace zelt {

/// The pixels of a picture as the software renderer holds them: 32-bit ARGB, `pitch` bytes a row.
struct FillPicture {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

/// Fills a turned, sheared or mirrored picture straight onto the frame of the software renderer, many times faster
/// than its triangle fill. `source` is in pixels of `picture` from its top-left; the corners are in pixels of
/// `frame` (32-bit ARGB) and span a parallelogram, the picture's top-left at `topLeft`. A pixel is drawn when its
/// centre lies inside, with the picture's pixel under that centre, tinted by `color` and blended over the frame;
/// nothing outside `clip` is touched. False when the frame is not of that format.
bool fillPicture(SDL_Surface* frame, const SDL_Rect& clip, const FillPicture& picture, const Rect& source,
                 const SDL_FPoint& topLeft, const SDL_FPoint& topRight, const SDL_FPoint& bottomLeft, Color4B color);

} // namespace zelt
