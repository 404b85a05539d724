#pragma once

#include "engine/PackedPicture.h"
#include "engine/Texture.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>

namespace zelt {

/// Pictures by file name, each loaded once. A picture decoded from a file is packed as well (see PackedPicture);
/// when it is purged its packed pixels stay in a store of bounded size, so that a screen opened again unpacks its
/// pictures instead of decoding their files. A stored picture is taken back only while its file still holds the
/// same bytes.
class TextureCache {
public:
    /// What the store of purged pictures holds at most, in bytes of packed pixels.
    static constexpr size_t PURGED_BUDGET = 16u << 20;
    static constexpr uint64_t IDLE_FRAMES = 20;
    static constexpr size_t IDLE_BYTES = 256u << 10;

    static TextureCache& shared();

    /// Loads the picture on first use; null, with one log line naming the file, when it is missing or corrupt.
    /// With `packedUntilDrawn` (a sheet, of which a screen may show no frame at all) a newly decoded picture is
    /// kept packed until it is first drawn.
    TexturePtr texture(std::string_view file, bool packedUntilDrawn = false);
    /// Only what is already loaded.
    TexturePtr cached(std::string_view file) const;
    void add(std::string file, TexturePtr texture);
    void remove(std::string_view file);
    /// Drops the textures that nothing but this cache holds.
    void removeUnused();
    /// Packs again the pictures from files, of at least `IDLE_BYTES`, that something still holds but no frame
    /// has drawn for `IDLE_FRAMES`: a shared sheet drawn by one screen, a closed screen kept for later. Each
    /// unpacks when it is next drawn.
    void packIdle();
    void removeAll();
    size_t size() const { return m_textures.size(); }
    /// Bytes of packed pixels kept for purged pictures.
    size_t purgedBytes() const { return m_purgedBytes; }

private:
    /// Which bytes of its file a picture was decoded from.
    struct Source {
        uint32_t checksum = 0;
        size_t encodedSize = 0; // 0 for pictures added from memory
    };
    struct Loaded {
        TexturePtr texture;
        Source source;
        /// The packed pixels an unpacked picture comes from, alive only until it is first drawn.
        std::weak_ptr<const PackedPicture> packed;
        bool fromFile = false;
    };
    struct Purged {
        std::string file;
        Source source;
        std::shared_ptr<const PackedPicture> packed;
    };

    void keepPurged(std::string file, Source source, std::shared_ptr<const PackedPicture> packed);
    void dropPurged(std::list<Purged>::iterator at);

    std::map<std::string, Loaded, std::less<>> m_textures;
    std::list<Purged> m_purged; // most recently purged first
    std::map<std::string, std::list<Purged>::iterator, std::less<>> m_purgedByFile;
    size_t m_purgedBytes = 0;
};

} // namespace zelt
