#pragma once

#include "engine/Blend.h"
#include "engine/Color.h"
#include "engine/DrawRecord.h"
#include "engine/Geometry.h"
#include "engine/Raster.h"
#include "engine/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace zelt {

class Texture;

/// Draws into the frame (a 32-bit ARGB surface the director owns) or into a drawing texture, in design points with
/// y upwards, with the blend loops of `Blend.h`.
///
/// What a frame draws is gathered between `clear` and `finishFrame`, and the frame is kept from one to the next:
/// the frame is divided into tiles, each remembers what was drawn over it, and only the tiles where that changed
/// are drawn again, from the topmost opaque picture that covers them whole. A frame where nothing changed draws
/// nothing.
///
/// A node that changed nothing since the last frame is not visited: the commands it gave then are taken again
/// (see `redraw`), so a frame where little moves touches little of the scene.
class Renderer {
public:
    /// Does not take `frame`: the director owns it.
    explicit Renderer(SDL_Surface* frame);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws onto another frame from now on (the window changed size), whole at the next frame.
    void setFrame(SDL_Surface* frame);
    SDL_Surface* frame() const;

    /// Maps the design area onto `pixels` of output, uniformly scaled and centred, with borders elsewhere.
    void setOutput(Size design, Size pixels);
    Size designSize() const;
    /// Output pixels per design point: text is rendered at this density to stay sharp.
    float pixelScale() const;
    /// The design area, in output pixels from the top-left.
    Rect viewport() const;
    /// A design point from an output pixel (top-left origin).
    Vec2 designPoint(Vec2 pixel) const;

    /// Starts a frame, black, borders included: what is drawn until `finishFrame` makes it.
    void clear();
    /// Draws `source` (pixels of `texture`, from its top-left) over `local` (in the node's space) under `world`.
    void drawQuad(Texture& texture, const Rect& source, const Rect& local, const Transform& world, Color4B color);
    /// A flat rectangle.
    void drawRect(const Rect& local, const Transform& world, Color4B color);
    /// Limits drawing to `world` (in design points) within the current limit, until the matching `popClip`.
    void pushClip(const Rect& world);
    void popClip();
    /// Whether what nodes draw is kept for the next frame: not in a dry run, drawing into a texture, or outside a
    /// frame.
    bool retaining() const;
    /// Gives again the commands `record` kept of the last frame, when they were made under the same parent's world,
    /// cascaded colour and clip, and their pictures are the same; false, giving nothing, when the node must be
    /// visited afresh. Only while retaining.
    bool redraw(DrawRecord& record, const Transform& parentWorld, Color4B inherited);
    /// Around a node's visit while retaining: what it and its children give from `beginRecord` to `endRecord` is
    /// kept in `record`, made under `parentWorld` and `inherited`.
    void beginRecord(const DrawRecord& record);
    void endRecord(DrawRecord& record, const Transform& parentWorld, Color4B inherited);
    /// Lets go of the last frame's commands and the pictures they hold, so that a cache may free the pictures no
    /// node holds; the next frame visits every node.
    void releasePictures();
    /// While checking changes, gathers the frame again by `gather` with nothing taken from the last frame, and
    /// compares the two; the frame drawn is still the one first gathered.
    void checkRedrawn(const std::function<void()>& gather);
    /// In a dry run, forgets what has been gathered.
    void flush();
    /// Draws the frame where it differs from the one before; the boxes of output pixels that changed.
    const std::vector<raster::Box>& finishFrame();
    /// The next frame is drawn whole.
    void invalidate();

    /// Draws into `target` (a drawing texture) until `endTarget`, its pixels as design points, at once.
    bool beginTarget(Texture& target);
    void endTarget();
    /// Fills the drawing texture being drawn into with `color`.
    void clearTarget(Color4B color);

    /// The RGBA bytes of `pixels` (output pixels from the top-left) of what has been drawn, top row first;
    /// empty when they cannot be read.
    std::vector<uint8_t> readPixels(const Rect& pixels);

    /// Builds every command but draws nothing: measures the engine's own work.
    void setDryRun(bool dry);
    /// The loops the pixels go through; the fastest the processor has unless set.
    void setKernels(const blend::Kernels& kernels);
    /// Draws the tiles that changed outlined, for looking at what each frame draws.
    void setOutlineChanges(bool outline);
    /// After each frame, draws it whole aside and compares it with the frame drawn by its changes, pixel for pixel.
    void setCheckChanges(bool check);
    /// Frames whose changes drew another picture than the whole frame, since checking started.
    int mismatchedFrames() const;
    /// Pixels drawn by the last frame, over all its commands.
    uint64_t pixelsDrawn() const;
    /// Pixels of the frame the last frame redrew.
    uint64_t pixelsChanged() const;
    /// Tells this renderer apart from earlier ones at the same address.
    uint64_t generation() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace zelt
