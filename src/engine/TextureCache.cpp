#include "engine/TextureCache.h"

#include "base/Missing.h"
#include "engine/Files.h"

namespace zelt {

TextureCache& TextureCache::shared()
{
    static TextureCache instance;
    return instance;
}

TexturePtr TextureCache::texture(std::string_view file)
{
    if (auto found = m_textures.find(file); found != m_textures.end())
        return found->second;
    const auto bytes = Files::shared().read(file);
    TexturePtr loaded = bytes ? Texture::fromBytes(*bytes, std::string(file)) : nullptr;
    if (!loaded) {
        reportMissing("picture", file);
        return nullptr;
    }
    m_textures.emplace(std::string(file), loaded);
    return loaded;
}

TexturePtr TextureCache::cached(std::string_view file) const
{
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::add(std::string file, TexturePtr texture)
{
    if (texture)
        m_textures.insert_or_assign(std::move(file), std::move(texture));
}

void TextureCache::remove(std::string_view file)
{
    if (auto found = m_textures.find(file); found != m_textures.end())
        m_textures.erase(found);
}

void TextureCache::removeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace zelt
