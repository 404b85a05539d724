#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace zelt {

class Texture;

/// Draws into the window, the headless surface or a texture, in design points with y upwards. Quads of one
/// texture are gathered and handed over together.
class Renderer {
public:
    /// Does not take `renderer` or `frame`: the director owns them. `frame` is the surface that a software
    /// `renderer` draws on, if it is known; turned pictures are then filled straight onto it.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* frame = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Maps the design area onto `pixels` of output, uniformly scaled and centred, with borders elsewhere.
    void setOutput(Size design, Size pixels);
    Size designSize() const;
    /// Output pixels per design point: text is rendered at this density to stay sharp.
    float pixelScale() const;
    /// The design area, in output pixels from the top-left.
    Rect viewport() const;
    /// A design point from an output pixel (top-left origin).
    Vec2 designPoint(Vec2 pixel) const;

    /// Clears the whole output to black, borders included.
    void clear();
    /// Draws `source` (pixels of `texture`, from its top-left) over `local` (in the node's space) under `world`.
    void drawQuad(Texture& texture, const Rect& source, const Rect& local, const Transform& world, Color4B color);
    /// A flat rectangle.
    void drawRect(const Rect& local, const Transform& world, Color4B color);
    /// Limits drawing to `world` (in design points) within the current limit, until the matching `popClip`.
    void pushClip(const Rect& world);
    void popClip();
    /// Hands what is gathered to the device.
    void flush();

    /// Draws into `target` (a drawing texture of this renderer) until `endTarget`, its pixels as design points.
    bool beginTarget(Texture& target);
    void endTarget();

    /// The RGBA bytes of `pixels` (output pixels from the top-left) of what has been drawn, top row first;
    /// empty when they cannot be read.
    std::vector<uint8_t> readPixels(const Rect& pixels);

    /// Builds every vertex but hands nothing to the device: measures the engine's own work.
    void setDryRun(bool dry);

    SDL_Renderer* handle() const;
    /// Tells this renderer apart from earlier ones at the same address.
    uint64_t generation() const;
    static bool isAlive(uint64_t generation);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace zelt
