#include "engine/Texture.h"

#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

namespace zelt {
namespace {

/// Whether bytes that claim to be a PNG hold whole chunks with right checksums up to the end chunk. The decoder
/// prints its own complaint about a broken file; this keeps a broken file to the one line the caller logs.
bool wholePng(std::string_view bytes)
{
    constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    if (!bytes.starts_with(signature))
        return true; // not a PNG: the decoder judges it
    auto word = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    for (size_t at = signature.size(); at + 12 <= bytes.size();) {
        const uint32_t length = word(at);
        if (length > bytes.size() - at - 12)
            return false;
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, typed, length + 4) != word(at + 8 + length))
            return false;
        if (bytes.substr(at + 4, 4) == "IEND")
            return true;
        at += 12 + length;
    }
    return false;
}

/// One pixel layout for every decoded picture: straight-alpha RGBA bytes.
SDL_Surface* normalised(SDL_Surface* surface)
{
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

uint64_t nextSerial()
{
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

/// Whether every pixel of an RGBA surface has full alpha.
bool everyPixelOpaque(SDL_Surface* surface)
{
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(surface))
        return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] != 255)
                return false;
        }
    }
    return true;
}

/// Turns straight-alpha RGBA pixels, as bytes, into the software frame's ARGB words in place; true when every one
/// of them is fully opaque.
bool toFrameOrder(uint32_t* pixels, size_t count)
{
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixel words are read as little-endian");
    uint32_t alphas = 0xFF000000u;
    for (size_t at = 0; at < count; ++at) {
        const uint32_t rgba = pixels[at]; // A B G R from the top byte down
        alphas &= rgba;
        pixels[at] = (rgba & 0xFF00FF00u) | ((rgba >> 16) & 0xFFu) | ((rgba & 0xFFu) << 16);
    }
    return alphas == 0xFF000000u;
}

bool softwareRenderer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

/// For the software renderer, the picture in the frame's own pixel layout, which it copies several times faster,
/// and open to the renderer's own fill for turned pictures.
SDL_Texture* framePixelsCopy(SDL_Renderer* renderer, SDL_Surface* surface)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!texture)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 ||
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_UnlockTexture(texture);
    return texture;
}

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : m_surface(surface), m_serial(nextSerial()), m_width(surface->w), m_height(surface->h), m_name(std::move(name))
{}

Texture::Texture(SDL_Texture* texture, int width, int height, uint64_t generation)
    : m_texture(texture), m_generation(generation), m_serial(nextSerial()), m_width(width), m_height(height),
      m_target(true)
{}

Texture::~Texture()
{
    releaseHandle();
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::fromBytes(std::string_view bytes, std::string name)
{
    if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max()) || !wholePng(bytes))
        return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return fromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, std::move(name));
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name)
{
    surface = normalised(surface);
    if (!surface)
        return nullptr;
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const uint8_t* rgba, std::string name)
{
    if (width <= 0 || height <= 0 || !rgba)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, rgba + row * width * 4,
                    static_cast<size_t>(width) * 4);
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::deferred(int width, int height, std::string name, bool opaque,
                                           std::function<bool(std::span<uint8_t>)> fill, uint64_t sameAs)
{
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 || !fill)
        return nullptr;
    std::shared_ptr<Texture> texture(new Texture(nullptr, width, height, 0));
    texture->m_target = false;
    texture->m_opaque = opaque;
    texture->m_name = std::move(name);
    texture->m_fill = std::move(fill);
    if (sameAs != 0)
        texture->m_serial = sameAs;
    return texture;
}

std::span<const uint8_t> Texture::pixels() const
{
    if (!m_surface || m_surface->pitch != m_width * 4)
        return {};
    return {static_cast<const uint8_t*>(m_surface->pixels), static_cast<size_t>(m_width) * m_height * 4};
}

std::shared_ptr<Texture> Texture::createTarget(Renderer& renderer, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, width, height, renderer.generation()));
}

SDL_Texture* Texture::handleFor(SDL_Renderer* renderer, uint64_t generation)
{
    if (m_texture && m_generation == generation)
        return m_texture;
    if (!m_surface && m_fill) {
        releaseHandle();
        m_texture = filledTexture(renderer, m_opaque);
        if (m_texture)
            m_generation = generation;
        return m_texture;
    }
    if (!m_surface)
        return nullptr; // a drawing target, or pixels given to another renderer
    releaseHandle();
    m_texture = softwareRenderer(renderer) ? framePixelsCopy(renderer, m_surface)
                                           : SDL_CreateTextureFromSurface(renderer, m_surface);
    if (m_texture) {
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        m_generation = generation;
        m_opaque = everyPixelOpaque(m_surface);
        // The renderer holds the pixels from now on.
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
    }
    return m_texture;
}

SDL_Texture* Texture::filledTexture(SDL_Renderer* renderer, bool& opaque) const
{
    opaque = false;
    if (softwareRenderer(renderer)) {
        // Filled in place and turned into the frame's own pixel layout, as every picture of the software renderer.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, m_width, m_height);
        void* locked = nullptr;
        int pitch = 0;
        const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
        const bool filled = texture && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0 &&
                            pitch == m_width * 4 && m_fill({static_cast<uint8_t*>(locked), count * 4});
        if (filled)
            opaque = toFrameOrder(static_cast<uint32_t*>(locked), count);
        if (locked)
            SDL_UnlockTexture(texture);
        if (!filled) {
            if (texture)
                SDL_DestroyTexture(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
    // Filled in place where the renderer lays rows out as given, else through a buffer of the picture's size.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, m_width, m_height);
    if (!texture)
        return nullptr;
    void* locked = nullptr;
    int pitch = 0;
    const size_t row = static_cast<size_t>(m_width) * 4;
    const size_t bytes = row * static_cast<size_t>(m_height);
    bool filled = false;
    if (SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        auto* target = static_cast<uint8_t*>(locked);
        if (static_cast<size_t>(pitch) == row) {
            filled = m_fill({target, bytes});
        } else {
            std::vector<uint8_t> buffer(bytes);
            filled = m_fill(buffer);
            for (int y = 0; filled && y < m_height; ++y)
                std::memcpy(target + static_cast<size_t>(y) * static_cast<size_t>(pitch), buffer.data() + y * row, row);
        }
        SDL_UnlockTexture(texture);
    }
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

bool Texture::drawable() const
{
    return m_surface || m_fill || (m_texture && Renderer::isAlive(m_generation));
}

void Texture::releaseHandle()
{
    // A renderer's textures go with it.
    if (m_texture && Renderer::isAlive(m_generation))
        SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
}

} // namespace zelt
