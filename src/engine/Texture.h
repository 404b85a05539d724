#pragma once

#include "engine/Geometry.h"
#include "engine/Raster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace zelt {

class Renderer;

/// A picture in memory. A decoded picture keeps its straight-alpha pixels until it is first drawn; then they are
/// turned, in place, into the premultiplied pixels the blend loops draw from.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The longest side a picture from bytes may have: twice the game's largest sheet. A file that says it is
    /// larger is taken as damaged before a pixel of it is decoded, since decoding it could fill the memory.
    static constexpr uint32_t largestSide = 4096;
    /// The width and height that a PNG's or a JPEG's header says it has; none for other bytes.
    static std::optional<std::pair<uint32_t, uint32_t>> declaredSize(std::string_view bytes);
    /// A picture from the bytes of a PNG or a JPEG file, judged by content; null for other bytes, for bytes that do
    /// not decode, and for a picture that says or turns out to be larger than `largestSide` a side.
    static std::shared_ptr<Texture> fromBytes(std::string_view bytes, std::string name);
    /// Takes over `surface` (any format); null for a null surface.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
    /// Straight-alpha RGBA pixels, `width` * 4 bytes a row, top row first.
    static std::shared_ptr<Texture> fromPixels(int width, int height, const uint8_t* rgba, std::string name);
    /// A picture whose straight-alpha RGBA pixels `fill` writes, `width` * 4 bytes a row, top row first, straight
    /// into a renderer's texture when a renderer first draws it: the picture holds no pixels of its own, and one
    /// never drawn is never filled. Not drawn when `fill` returns false. `opaque` tells whether every pixel it
    /// fills is fully opaque. `sameAs`, when not 0, is the serial of a picture of the very same pixels, which
    /// this one takes over.
    /// With `premultiplied`, `fill` writes the premultiplied 0xAARRGGBB words a drawn picture holds instead.
    static std::shared_ptr<Texture> deferred(int width, int height, std::string name, bool opaque,
                                             std::function<bool(std::span<uint8_t>)> fill, uint64_t sameAs = 0,
                                             bool premultiplied = false);
    /// A texture to draw into, clear; null when it cannot be made.
    static std::shared_ptr<Texture> createTarget(Renderer& renderer, int width, int height);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const std::string& name() const { return m_name; }
    bool isTarget() const { return m_target; }
    /// The decoded pixels, straight-alpha RGBA, `width` * 4 bytes a row; empty for a drawing target, a deferred
    /// picture, and once drawn.
    std::span<const uint8_t> pixels() const;
    /// Whether the picture can be drawn: it holds or can fill its pixels.
    bool drawable() const;
    /// Tells this picture's pixels apart from every other picture's made in the process, earlier ones at the same
    /// address too; a picture unpacked again from the pixels of an earlier one keeps that one's serial.
    uint64_t serial() const { return m_serial; }
    /// Whether every pixel is fully opaque; known once the picture has been drawn.
    bool opaque() const { return m_opaque; }
    /// Changes whenever a drawing target is drawn into.
    uint64_t version() const { return m_version; }

    /// The premultiplied pixels to draw from, prepared on first use; no pixels when it cannot be drawn.
    raster::Picture picture();
    /// The premultiplied words of a picture that has been drawn, `width` a row; empty for one not drawn yet and
    /// for a drawing target.
    std::span<const uint32_t> drawnPixels() const;
    /// A drawing target's pixels to draw into; no pixels for any other picture.
    raster::Pixels canvas();
    /// A drawing target has been drawn into.
    void touched()
    {
        ++m_version;
        noteChange();
    }
    /// Gives back the pixels of a picture that has been drawn; `fill` writes the same premultiplied words again
    /// when it is next drawn. False, changing nothing, for a picture not drawn yet and for a drawing target.
    bool forgetPixels(std::function<bool(std::span<uint8_t>)> fill);
    /// The renderer's count of frames, when the picture was last asked for to draw.
    uint64_t lastDrawnFrame() const { return m_lastDrawn; }
    /// Tells the picture it is still drawn, as asking for its pixels does.
    void stillDrawn() { m_lastDrawn = frameCount(); }
    /// The count `lastDrawnFrame` is taken from, stepped by the renderer after each frame.
    static uint64_t frameCount();
    static void countFrame();
    /// Stepped whenever a picture's pixels are filled, packed away or drawn into: while it stays the same, every
    /// picture gives the very `picture()` and `version()` it gave before.
    static uint64_t changeCount();
    /// The pixels as straight-alpha RGBA, `width` * 4 bytes a row, whatever state the picture is in; empty when it
    /// cannot be drawn.
    std::vector<uint8_t> straightPixels();

private:
    explicit Texture(SDL_Surface* surface, std::string name);
    bool prepare();
    static void noteChange();

    /// Straight-alpha RGBA until prepared, premultiplied 0xAARRGGBB words after.
    SDL_Surface* m_surface = nullptr;
    bool m_prepared = false;
    bool m_fillPremultiplied = false;
    uint64_t m_serial = 0;
    uint64_t m_version = 0;
    uint64_t m_lastDrawn = 0;
    bool m_opaque = false;
    int m_width = 0;
    int m_height = 0;
    bool m_target = false;
    std::string m_name;
    std::function<bool(std::span<uint8_t>)> m_fill;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace zelt
