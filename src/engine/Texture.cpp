#include "engine/Texture.h"

#include "engine/Blend.h"
#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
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
        return true; // not a PNG: its own decoder judges it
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

uint32_t bigEndian(std::string_view bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

/// A JPEG's size, from the first frame header among its segments.
std::optional<std::pair<uint32_t, uint32_t>> jpegSize(std::string_view bytes)
{
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length of their own
            at += 2;
            continue;
        }
        const uint32_t length = bigEndian(bytes, at + 2, 2);
        // Every start of frame but the huffman table (C4), the arithmetic conditioning (CC) and the JPEG
        // extension (C8) markers: precision, then height, then width.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length >= 7 && at + 9 <= bytes.size())
            return std::pair{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        if (marker == 0xDA || length < 2) // the scan came before any frame header
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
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

std::atomic<uint64_t> frames{0};
std::atomic<uint64_t> changes{0};

uint64_t nextSerial()
{
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

/// Turns straight-alpha RGBA pixels, as bytes, into premultiplied 0xAARRGGBB words in place; true when every one
/// of them is fully opaque.
bool toFrameOrder(SDL_Surface* surface)
{
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixel words are read as little-endian");
    uint32_t alphas = 0xFF000000u;
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t rgba = row[x]; // A B G R from the top byte down
            const uint32_t a = rgba >> 24;
            alphas &= rgba;
            row[x] = a == 255 ? (rgba & 0xFF00FF00u) | ((rgba >> 16) & 0xFFu) | ((rgba & 0xFFu) << 16)
                              : blend::premultiplied(rgba & 0xFFu, (rgba >> 8) & 0xFFu, (rgba >> 16) & 0xFFu, a);
        }
    }
    return (alphas & 0xFF000000u) == 0xFF000000u;
}

SDL_Surface* newSurface(int width, int height)
{
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : m_surface(surface), m_serial(nextSerial()), m_width(surface ? surface->w : 0), m_height(surface ? surface->h : 0),
      m_name(std::move(name))
{}

Texture::~Texture()
{
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::optional<std::pair<uint32_t, uint32_t>> Texture::declaredSize(std::string_view bytes)
{
    // A PNG's header chunk comes first: its length (13), "IHDR", the width and the height.
    constexpr std::string_view png{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    if (bytes.starts_with(png) && bytes.size() >= 24)
        return std::pair{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"))
        return jpegSize(bytes);
    return std::nullopt;
}

std::shared_ptr<Texture> Texture::fromBytes(std::string_view bytes, std::string name)
{
    if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max()) || !wholePng(bytes))
        return nullptr;
    // Only the kinds whose size is known before decoding: the decoders of others (drawings to rasterise among
    // them) could take any size the file asks for. The game's own pictures are all PNGs.
    const auto size = declaredSize(bytes);
    if (!size || size->first > largestSide || size->second > largestSide)
        return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Each by its own decoder: the library's own choice goes by what the bytes hold, and a JPEG's bytes might also
    // hold what makes it take them for a drawing.
    SDL_Surface* surface = nullptr;
    if (stream) {
        surface = bytes.starts_with('\x89') ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
        SDL_RWclose(stream);
    }
    // The decoder reads its own header; what it makes is held to the bound all the same.
    if (surface && (uint32_t(surface->w) > largestSide || uint32_t(surface->h) > largestSide)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return fromSurface(surface, std::move(name));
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
    SDL_Surface* surface = newSurface(width, height);
    if (!surface)
        return nullptr;
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, rgba + row * width * 4,
                    static_cast<size_t>(width) * 4);
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::deferred(int width, int height, std::string name, bool opaque,
                                           std::function<bool(std::span<uint8_t>)> fill, uint64_t sameAs,
                                           bool premultiplied)
{
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 || !fill)
        return nullptr;
    std::shared_ptr<Texture> texture(new Texture(nullptr, std::move(name)));
    texture->m_width = width;
    texture->m_height = height;
    texture->m_opaque = opaque;
    texture->m_fill = std::move(fill);
    texture->m_fillPremultiplied = premultiplied;
    if (sameAs != 0)
        texture->m_serial = sameAs;
    return texture;
}

std::span<const uint8_t> Texture::pixels() const
{
    if (!m_surface || m_prepared || m_surface->pitch != m_width * 4)
        return {};
    return {static_cast<const uint8_t*>(m_surface->pixels), static_cast<size_t>(m_width) * m_height * 4};
}

std::shared_ptr<Texture> Texture::createTarget(Renderer&, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* surface = newSurface(width, height);
    if (!surface)
        return nullptr;
    std::memset(surface->pixels, 0, size_t(surface->pitch) * size_t(height));
    std::shared_ptr<Texture> texture(new Texture(surface, "canvas"));
    texture->m_target = true;
    texture->m_prepared = true;
    return texture;
}

bool Texture::prepare()
{
    if (m_prepared)
        return m_surface != nullptr;
    noteChange();
    if (!m_surface && m_fill) {
        // Filled in place, once, the first time it is drawn.
        SDL_Surface* surface = newSurface(m_width, m_height);
        if (!surface)
            return false;
        const size_t bytes = size_t(surface->pitch) * size_t(m_height);
        if (surface->pitch != m_width * 4 || !m_fill({static_cast<uint8_t*>(surface->pixels), bytes})) {
            SDL_FreeSurface(surface);
            return false;
        }
        // What the fill held (a packed copy) goes now.
        m_fill = nullptr;
        m_surface = surface;
        if (m_fillPremultiplied) {
            m_prepared = true;
            return true;
        }
    }
    if (!m_surface || SDL_MUSTLOCK(m_surface))
        return false;
    m_opaque = toFrameOrder(m_surface);
    m_prepared = true;
    return true;
}

std::span<const uint32_t> Texture::drawnPixels() const
{
    if (!m_prepared || m_target || !m_surface || m_surface->pitch != m_width * 4)
        return {};
    return {static_cast<const uint32_t*>(m_surface->pixels), size_t(m_width) * size_t(m_height)};
}

uint64_t Texture::frameCount()
{
    return frames.load(std::memory_order_relaxed);
}

void Texture::countFrame()
{
    frames.fetch_add(1, std::memory_order_relaxed);
}

uint64_t Texture::changeCount()
{
    return changes.load(std::memory_order_relaxed);
}

void Texture::noteChange()
{
    changes.fetch_add(1, std::memory_order_relaxed);
}

bool Texture::forgetPixels(std::function<bool(std::span<uint8_t>)> fill)
{
    if (!fill || !m_prepared || m_target || !m_surface)
        return false;
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
    m_prepared = false;
    m_fill = std::move(fill);
    noteChange();
    m_fillPremultiplied = true;
    return true;
}

raster::Picture Texture::picture()
{
    m_lastDrawn = frameCount();
    if (!prepare())
        return {};
    return {static_cast<const uint32_t*>(m_surface->pixels), m_surface->pitch / 4, m_width, m_height,
            m_opaque && !m_target};
}

raster::Pixels Texture::canvas()
{
    if (!m_target || !m_surface)
        return {};
    return {static_cast<uint32_t*>(m_surface->pixels), m_surface->pitch / 4, m_width, m_height};
}

std::vector<uint8_t> Texture::straightPixels()
{
    if (!m_prepared) {
        const std::span<const uint8_t> held = pixels();
        if (!held.empty())
            return {held.begin(), held.end()};
    }
    const raster::Picture drawn = picture();
    if (!drawn.pixels)
        return {};
    std::vector<uint8_t> rgba(size_t(m_width) * size_t(m_height) * 4);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const uint32_t p = drawn.pixels[std::ptrdiff_t(y) * drawn.pitch + x];
            const uint32_t a = p >> 24;
            uint8_t* out = &rgba[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (p >> (16 - 8 * c)) & 0xFFu;
                out[c] = uint8_t(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a));
            }
            out[3] = uint8_t(a);
        }
    }
    return rgba;
}

bool Texture::drawable() const
{
    return m_surface || m_fill;
}

} // namespace zelt
