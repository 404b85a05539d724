#pragma once

#include "engine/Node.h"
#include "engine/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

class Texture;
struct BitmapFont;

/// A text drawn from a bitmap font (a ".fnt" file and its picture of white glyphs), tinted by the node's colour.
/// Characters the font lacks, such as those of a player's name, are drawn from the TrueType faces at the font's
/// size, so any name shows. A missing font logs once and draws nothing.
class BitmapLabel : public Node {
public:
    BitmapLabel();
    static std::shared_ptr<BitmapLabel> create(std::string text, std::string_view fontFile,
                                               TextAlign align = TextAlign::Left);

    const std::string& string() const { return m_text; }
    void setString(std::string text);
    const std::string& fontFile() const { return m_fontFile; }
    void setFontFile(std::string_view fontFile);
    void setAlignment(TextAlign align);
    /// Whether the font file was read.
    bool hasFont() const { return m_font != nullptr; }
    /// Forgets every font read so far, and those found missing, so that the next label reads its file again;
    /// labels made before keep the font they hold.
    static void forgetFonts();

    void draw(Renderer& renderer, const Transform& world) override;

    struct Loaded;

private:
    /// A piece of the text: a glyph of the font, or a run of characters it lacks.
    struct Piece {
        Rect source;         // in the font's picture, for glyphs
        Rect local;          // where it is drawn, y up
        std::string missing; // the run's text, for runs the font lacks
        std::shared_ptr<Texture> raster;
    };

    void relayout();
    void rasterMissing(float scale);

    std::string m_text;
    std::string m_fontFile;
    TextAlign m_align = TextAlign::Left;
    std::shared_ptr<const Loaded> m_font;
    std::vector<Piece> m_pieces;
    float m_rasterScale = 0;
};

using BitmapLabelPtr = std::shared_ptr<BitmapLabel>;

} // namespace zelt
