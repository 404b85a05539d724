#pragma once

#include "engine/FontLibrary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace zelt {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// How a label sets its text. Lengths are in points.
struct TextStyle {
    std::string font = "Lato";
    float size = 24;
    float outline = 0;
    float boxWidth = 0;  // 0: no wrapping, a line per paragraph
    float boxHeight = 0; // 0: as tall as the text
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;

    bool operator==(const TextStyle&) const = default;
};

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A text broken into lines for one style at one pixel scale (pixels per point), measured at once and drawn on demand.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, float scale);

    /// The content size in points: the box where it is given, else the text's extent.
    float width() const { return m_width; }
    float height() const { return m_height; }
    std::size_t lineCount() const { return m_lines.size(); }
    std::string line(std::size_t index) const;
    /// False when no font could be opened: nothing will be drawn.
    bool hasFont() const { return static_cast<bool>(m_fonts); }

    /// White glyphs on transparent pixels, of the content size times the scale; the outline when `outline` is set.
    /// Null when there is nothing to draw.
    SurfacePtr rasterise(bool outline) const;

private:
    using Line = std::vector<char32_t>;

    int measure(const Line& line) const;
    void wrap(const Line& paragraph, int limit);
    void renderLine(SDL_Surface* target, const Line& line, int x, int y, bool outline) const;

    TextStyle m_style;
    float m_scale;
    int m_outline = 0; // pixels
    /// `font`, one of this layout's, at this layout's size (faces are shared across sizes).
    TTF_Font* sized(TTF_Font* font) const { return FontLibrary::instance().sized(font, m_fonts.pixelSize); }

    FontLibrary::Pair m_fonts;
    FontLibrary::Pair m_outlineFonts;
    int m_lineSkip = 0;
    int m_ascent = 0;
    std::vector<Line> m_lines;
    std::vector<int> m_lineWidths;
    float m_width = 0;
    float m_height = 0;
};

} // namespace zelt
