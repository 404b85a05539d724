/*
 * Keeps pictures by file name so that each is decoded as seldom as possible. m_textures holds
 * those on offer; when removeUnused finds one that nobody else holds, its packed pixels move to a
 * purged store limited by PURGED_BUDGET. A later request for that file reads it again and, if size
 * and checksum still match, unpacks the kept copy instead of decoding. The purged store is a list,
 * newest first, with an index by name and a byte total, and these three must change together.
 * packIdle separately shrinks pictures that are still held but have not been drawn lately.
 */
#include "engine/TextureCache.h"

#include "base/Missing.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"

#include <fmt/format.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace zelt {
namespace {

uint32_t checksumOf(std::string_view bytes)
{
    uLong sum = crc32(0, nullptr, 0);
    // zlib takes the length as a uInt, so larger input goes in parts, each continuing the sum of
    // the one before. With a 32-bit uInt, 5 GiB takes two rounds.
    for (size_t at = 0; at < bytes.size();) {
        const size_t part = std::min<size_t>(bytes.size() - at, std::numeric_limits<uInt>::max());
        sum = crc32(sum, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(part));
        at += part;
    }
    return static_cast<uint32_t>(sum);
}

} // namespace

TextureCache& TextureCache::shared()
{
    static TextureCache instance;
    return instance;
}

TexturePtr TextureCache::texture(std::string_view file, bool packedUntilDrawn)
{
    // A hit returns before the file is read, so a file changed on disk goes unnoticed while its
    // picture is held here.
    if (auto found = m_textures.find(file); found != m_textures.end())
        return found->second.texture;
    const auto bytes = Files::shared().read(file);
    if (!bytes) {
        reportMissingPicture(file);
        return nullptr;
    }
    const Source source{checksumOf(*bytes), bytes->size()};
    if (auto kept = m_purgedByFile.find(file); kept != m_purgedByFile.end()) {
        // The packed pixels and the comparison are taken out first, because dropPurged destroys
        // the entry. It goes either way: a match moves back into m_textures, and a mismatch is out
        // of date. If unpacking fails, the file is decoded below.
        std::shared_ptr<const PackedPicture> packed = kept->second->packed;
        const bool same =
            kept->second->source.encodedSize == source.encodedSize && kept->second->source.checksum == source.checksum;
        dropPurged(kept->second);
        if (TexturePtr unpacked = same ? packed->texture(std::string(file)) : nullptr) {
            m_textures.emplace(std::string(file), Loaded{unpacked, source, packed, true});
            return unpacked;
        }
    }
    TexturePtr decoded = Texture::fromBytes(*bytes, std::string(file));
    if (!decoded) {
        const auto size = Texture::declaredSize(*bytes);
        reportDamaged("picture", Files::shared().fullPath(file),
                      size && std::max(size->first, size->second) > Texture::largestSide
                          ? fmt::format("it says it is {}x{} pixels, more than {} a side", size->first, size->second,
                                        Texture::largestSide)
                          : std::string("it does not decode as a picture"));
        return nullptr;
    }
    // On success the freshly decoded pixels are released on return, and the caller gets a picture
    // that unpacks when drawn. If packing fails, the decoded picture is kept as usual.
    if (packedUntilDrawn) {
        const std::shared_ptr<const PackedPicture> packed = PackedPicture::pack(*decoded);
        if (TexturePtr unpacked = packed ? packed->texture(std::string(file)) : nullptr) {
            m_textures.emplace(std::string(file), Loaded{unpacked, source, packed, true});
            return unpacked;
        }
    }
    // Otherwise packed only when it is purged: while it is in use its pixels are held once.
    m_textures.emplace(std::string(file), Loaded{decoded, source, {}, true});
    return decoded;
}

// Looks only among the held pictures: it neither reads a file nor revives a purged copy.
TexturePtr TextureCache::cached(std::string_view file) const
{
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second.texture;
}

