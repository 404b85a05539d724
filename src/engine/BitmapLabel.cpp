/*
 * Lays a text out as pieces, each a rectangle in the node's space, and draws them. relayout
 * rebuilds the pieces when the text, font or alignment changes: a character the font has becomes a
 * rectangle of its picture, and a run of characters it lacks becomes one piece of its own.
 * Textures for such runs are made from draw, by rasterMissing, because the pixel scale comes from
 * the renderer. Fonts are shared between labels through one table that lasts as long as the
 * program.
 */
#include "engine/BitmapLabel.h"

#include "base/Missing.h"
#include "engine/BitmapFont.h"
#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zelt {

// Font and picture are held together, so a label can draw from its own pointer without going back
// to the table.
struct BitmapLabel::Loaded {
    BitmapFont font;
    TexturePtr texture;
};

namespace {

/// Fonts by file name, each read once; a file that cannot be read is remembered as null.
std::map<std::string, std::shared_ptr<const BitmapLabel::Loaded>, std::less<>>& readFonts()
{
    static std::map<std::string, std::shared_ptr<const BitmapLabel::Loaded>, std::less<>> fonts;
    return fonts;
}

std::shared_ptr<const BitmapLabel::Loaded> loadFont(std::string_view file)
{
    auto& fonts = readFonts();
    if (const auto known = fonts.find(file); known != fonts.end())
        return known->second;
    std::shared_ptr<const BitmapLabel::Loaded> loaded;
    if (const auto bytes = Files::shared().read(file)) {
        if (auto font = BitmapFont::parse(*bytes, file)) {
            const auto slash = file.rfind('/');
            // Keeps the slash: "fonts/main.fnt" gives "fonts/", to which the texture's name is
            // added. A file without a slash gives an empty folder.
            const std::string folder(slash == std::string_view::npos ? std::string_view() : file.substr(0, slash + 1));
            if (auto texture = TextureCache::shared().texture(folder + font->texture))
                loaded = std::make_shared<const BitmapLabel::Loaded>(BitmapLabel::Loaded{std::move(*font), texture});
        }
    }
    // An unreadable file, a refused document and an absent picture all end here. The null is
    // stored below, so later labels neither read nor report the file again until forgetFonts.
    if (!loaded)
        reportMissing("bitmap font", file);
    fonts.emplace(std::string(file), loaded);
    return loaded;
}

TextStyle missingStyle(const BitmapFont& font)
{
    TextStyle style;
    // A font of size 40 gives 34. Without a size the line height serves, which parse has made sure
    // is above 0.
    style.size = static_cast<float>(font.size > 0 ? font.size : font.lineHeight) * 0.85f;
    return style;
}

} // namespace

void BitmapLabel::forgetFonts()
{
    readFonts().clear();
}

