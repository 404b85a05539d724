#pragma once

#include "engine/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace zelt {

/// Pictures by file name, each loaded once.
class TextureCache {
public:
    static TextureCache& shared();

    /// Loads the picture on first use; null, with one log line naming the file, when it is missing or corrupt.
    TexturePtr texture(std::string_view file);
    /// Only what is already loaded.
    TexturePtr cached(std::string_view file) const;
    void add(std::string file, TexturePtr texture);
    void remove(std::string_view file);
    /// Drops the textures that nothing but this cache holds.
    void removeUnused();
    void removeAll() { m_textures.clear(); }
    size_t size() const { return m_textures.size(); }

private:
    std::map<std::string, TexturePtr, std::less<>> m_textures;
};

} // namespace zelt
