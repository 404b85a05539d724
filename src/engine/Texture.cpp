#include "engine/Texture.h"

#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace zelt {
namespace {

/// One pixel layout for every decoded picture: straight-alpha RGBA bytes.
SDL_Surface* normalised(SDL_Surface* surface)
{
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : m_surface(surface), m_width(surface->w), m_height(surface->h), m_name(std::move(name))
{}

Texture::Texture(SDL_Texture* texture, int width, int height, uint64_t generation)
    : m_texture(texture), m_generation(generation), m_width(width), m_height(height)
{}

Texture::~Texture()
{
    releaseHandle();
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::fromBytes(std::string_view bytes, std::string name)
{
    if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max()))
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
    if (!m_surface)
        return nullptr; // a drawing target of another renderer
    releaseHandle();
    m_texture = SDL_CreateTextureFromSurface(renderer, m_surface);
    if (m_texture) {
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        m_generation = generation;
    }
    return m_texture;
}

void Texture::releaseHandle()
{
    // A renderer's textures go with it.
    if (m_texture && Renderer::isAlive(m_generation))
        SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
}

} // namespace zelt
