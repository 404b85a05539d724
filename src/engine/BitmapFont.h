#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zelt {

/// A font drawn from one picture: white glyphs, tinted when shown. Read from our ".fnt" XML.
struct BitmapFont {
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0; // in the picture, pixels, y down
        int xoffset = 0, yoffset = 0;   // from the pen and the top of the line
        int xadvance = 0;
    };

    int size = 0;
    int lineHeight = 0;
    int base = 0;
    std::string texture; // the picture's name, beside the font file
    std::unordered_map<char32_t, Glyph> glyphs;

    const Glyph* find(char32_t c) const
    {
        const auto it = glyphs.find(c);
        return it == glyphs.end() ? nullptr : &it->second;
    }

    /// Null for a document that is not a font; `name` only labels the log line.
    static std::optional<BitmapFont> parse(std::string_view xml, std::string_view name);
};

} // namespace zelt
