/*
 * Wraps one render-target texture that nodes can be drawn into and that can be written out as a
 * PNG. `create` makes the target first, so a canvas it returns has a texture; `render` redraws
 * that texture, and `saveToFile` reads its pixels back.
 */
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
    // The constructor is private, so `std::make_unique` could not call it.
    return std::unique_ptr<TextureCanvas>(new TextureCanvas(renderer, std::move(texture)));
}

void TextureCanvas::render(Node& node, Color4B background)
{
    // When the target cannot be entered, the texture keeps its content and `endTarget` is not
    // called either.
    if (!m_renderer.beginTarget(*m_texture))
        return;
    m_renderer.clearTarget(background);
    node.visit(m_renderer, Transform{}, {255, 255, 255, 255});
    m_renderer.endTarget();
}

bool TextureCanvas::saveToFile(const std::string& path)
{
    // The surface made from these pixels borrows them without copying, so the vector has to
    // outlive it.
    std::vector<uint8_t> pixels = m_texture->straightPixels();
    const int w = m_texture->width(), h = m_texture->height();
    SDL_Surface* surface =
        pixels.empty() ? nullptr
                       : SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        log::warning("could not save {}: {}", path, SDL_GetError());
    if (surface)
        SDL_FreeSurface(surface);
    return saved;
}

} // namespace zelt
