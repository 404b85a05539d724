#include "engine/Renderer.h"

#include "engine/RendererCopies.h"
#include "engine/RendererFill.h"
#include "engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace zelt {
namespace {

constexpr size_t batchQuads = 2048;

/// The generations of the renderers alive. Plain storage with nothing to destroy, so that textures released as the
/// process ends can still ask.
constexpr size_t liveSlots = 16;
uint64_t liveRenderers[liveSlots] = {};

uint64_t newGeneration()
{
    static uint64_t counter = 0;
    return ++counter;
}

SDL_Color sdlColor(Color4B c)
{
    return {c.r, c.g, c.b, c.a};
}

/// A quad that is neither turned nor sheared: its picture rectangle and its pixel rectangle, and whether the
/// picture is mirrored across either axis.
struct Upright {
    SDL_Rect from;
    SDL_FRect to;
    bool flipX = false, flipY = false;
};

/// The whole pixels an upright quad covers, each edge rounded on its own; nullopt for a turned one.
std::optional<SDL_Rect> coveredPixels(SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft)
{
    constexpr float epsilon = 0.01F;
    if (std::abs(topLeft.y - topRight.y) > epsilon || std::abs(topLeft.x - bottomLeft.x) > epsilon)
        return std::nullopt;
    const float left = std::round(std::min(topLeft.x, topRight.x)), right = std::round(std::max(topLeft.x, topRight.x));
    const float top = std::round(std::min(topLeft.y, bottomLeft.y));
    const float bottom = std::round(std::max(topLeft.y, bottomLeft.y));
    return SDL_Rect{int(left), int(top), int(right - left), int(bottom - top)};
}

/// The upright form of a quad whose picture rectangle lies on whole pixels and which is wider and taller than a
/// sliver; nothing for any other.
std::optional<Upright> uprightRects(const Rect& source, SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft)
{
    constexpr float epsilon = 0.01F;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) <= epsilon; };
    const std::optional<SDL_Rect> covered = coveredPixels(topLeft, topRight, bottomLeft);
    if (!covered)
        return std::nullopt;
    if (!whole(source.minX()) || !whole(source.minY()) || !whole(source.size.width) || !whole(source.size.height) ||
        source.size.width < 1 || source.size.height < 1)
        return std::nullopt;
    Upright upright;
    upright.from = {static_cast<int>(std::round(source.minX())), static_cast<int>(std::round(source.minY())),
                    static_cast<int>(std::round(source.size.width)), static_cast<int>(std::round(source.size.height))};
    upright.flipX = topRight.x < topLeft.x;
    upright.flipY = bottomLeft.y < topLeft.y;
    // The copy takes whole pixels; each edge is rounded on its own, so that quads which share an edge (the slices
    // of a nine-slice) meet without a gap wherever that edge falls.
    upright.to = {float(covered->x), float(covered->y), float(covered->w), float(covered->h)};
    // The copy places whole pixels, so slivers (a thin border of a small nine-slice) keep the triangle fill, which
    // shares their pixels out exactly; they cost little either way.
    constexpr float sliver = 4;
    if (upright.to.w < sliver || upright.to.h < sliver)
        return std::nullopt;
    return upright;
}

/// The bytes of pictures kept at their drawn size: the fighters' cards, their shadows and the effects of a battle
/// take about a tenth of it.
constexpr size_t copiesBudget = size_t(12) << 20;

} // namespace

struct Renderer::State {
    SDL_Renderer* sdl = nullptr;
    uint64_t generation = 0;

    // Design points to output pixels.
    Size design;
    Size pixels;
    float scale = 1;
    Vec2 offset;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    bool dry = false;
    /// The software renderer fills triangles pixel by pixel but blits upright rectangles with its fast copy loops.
    bool software = false;
    /// The surface of a software renderer, when drawing straight onto it is possible.
    SDL_Surface* frame = nullptr;

    RendererCopies copies{copiesBudget};

    /// Pixel rectangles; the first is the design area.
    std::vector<SDL_Rect> clips;

    struct Target {
        SDL_Texture* previous;
        Size design, pixels;
        float scale;
        Vec2 offset;
        std::vector<SDL_Rect> clips;
    };
    std::vector<Target> targets;

