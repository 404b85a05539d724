#pragma once

#include "engine/Texture.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>

namespace zelt {

/// Pictures by file name, each loaded once. Purged pictures stay decoded in a store of bounded size, so that a
/// screen opened again does not decode its pictures again; a stored picture is taken back only while its file
/// still holds the same bytes.
class TextureCache {
public:
    /// What the store of purged pictures holds at most, in bytes of decoded pixels.
    static constexpr size_t PURGED_BUDGET = 16u << 20;

    static TextureCache& shared();

    /// Loads the picture on first use; null, with one log line naming the file, when it is missing or corrupt.
    TexturePtr texture(std::string_view file);
    /// Only what is already loaded.
    TexturePtr cached(std::string_view file) const;
    void add(std::string file, TexturePtr texture);
    void remove(std::string_view file);
    /// Drops the textures that nothing but this cache holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return m_textures.size(); }
    /// Bytes of decoded pixels kept for purged pictures.
    size_t purgedBytes() const { return m_purgedBytes; }

private:
    struct Loaded {
        TexturePtr texture;
        uint32_t checksum = 0; // of the encoded bytes; 0 for pictures added from memory
        size_t encodedSize = 0;
    };
    struct Purged {
        std::string file;
        Loaded loaded;
        size_t bytes = 0;
    };

    void keepPurged(std::string file, Loaded loaded);
    void dropPurged(std::list<Purged>::iterator at);

    std::map<std::string, Loaded, std::less<>> m_textures;
    std::list<Purged> m_purged; // most recently purged first
    std::map<std::string, std::list<Purged>::iterator, std::less<>> m_purgedByFile;
    size_t m_purgedBytes = 0;
};

} // namespace zelt
