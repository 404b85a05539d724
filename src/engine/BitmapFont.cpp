/*
 * Turns the XML of a bitmap font into a table of glyphs keyed by code point. A document without a
 * font element, texture or usable line height is refused whole, while a bad glyph is only skipped.
 */
#include "engine/BitmapFont.h"

#include "base/Log.h"

#include <pugixml.hpp>

namespace zelt {

std::optional<BitmapFont> BitmapFont::parse(std::string_view xml, std::string_view name)
{
    pugi::xml_document document;
    const auto read = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("font");
    if (!read || !root) {
        log::warning("bitmap font {}: {}", name, read ? "no <font> element" : read.description());
        return std::nullopt;
    }
    BitmapFont font;
    font.size = root.attribute("size").as_int();
    // The order matters, as each value is the fallback of the next: a size of 20 alone gives a
    // line height and base of 20.
    font.lineHeight = root.attribute("lineHeight").as_int(font.size);
    font.base = root.attribute("base").as_int(font.lineHeight);
    font.texture = root.attribute("texture").as_string();
    for (const pugi::xml_node c : root.children("char")) {
        Glyph glyph{c.attribute("x").as_int(),       c.attribute("y").as_int(),       c.attribute("w").as_int(),
                    c.attribute("h").as_int(),       c.attribute("xoffset").as_int(), c.attribute("yoffset").as_int(),
                    c.attribute("xadvance").as_int()};
        // Without this check a glyph lacking an id would be filed under character 0. Zero sizes
        // pass, as a space may have no picture.
        if (glyph.w < 0 || glyph.h < 0 || !c.attribute("id")) {
            log::warning("bitmap font {}: bad glyph at offset {}", name, c.offset_debug());
            continue;
        }
        // A repeated id replaces the earlier glyph.
        font.glyphs[static_cast<char32_t>(c.attribute("id").as_uint())] = glyph;
    }
    if (font.texture.empty() || font.lineHeight <= 0) {
        log::warning("bitmap font {}: no texture or line height", name);
        return std::nullopt;
    }
    return font;
}

} // namespace zelt