BitmapLabel::BitmapLabel()
{
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<BitmapLabel> BitmapLabel::create(std::string text, std::string_view fontFile, TextAlign align)
{
    auto label = std::make_shared<BitmapLabel>();
    label->m_text = std::move(text);
    label->m_align = align;
    // Comes last, as it lays the label out and needs the text and alignment in place.
    label->setFontFile(fontFile);
    return label;
}

void BitmapLabel::setString(std::string text)
{
    // A relayout throws away the run textures, so an unchanged text is worth catching.
    if (text == m_text)
        return;
    m_text = std::move(text);
    relayout();
}

void BitmapLabel::setFontFile(std::string_view fontFile)
{
    m_fontFile = std::string(fontFile);
    // An empty name means no font and is not reported as missing.
    m_font = fontFile.empty() ? nullptr : loadFont(fontFile);
    relayout();
}

void BitmapLabel::setAlignment(TextAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    relayout();
}

void BitmapLabel::relayout()
{
    markRedraw();
    m_pieces.clear();
    // Marks the run textures as not made, so that the next draw makes them for its own scale.
    m_rasterScale = 0;
    if (!m_font) {
        setContentSize({});
        return;
    }
    const BitmapFont& font = m_font->font;
    const TextStyle style = missingStyle(font);
    const auto lineHeight = static_cast<float>(font.lineHeight);

    // Lay out with y down from the top of the first line, then turn it over once the height is known.
    std::vector<std::vector<Piece>> lines(1);
    // One entry for each line; the last is also the pen's x position on the current line.
    std::vector<float> widths(1, 0);
    std::string missing;
    // Closes the run of missing characters gathered so far and moves the pen past it. It must be
    // called before anything else is placed or a line ends, or the run would land in the wrong
    // spot.
    const auto endMissing = [&] {
        if (missing.empty())
            return;
        const TextLayout run(missing, style, 1);
        // Centres the run in its line: 30 high in a line of 40, it starts 5 below the line's top.
        const float top = static_cast<float>(lines.size() - 1) * lineHeight + (lineHeight - run.height()) / 2;
        lines.back().push_back(Piece{{}, Rect{widths.back(), top, run.width(), run.height()}, missing, nullptr});
        widths.back() += run.width();
        missing.clear();
    };
    for (char32_t c : utf8::decode(m_text)) {
        if (c == U'\n') {
            endMissing();
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        const BitmapFont::Glyph* glyph = font.find(c);
        if (!glyph) {
            // Gathered rather than placed at once, so that neighbouring characters share one
            // layout and one texture.
            utf8::append(missing, c);
            continue;
        }
        endMissing();
        // On the second line, with a line height of 40 and an offset of 6, the top is 46.
        const float top = static_cast<float>(lines.size() - 1) * lineHeight + static_cast<float>(glyph->yoffset);
        lines.back().push_back(Piece{Rect(static_cast<float>(glyph->x), static_cast<float>(glyph->y),
                                          static_cast<float>(glyph->w), static_cast<float>(glyph->h)),
                                     Rect(widths.back() + static_cast<float>(glyph->xoffset), top,
                                          static_cast<float>(glyph->w), static_cast<float>(glyph->h)),
                                     {},
                                     nullptr});
        // The pen moves by the advance, not by the picture's width, so a glyph may reach outside
        // the width measured for its line.
        widths.back() += static_cast<float>(glyph->xadvance);
    }
    endMissing();

    const float width = *std::max_element(widths.begin(), widths.end());
    // An empty text still has one entry in `lines`, hence the special case. A newline at the end
    // does add a line's height.
    const float height = m_text.empty() ? 0 : static_cast<float>(lines.size()) * lineHeight;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // In a label 100 wide, a line of 60 moves by 20 when centred and by 40 when set right.
        float shift = 0;
        if (m_align == TextAlign::Center)
            shift = (width - widths[k]) / 2;
        else if (m_align == TextAlign::Right)
            shift = width - widths[k];
        for (Piece& piece : lines[k]) {
            // Turns y over and goes from the top edge to the bottom one: in a height of 80, a
            // piece 20 high with its top at 46 gets y = 14.
            piece.local.origin = {piece.local.origin.x + shift,
                                  height - piece.local.origin.y - piece.local.size.height};
            m_pieces.push_back(std::move(piece));
        }
    }
    setContentSize({width, height});
}

// Needs m_font, which draw has checked. Positions stay as they are, since relayout measures at
// scale 1; only the textures change with the scale.
void BitmapLabel::rasterMissing(float scale)
{
    markRedraw();
    m_rasterScale = scale;
    const TextStyle style = missingStyle(m_font->font);
    for (Piece& piece : m_pieces)
        if (!piece.missing.empty())
            piece.raster = Texture::fromSurface(TextLayout(piece.missing, style, scale).rasterise(false).release(),
                                                "bitmap label run");
}

void BitmapLabel::draw(Renderer& renderer, const Transform& world)
{
    if (!m_font || m_pieces.empty())
        return;
    const float scale = renderer.pixelScale();
    // True on the first draw after a relayout and whenever the scale changes; otherwise the
    // textures are used again.
    if (std::abs(scale - m_rasterScale) > 0.001f)
        rasterMissing(scale);
    const Color4B color = drawColor();
    for (const Piece& piece : m_pieces) {
        if (!piece.missing.empty()) {
            // A run whose texture could not be made is left out, and the rest is still drawn.
            if (piece.raster)
                renderer.drawQuad(*piece.raster, Rect{{0, 0}, piece.raster->size()}, piece.local, world, color);
        } else if (!piece.local.size.empty()) {
            renderer.drawQuad(*m_font->texture, piece.source, piece.local, world, color);
        }
    }
}

} // namespace zelt
