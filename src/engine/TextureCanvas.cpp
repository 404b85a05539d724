#include "engine/TextureCanvas.h"

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace zelt {

TextureCanvas::TextureCanvas(Renderer& renderer, TexturePtr texture)
    : m_renderer(renderer), m_texture(std::move(texture))
{}

std::unique_ptr<TextureCanvas> TextureCanvas::create(Renderer& renderer, int width, int height)
{
    TexturePtr texture = Texture::createTarget(renderer, width, height);
    if (!texture) {
        log::warning("no drawing texture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<TextureCanvas>(new TextureCanvas(renderer, std::move(texture)));
}

void TextureCanvas::render(Node& node, Color4B background)
{
    if (!m_renderer.beginTarget(*m_texture))
        return;
    SDL_Renderer* sdl = m_renderer.handle();
    SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, background.a);
    SDL_RenderClear(sdl);
    node.visit(m_renderer, Transform{}, {255, 255, 255, 255});
    m_renderer.endTarget();
}

bool TextureCanvas::saveToFile(const std::string& path)
{
    if (!m_renderer.beginTarget(*m_texture))
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, m_texture->width(), m_texture->height(), 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface && SDL_RenderReadPixels(m_renderer.handle(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                                 surface->pitch) == 0;
    m_renderer.endTarget();
    saved = saved && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        log::warning("could not save {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace zelt