    SDL_FPoint toPixels(Vec2 p) const { return {offset.x + scale * p.x, offset.y + scale * (design.height - p.y)}; }

    SDL_Rect pixelRect(const Rect& r) const
    {
        const float x0 = std::floor(offset.x + scale * r.minX());
        const float y0 = std::floor(offset.y + scale * (design.height - r.maxY()));
        const float x1 = std::ceil(offset.x + scale * r.maxX());
        const float y1 = std::ceil(offset.y + scale * (design.height - r.minY()));
        return {int(x0), int(y0), std::max(0, int(x1 - x0)), std::max(0, int(y1 - y0))};
    }

    void applyClip() const
    {
        if (clips.empty())
            SDL_RenderSetClipRect(sdl, nullptr);
        else
            SDL_RenderSetClipRect(sdl, &clips.back());
    }

    /// Draws an upright quad with the copy loops: pictures drawn at another size or mirrored from a copy made at
    /// that size, opaque pictures without blending. False when it must be filled as triangles instead.
    bool copy(Texture& texture, SDL_Texture* handle, const Upright& upright, Color4B color)
    {
        // The rectangle lies on whole pixels.
        const int width = static_cast<int>(upright.to.w), height = static_cast<int>(upright.to.h);
        SDL_Texture* from = handle;
        SDL_Rect part = upright.from;
        SDL_FRect to = upright.to;
        const bool mirrored = upright.flipX || upright.flipY;
        if (mirrored || width != part.w || height != part.h) {
            const RendererCopies::Key key{texture.serial(), part.x,        part.y,       part.w, part.h, width,
                                          height,           upright.flipX, upright.flipY};
            SDL_Texture* ready = texture.isTarget() ? nullptr : copies.copyOf(sdl, handle, key);
            if (copies.justMade())
                applyClip();
            if (ready) {
                from = ready;
                part = {0, 0, width, height};
                to.w = static_cast<float>(width);
                to.h = static_cast<float>(height);
            } else if (mirrored) {
                return false;
            }
        }
        SDL_SetTextureBlendMode(from, texture.opaque() && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(from, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(from, color.a);
        SDL_RenderCopyF(sdl, from, &part, &to);
        return true;
    }

    /// Fills a turned picture straight onto the frame; false when its pixels cannot be read.
    bool fill(SDL_Texture* handle, const Rect& source, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Color4B color)
    {
        Uint32 format = 0;
        int access = 0;
        FillPicture picture;
        if (SDL_QueryTexture(handle, &format, &access, &picture.width, &picture.height) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
            return false;
        void* opened = nullptr;
        // The software renderer's streaming pictures open onto the pixels it copies from.
        if (SDL_LockTexture(handle, nullptr, &opened, &picture.pitch) != 0)
            return false;
        picture.pixels = static_cast<const uint8_t*>(opened);
        // What the renderer holds back is drawn first.
        SDL_RenderFlush(sdl);
        const bool filled = fillPicture(frame, clips.back(), picture, source, a, b, c, color);
        SDL_UnlockTexture(handle);
        return filled;
    }

    void resetClips()
    {
        clips.clear();
        clips.push_back(pixelRect({{0, 0}, design}));
        if (!dry)
            applyClip();
    }
};

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* frame) : m_state(std::make_unique<State>())
{
    m_state->sdl = renderer;
    m_state->generation = newGeneration();
    SDL_RendererInfo info{};
    m_state->software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (m_state->software && frame && frame->format->format == SDL_PIXELFORMAT_ARGB8888)
        m_state->frame = frame;
    m_state->vertices.reserve(batchQuads * 4);
    m_state->indices.reserve(batchQuads * 6);
    m_state->clips.reserve(16);
    for (uint64_t& slot : liveRenderers) {
        if (slot == 0) {
            slot = m_state->generation;
            break;
        }
    }
}

Renderer::~Renderer()
{
    for (uint64_t& slot : liveRenderers) {
        if (slot == m_state->generation)
            slot = 0;
    }
}

bool Renderer::isAlive(uint64_t generation)
{
    return generation != 0 &&
           std::find(std::begin(liveRenderers), std::end(liveRenderers), generation) != std::end(liveRenderers);
}

SDL_Renderer* Renderer::handle() const
{
    return m_state->sdl;
}

uint64_t Renderer::generation() const
{
    return m_state->generation;
}

void Renderer::setOutput(Size design, Size pixels)
{
    State& s = *m_state;
    s.design = design;
    s.pixels = pixels;
    s.scale = design.empty() ? 1 : std::min(pixels.width / design.width, pixels.height / design.height);
    s.offset = {std::round((pixels.width - design.width * s.scale) / 2),
                std::round((pixels.height - design.height * s.scale) / 2)};
    s.resetClips();
}

Size Renderer::designSize() const
{
    return m_state->design;
}

float Renderer::pixelScale() const
{
    return m_state->scale;
}

Rect Renderer::viewport() const
{
    const State& s = *m_state;
    return {s.offset, Size{s.design.width * s.scale, s.design.height * s.scale}};
}

Vec2 Renderer::designPoint(Vec2 pixel) const
{
    const State& s = *m_state;
    return {(pixel.x - s.offset.x) / s.scale, s.design.height - (pixel.y - s.offset.y) / s.scale};
}

void Renderer::clear()
{
    State& s = *m_state;
    s.vertices.clear();
    s.indices.clear();
    if (s.dry)
        return;
    SDL_RenderSetClipRect(s.sdl, nullptr);
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
    SDL_RenderClear(s.sdl);
    s.resetClips();
}

void Renderer::drawQuad(Texture& texture, const Rect& source, const Rect& local, const Transform& world, Color4B color)
{
    State& s = *m_state;
    const SDL_FPoint a = s.toPixels(world.apply({local.minX(), local.maxY()}));
    const SDL_FPoint b = s.toPixels(world.apply({local.maxX(), local.maxY()}));
    const SDL_FPoint c = s.toPixels(world.apply({local.minX(), local.minY()}));
    SDL_Texture* handle = s.dry ? nullptr : texture.handleFor(s.sdl, s.generation);
    if (!handle && !s.dry)
        return;
    if (s.software && !s.dry) {
        if (const auto upright = uprightRects(source, a, b, c)) {
            flush();
            if (s.copy(texture, handle, *upright, color))
                return;
        }
        if (s.frame && s.targets.empty() && !texture.isTarget()) {
            flush();
            if (s.fill(handle, source, a, b, c, color))
                return;
        }
    }
    // The software renderer's triangle fill overflows on triangles of more than about half a million pixels, so a
    // quad that large is drawn as four.
    constexpr float largestQuad = 1 << 18;
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    if (area > largestQuad) {
        const float hw = local.size.width / 2, hh = local.size.height / 2;
        const float sw = source.size.width / 2, sh = source.size.height / 2;
        // Local y runs up, the picture's y runs down.
        for (int col = 0; col < 2; ++col)
            for (int row = 0; row < 2; ++row)
                drawQuad(texture, Rect{source.minX() + col * sw, source.minY() + (1 - row) * sh, sw, sh},
                         Rect{local.minX() + col * hw, local.minY() + row * hh, hw, hh}, world, color);
        return;
    }
    if (handle != s.batchTexture || s.vertices.size() >= batchQuads * 4) {
        flush();
        s.batchTexture = handle;
        // The copy loops may have left the picture unblended; triangles blend by the vertices' alpha.
        if (handle)
            SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
    const float iw = 1.0f / static_cast<float>(texture.width());
    const float ih = 1.0f / static_cast<float>(texture.height());
    const float u0 = source.minX() * iw, u1 = source.maxX() * iw;
    const float v0 = source.minY() * ih, v1 = source.maxY() * ih;
    const SDL_Color tint = sdlColor(color);
    const int base = static_cast<int>(s.vertices.size());
    // Top-left, top-right, bottom-left, bottom-right: the picture's top is the quad's upper edge.
    s.vertices.push_back({a, tint, {u0, v0}});
    s.vertices.push_back({b, tint, {u1, v0}});
    s.vertices.push_back({c, tint, {u0, v1}});
    s.vertices.push_back({s.toPixels(world.apply({local.maxX(), local.minY()})), tint, {u1, v1}});
    for (const int corner : {0, 1, 2, 2, 1, 3})
        s.indices.push_back(base + corner);
}

void Renderer::drawRect(const Rect& local, const Transform& world, Color4B color)
{
    State& s = *m_state;
    if (s.software && !s.dry) {
        // The fill loops, many times faster than the triangle fill.
        const SDL_FPoint a = s.toPixels(world.apply({local.minX(), local.maxY()}));
        const SDL_FPoint b = s.toPixels(world.apply({local.maxX(), local.maxY()}));
        const SDL_FPoint c = s.toPixels(world.apply({local.minX(), local.minY()}));
        if (const auto upright = coveredPixels(a, b, c)) {
            flush();
            SDL_SetRenderDrawBlendMode(s.sdl, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(s.sdl, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(s.sdl, &*upright);
            // Triangles take the renderer's blend mode.
            SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    if (s.batchTexture || s.vertices.size() >= batchQuads * 4) {
        flush();
        s.batchTexture = nullptr;
    }
    const SDL_Color tint = sdlColor(color);
    const int base = static_cast<int>(s.vertices.size());
    s.vertices.push_back({s.toPixels(world.apply({local.minX(), local.maxY()})), tint, {0, 0}});
    s.vertices.push_back({s.toPixels(world.apply({local.maxX(), local.maxY()})), tint, {0, 0}});
    s.vertices.push_back({s.toPixels(world.apply({local.minX(), local.minY()})), tint, {0, 0}});
    s.vertices.push_back({s.toPixels(world.apply({local.maxX(), local.minY()})), tint, {0, 0}});
    for (const int corner : {0, 1, 2, 2, 1, 3})
        s.indices.push_back(base + corner);
}

void Renderer::flush()
{
    State& s = *m_state;
    if (!s.vertices.empty() && !s.dry) {
        SDL_RenderGeometry(s.sdl, s.batchTexture, s.vertices.data(), static_cast<int>(s.vertices.size()),
                           s.indices.data(), static_cast<int>(s.indices.size()));
    }
    s.vertices.clear();
    s.indices.clear();
}

void Renderer::pushClip(const Rect& world)
{
    flush();
    State& s = *m_state;
    const SDL_Rect wanted = s.pixelRect(world);
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&s.clips.back(), &wanted, &clipped))
        clipped = {s.clips.back().x, s.clips.back().y, 0, 0};
    s.clips.push_back(clipped);
    if (!s.dry)
        s.applyClip();
}

void Renderer::popClip()
{
    flush();
    State& s = *m_state;
    if (s.clips.size() > 1)
        s.clips.pop_back();
    if (!s.dry)
        s.applyClip();
}

bool Renderer::beginTarget(Texture& target)
{
    State& s = *m_state;
    SDL_Texture* handle = target.handleFor(s.sdl, s.generation);
    if (!handle || !target.isTarget())
        return false;
    flush();
    s.targets.push_back({SDL_GetRenderTarget(s.sdl), s.design, s.pixels, s.scale, s.offset, s.clips});
    SDL_SetRenderTarget(s.sdl, handle);
    s.design = s.pixels = target.size();
    s.scale = 1;
    s.offset = {};
    s.resetClips();
    return true;
}

void Renderer::endTarget()
{
    State& s = *m_state;
    if (s.targets.empty())
        return;
    flush();
    State::Target saved = std::move(s.targets.back());
    s.targets.pop_back();
    SDL_SetRenderTarget(s.sdl, saved.previous);
    s.design = saved.design;
    s.pixels = saved.pixels;
    s.scale = saved.scale;
    s.offset = saved.offset;
    s.clips = std::move(saved.clips);
    s.applyClip();
}

std::vector<uint8_t> Renderer::readPixels(const Rect& pixels)
{
    flush();
    const SDL_Rect area{int(pixels.minX()), int(pixels.minY()), int(pixels.size.width), int(pixels.size.height)};
    if (area.w <= 0 || area.h <= 0)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(area.w) * area.h * 4);
    if (SDL_RenderReadPixels(m_state->sdl, &area, SDL_PIXELFORMAT_RGBA32, bytes.data(), area.w * 4) != 0)
        return {};
    return bytes;
}

void Renderer::setDryRun(bool dry)
{
    flush();
    m_state->dry = dry;
}

} // namespace zelt