void TextureCache::add(std::string file, TexturePtr texture)
{
    if (!texture)
        return;
    // A purged copy under this name would hold the older file's pixels, so it must not outlive the
    // replacement.
    if (auto kept = m_purgedByFile.find(file); kept != m_purgedByFile.end())
        dropPurged(kept->second);
    m_textures.insert_or_assign(std::move(file), Loaded{std::move(texture)});
}

void TextureCache::remove(std::string_view file)
{
    if (auto found = m_textures.find(file); found != m_textures.end())
        m_textures.erase(found);
    if (auto kept = m_purgedByFile.find(file); kept != m_purgedByFile.end())
        dropPurged(kept->second);
}

void TextureCache::removeUnused()
{
    // The last frame's commands hold what it drew, for the nodes that draw it again.
    if (Director* director = Director::GetSingleton())
        director->renderer().releasePictures();
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        // A count of 1 means that the cache holds the only reference.
        if (entry->second.texture.use_count() != 1) {
            ++entry;
            continue;
        }
        // The iterator steps on before its entry is taken out of the map. The extracted node owns
        // the picture until the end of this round, so it can still be packed below.
        auto node = m_textures.extract(entry++);
        // Only pictures decoded from a file are packed, and can be checked against it when asked for again; one
        // never drawn since it was unpacked still has its packed pixels.
        if (!node.mapped().fromFile)
            continue;
        std::shared_ptr<const PackedPicture> packed = node.mapped().packed.lock();
        if (!packed)
            packed = PackedPicture::pack(*node.mapped().texture);
        if (packed)
            keepPurged(std::move(node.key()), node.mapped().source, std::move(packed));
    }
    // A screen's pictures and the nodes that drew them are gone by now: the pages the allocator keeps free go back
    // to the system, so that what the process holds between screens is what the next one uses.
    malloc_trim(0);
}

void TextureCache::packIdle()
{
    const uint64_t now = Texture::frameCount();
    for (auto& [file, loaded] : m_textures) {
        Texture& texture = *loaded.texture;
        // Pictures not drawn yet, and drawing targets, report no drawn pixels and so count as 0
        // bytes. A drawn 800 by 600 picture counts as 1,920,000.
        if (!loaded.fromFile || now - texture.lastDrawnFrame() < IDLE_FRAMES ||
            texture.drawnPixels().size() * 4 < IDLE_BYTES)
            continue;
        std::shared_ptr<const PackedPicture> packed = loaded.packed.lock();
        if (!packed)
            packed = PackedPicture::pack(texture);
        // The callback owns the packed pixels, while the cache entry only refers to them weakly.
        // Holders keep the same Texture, which fills itself again when next drawn.
        if (packed && texture.forgetPixels([packed](std::span<uint8_t> pixels) { return packed->unpackInto(pixels); }))
            loaded.packed = packed;
    }
}

void TextureCache::removeAll()
{
    m_textures.clear();
    m_purgedByFile.clear();
    m_purged.clear();
    m_purgedBytes = 0;
}

void TextureCache::keepPurged(std::string file, Source source, std::shared_ptr<const PackedPicture> packed)
{
    // Refused before anything is evicted: a copy over the whole budget would otherwise push out
    // every other one and then itself.
    if (packed->bytes() > PURGED_BUDGET)
        return;
    if (auto kept = m_purgedByFile.find(file); kept != m_purgedByFile.end())
        dropPurged(kept->second);
    m_purgedBytes += packed->bytes();
    m_purged.push_front(Purged{file, source, std::move(packed)});
    m_purgedByFile.emplace(std::move(file), m_purged.begin());
    // Drops the oldest from the back. The new copy fits the budget alone, so the loop ends before
    // reaching it.
    while (m_purgedBytes > PURGED_BUDGET)
        dropPurged(std::prev(m_purged.end()));
}

// The iterator is taken by value because callers pass the one stored in the index entry erased
// here. The list entry goes last, since its size and name are still needed.
void TextureCache::dropPurged(std::list<Purged>::iterator at)
{
    m_purgedBytes -= at->packed->bytes();
    m_purgedByFile.erase(at->file);
    m_purged.erase(at);
}

} // namespace zelt
