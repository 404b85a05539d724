#pragma once

#include "engine/TextLayout.h"
#include "engine/Texture.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zelt {

/// A text laid out for one style at one pixel scale, and once drawn its white glyphs and outline as textures.
/// Labels of the same text and style share one.
struct SetText {
    std::shared_ptr<const TextLayout> layout;
    TexturePtr fill;
    TexturePtr outline;
    /// The renderer the glyphs were rasterised for; 0 before they are.
    uint64_t generation = 0;
};

/// The texts labels have set lately, so that a label made again for a text it had before (a screen opened again)
/// neither measures nor rasterises it anew. It holds at most `BUDGET` bytes of glyph pixels and `MOST` texts,
/// letting the least recently asked for go first; what a label holds stays usable after the cache lets it go.
class TextCache {
public:
    static constexpr size_t BUDGET = 4u << 20;
    static constexpr size_t MOST = 1024;

    static TextCache& shared();

    /// The laid-out text, made on first use.
    std::shared_ptr<SetText> text(std::string_view text, const TextStyle& style, float scale);
    /// Counts the glyphs of `text` once they are rasterised, letting older texts go past the budget.
    void rastered(const std::shared_ptr<SetText>& text);
    void clear();
    /// Packs the glyphs of texts no frame has drawn for `TextureCache::IDLE_FRAMES` (a closed screen's labels,
    /// a text set before): they take a fraction of the memory so, and unpack when next drawn.
    void packIdle();

    size_t size() const { return m_entries.size(); }
    /// Bytes of glyph pixels held.
    size_t bytes() const { return m_bytes; }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<SetText> text;
        size_t bytes = 0;
    };

    void drop(std::list<Entry>::iterator at);
    void trim();

    std::list<Entry> m_entries; // most recently asked for first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> m_byKey;
    size_t m_bytes = 0;
};

} // namespace zelt
