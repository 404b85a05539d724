/*
 * Keeps laid-out texts in a list ordered by last request, with a hash map from a binary key to the
 * list entry. text finds or makes an entry and moves it to the front; once its glyphs are drawn
 * into textures, rastered must be called so that their bytes count. Both then trim from the back.
 */
#include "engine/TextCache.h"

#include "engine/PackedPicture.h"
#include "engine/TextureCache.h"

#include <cstring>

namespace zelt {
namespace {

template <class T>
void append(std::string& key, const T& value)
{
    // Copies raw bytes, so T must be trivially copyable. Fixed widths let the fields follow one
    // another without separators.
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

/// Every field the layout depends on. The text goes last and the font is closed by a zero byte, so no two
/// different texts or styles give the same key.
std::string keyOf(std::string_view text, const TextStyle& style, float scale)
{
    std::string key;
    key.reserve(style.font.size() + text.size() + 32);
    key.append(style.font).push_back('\0');
    append(key, style.size);
    append(key, style.outline);
    append(key, style.boxWidth);
    append(key, style.boxHeight);
    append(key, style.align);
    append(key, style.valign);
    append(key, scale);
    key.append(text);
    return key;
}

size_t pixelBytes(const TexturePtr& texture)
{
    // Four bytes a pixel, widened before multiplying: 100 by 50 gives 20000.
    return texture ? static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4 : 0;
}

} // namespace

TextCache& TextCache::shared()
{
    static TextCache instance;
    return instance;
}

std::shared_ptr<SetText> TextCache::text(std::string_view text, const TextStyle& style, float scale)
{
    const std::string key = keyOf(text, style, scale);
    if (const auto found = m_byKey.find(key); found != m_byKey.end()) {
        // Splicing relinks the node without moving it, so the iterator in the map stays valid.
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->text;
    }
    auto made = std::make_shared<SetText>();
    made->layout = std::make_shared<const TextLayout>(text, style, scale);
    m_entries.push_front(Entry{key, made});
    // The map's key views the string inside the list node, not the local `key`, which ends with
    // this call.
    m_byKey.emplace(m_entries.front().key, m_entries.begin());
    trim();
    return made;
}

void TextCache::rastered(const std::shared_ptr<SetText>& text)
{
    // A text already dropped from the list is not found, and so not counted.
    for (auto at = m_entries.begin(); at != m_entries.end(); ++at) {
        if (at->text != text)
            continue;
        // The old count comes off first, so rasterising a text again doesn't count it twice.
        m_bytes -= at->bytes;
        at->bytes = pixelBytes(text->fill) + pixelBytes(text->outline);
        m_bytes += at->bytes;
        trim();
        return;
    }
}

void TextCache::clear()
{
    m_byKey.clear();
    m_entries.clear();
    m_bytes = 0;
}

void TextCache::packIdle()
{
    const uint64_t now = Texture::frameCount();
    for (const Entry& entry : m_entries) {
        for (const TexturePtr& glyphs : {entry.text->fill, entry.text->outline}) {
            // Skips textures with no pixels to pack and those drawn recently. Packing leaves
            // m_bytes alone, so the budget still counts the full size.
            if (!glyphs || glyphs->drawnPixels().empty() || now - glyphs->lastDrawnFrame() < TextureCache::IDLE_FRAMES)
                continue;
            if (const std::shared_ptr<const PackedPicture> packed = PackedPicture::pack(*glyphs))
                glyphs->forgetPixels([packed](std::span<uint8_t> pixels) { return packed->unpackInto(pixels); });
        }
    }
}

void TextCache::drop(std::list<Entry>::iterator at)
{
    m_bytes -= at->bytes;
    // The map entry goes first, while the string its key views still exists.
    m_byKey.erase(at->key);
    m_entries.erase(at);
}

void TextCache::trim()
{
    // A single text over the budget is dropped too: 1024 by 1024 pixels fill it exactly, and one
    // more pixel is too many. The caller's pointer keeps that text usable.
    while (!m_entries.empty() && (m_bytes > BUDGET || m_entries.size() > MOST))
        drop(std::prev(m_entries.end()));
}

} // namespace zelt
