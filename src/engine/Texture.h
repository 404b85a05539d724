#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace zelt {

class Renderer;

/// A picture in memory. A decoded picture keeps its pixels until a renderer first draws it, and then they live in
/// that renderer only, so that they are not held twice; drawing targets live in one renderer only.
class Texture {
public:
    /// A picture from encoded bytes, judged by content (PNG, JPEG and the like); null when they do not decode.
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
    static std::shared_ptr<Texture> deferred(int width, int height, std::string name, bool opaque,
                                             std::function<bool(std::span<uint8_t>)> fill, uint64_t sameAs = 0);
    /// A texture to draw into; null when `renderer` cannot make one.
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
    /// picture, and once a renderer has them.
    std::span<const uint8_t> pixels() const;
    /// Whether the picture can still be drawn: it holds or can fill its pixels, or the renderer that took them is
    /// alive.
    bool drawable() const;
    /// Tells this picture's pixels apart from every other picture's made in the process, earlier ones at the same
    /// address too; a picture unpacked again from the pixels of an earlier one keeps that one's serial.
    uint64_t serial() const { return m_serial; }
    /// Whether every pixel is fully opaque; known once the picture has been handed to a renderer.
    bool opaque() const { return m_opaque; }

    /// The renderer's own texture, made on first use; null when it cannot be made.
    SDL_Texture* handleFor(SDL_Renderer* renderer, uint64_t generation);

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(SDL_Texture* texture, int width, int height, uint64_t generation);
    void releaseHandle();
    SDL_Texture* filledTexture(SDL_Renderer* renderer, bool& opaque) const;

    SDL_Surface* m_surface = nullptr;
    SDL_Texture* m_texture = nullptr;
    uint64_t m_generation = 0;
    uint64_t m_serial = 0;
    bool m_opaque = false;
    int m_width = 0;
    int m_height = 0;
    bool m_target = false;
    std::string m_name;
    std::function<bool(std::span<uint8_t>)> m_fill;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace zelt
