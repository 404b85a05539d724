#pragma once

#include "engine/Color.h"
#include "engine/Texture.h"

#include <memory>
#include <string>

namespace zelt {

class Node;
class Renderer;

/// Draws nodes into a texture that sprites can then show, or that can be saved.
class TextureCanvas {
public:
    /// Null without a renderer or when it cannot make the texture.
    static std::unique_ptr<TextureCanvas> create(Renderer& renderer, int width, int height);

    /// Clears the texture to `background` and draws `node` (and its children) into it as it would stand in a
    /// design area of the texture's size.
    void render(Node& node, Color4B background = {0, 0, 0, 0});
    const TexturePtr& texture() const { return m_texture; }
    /// As a PNG file; false when it could not be written.
    bool saveToFile(const std::string& path);

private:
    TextureCanvas(Renderer& renderer, TexturePtr texture);

    Renderer& m_renderer;
    TexturePtr m_texture;
};

} // namespace zelt
