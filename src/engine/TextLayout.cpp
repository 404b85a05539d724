/*
 * Breaks a text into lines for a box, measures them and draws them into SDL surfaces. The
 * constructor does the whole layout: it opens the fonts at a rounded pixel size, cuts the text
 * into paragraphs at newlines and hands each to wrap, which appends to m_lines. Line height,
 * widths and content size are derived from those lines, so they are worked out after wrapping.
 * rasterise only reads this state, so fill and outline can be drawn from one layout. Measuring and
 * drawing share forEachRun, and so split a line between main and fallback font in the same way.
 */
#include "engine/TextLayout.h"

#include "engine/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

namespace zelt {
namespace {

constexpr SDL_Color white{255, 255, 255, 255};

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// Ideographs, kana, hangul and full-width forms: a line may break before and after each of them.
bool breaksAround(char32_t c)
{
    // The two excluded ranges are Arabic presentation forms, whose letters join, and the emoji
    // blocks; wrap treats both as parts of a word.
    return c >= 0x2E80 && !(c >= 0xFE70 && c <= 0xFEFF) && !(c >= 0x1F000 && c <= 0x1FFFF);
}

/// Closing marks of Chinese text, which must not begin a line: they stay with the character before them.
bool closesPhrase(char32_t c)
{
    constexpr std::u32string_view marks = U"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\u300D\u300F\u3011"
                                          U"\u300B\u3009\u2019\u201D,.;:!?)";
    return marks.find(c) != std::u32string_view::npos;
}

/// Runs of characters that one font draws, as UTF-8 for the font.
template <class Visit>
void forEachRun(const FontLibrary::Pair& fonts, const std::vector<char32_t>& line, Visit&& visit)
{
    std::string run;
    TTF_Font* runFont = nullptr;
    for (char32_t c : line) {
        TTF_Font* font = FontLibrary::pick(fonts, c);
        if (!font)
            continue;
        // A change of font ends the run, which must go out with the font it was collected for,
        // before runFont moves on. With "ab" and "c" in the main font and an ideograph between
        // them in the fallback, there are three visits.
        if (font != runFont && !run.empty()) {
            visit(runFont, run);
            run.clear();
        }
        runFont = font;
        utf8::append(run, c);
    }
    if (!run.empty())
        visit(runFont, run);
}

} // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float scale)
    : m_style(style), m_scale(scale > 0 ? scale : 1)
{
    const int pixelSize = static_cast<int>(std::lround(style.size * m_scale));
    // A thin outline still gets one pixel: 0.2 points at scale 1 rounds to 0 and is raised to 1.
    // Zero is kept for no outline at all.
    m_outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * m_scale))) : 0;
    auto& library = FontLibrary::instance();
    m_fonts = library.open(style.font, pixelSize);
    if (m_outline)
        m_outlineFonts = library.open(style.font, pixelSize, m_outline);

    if (m_fonts) {
        const char32_t unknown = FontLibrary::pick(m_fonts, utf8::replacement) ? utf8::replacement : U'?';
        Line paragraph;
        // The outline takes room on both sides of the box. A 100 point box at scale 2 with a 3
        // pixel outline leaves 200 - 6 = 194 pixels for glyphs.
        const int limit = style.boxWidth > 0
                              ? std::max(1, static_cast<int>(std::floor(style.boxWidth * m_scale)) - 2 * m_outline)
                              : INT_MAX;
        bool usesMain = false;
        bool usesFallback = false;
        for (char32_t c : utf8::decode(text)) {
            if (c == U'\n') {
                wrap(paragraph, limit);
                paragraph.clear();
                continue;
            }
            if (c == U'\r')
                continue;
            if (c == U'\t')
                c = U' ';
            TTF_Font* font = FontLibrary::pick(m_fonts, c);
            if (!font)
                font = FontLibrary::pick(m_fonts, c = unknown);
            (font == m_fonts.main ? usesMain : usesFallback) = true;
            paragraph.push_back(c);
        }
        wrap(paragraph, limit);
        // Only fonts the text uses count towards the line height, so a tall fallback does not
        // spread out lines that never need it. Text with no characters to draw, such as bare
        // newlines, goes by the main font.
        for (TTF_Font* font :
             {usesMain || !usesFallback ? m_fonts.main : nullptr, usesFallback ? m_fonts.fallback : nullptr})
            if (font) {
                m_lineSkip = std::max(m_lineSkip, TTF_FontLineSkip(sized(font)));
                m_ascent = std::max(m_ascent, TTF_FontAscent(sized(font)));
            }
        if (m_lineSkip == 0 && m_fonts.fallback) {
            m_lineSkip = TTF_FontLineSkip(sized(m_fonts.fallback));
            m_ascent = TTF_FontAscent(sized(m_fonts.fallback));
        }
        for (const Line& line : m_lines)
            m_lineWidths.push_back(measure(line));
    }
    // Wrapping an empty paragraph yields one empty line. That is right for a blank line inside a
    // text, but an empty text has to count as no lines and no height.
    if (text.empty())
        m_lines.clear(), m_lineWidths.clear();

    const int widest = m_lineWidths.empty() ? 0 : *std::max_element(m_lineWidths.begin(), m_lineWidths.end());
    const int extentX = m_lines.empty() ? 0 : widest + 2 * m_outline;
    const int extentY = m_lines.empty() ? 0 : static_cast<int>(m_lines.size()) * m_lineSkip + 2 * m_outline;
    m_width = style.boxWidth > 0 ? style.boxWidth : static_cast<float>(extentX) / m_scale;
    m_height = style.boxHeight > 0 ? style.boxHeight : static_cast<float>(extentY) / m_scale;
}

std::string TextLayout::line(std::size_t index) const
{
    return index < m_lines.size() ? utf8::encode(m_lines[index]) : std::string();
}

// Adds up the plain fonts' run widths in pixels, without the outline. A run that cannot be
// measured adds nothing.
int TextLayout::measure(const Line& line) const
{
    int total = 0;
    forEachRun(m_fonts, line, [&](TTF_Font* font, const std::string& run) {
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(sized(font), run.c_str(), &w, &h) == 0)
            total += w;
    });
    return total;
}

// Fills lines greedily, unit by unit, and appends them to m_lines. A unit is a word, or one
// breakable character with its closing marks, plus the spaces after it. The units of "ab cd" are
// "ab " and "cd".
void TextLayout::wrap(const Line& paragraph, int limit)
{
    Line line;
    const auto trimmed = [](Line l) {
        while (!l.empty() && isSpace(l.back()))
            l.pop_back();
        return l;
    };
    const auto flush = [&] {
        m_lines.push_back(trimmed(line));
        line.clear();
    };
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // The next unit ends after its trailing spaces, or right after a character that lines may break around.
        std::size_t end = i;
        if (breaksAround(paragraph[end])) {
            ++end;
            while (end < paragraph.size() && closesPhrase(paragraph[end]))
                ++end;
        } else {
            while (end < paragraph.size() && !isSpace(paragraph[end]) && !breaksAround(paragraph[end]))
                ++end;
        }
        while (end < paragraph.size() && isSpace(paragraph[end]))
            ++end;
        Line candidate = line;
        candidate.insert(candidate.end(), paragraph.begin() + static_cast<std::ptrdiff_t>(i),
                         paragraph.begin() + static_cast<std::ptrdiff_t>(end));
        // Trailing spaces are left out of the width, so a word that just fits is not pushed down
        // by the space after it. Without a box nothing is measured and the paragraph stays one
        // line.
        if (limit == INT_MAX || measure(trimmed(candidate)) <= limit) {
            line = std::move(candidate);
            i = end;
        } else if (!line.empty()) {
            // The unit is not consumed here: the next pass tries it again on an empty line.
            flush();
            while (i < paragraph.size() && isSpace(paragraph[i]))
                ++i;
        } else {
            // A word wider than the box on its own: break it between characters, at least one a line.
            for (; i < end; ++i) {
                Line longer = line;
                longer.push_back(paragraph[i]);
                // An empty line accepts its first character whatever its width, which guarantees
                // progress even at a limit of 1. Spaces may run over the limit, since flush trims
                // them.
                if (!line.empty() && !isSpace(paragraph[i]) && measure(longer) > limit)
                    break;
                line = std::move(longer);
            }
            if (i < end)
                flush();
        }
    }
    // Emits the last, partly filled line; for an empty paragraph this is the blank line itself.
    flush();
}

void TextLayout::renderLine(SDL_Surface* target, const Line& line, int x, int y, bool outline) const
{
    int pen = x;
    forEachRun(m_fonts, line, [&](TTF_Font* font, const std::string& run) {
        int advance = 0;
        int h = 0;
        // The pen advances by the plain font's width in the outline pass too, so that both passes
        // place their runs alike.
        TTF_SizeUTF8(sized(font), run.c_str(), &advance, &h);
        TTF_Font* drawn = font;
        int shift = 0;
        if (outline) {
            drawn = font == m_fonts.main ? m_outlineFonts.main : m_outlineFonts.fallback;
            shift = m_outline;
        }
        if (drawn) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(sized(drawn), run.c_str(), white)) {
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                // Runs share a baseline: with m_ascent 30, a font of ascent 24 starts 6 pixels
                // lower. Outlined glyphs reach further out on each side, so they move left and up
                // by the outline's width.
                SDL_Rect at{pen - shift, y + m_ascent - TTF_FontAscent(sized(font)) - shift, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, target, &at);
                SDL_FreeSurface(glyphs);
            }
        }
        pen += advance;
    });
}

SurfacePtr TextLayout::rasterise(bool outline) const
{
    if (m_lines.empty() || (outline && !m_outline))
        return nullptr;
    // Dividing by the scale and multiplying back can land a hair above a whole number; taking off
    // 0.01 keeps ceil from adding a pixel. The minimum of 1 covers lines without any width.
    const int w = std::max(1, static_cast<int>(std::ceil(m_width * m_scale - 0.01f)));
    const int h = std::max(1, static_cast<int>(std::ceil(m_height * m_scale - 0.01f)));
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        return nullptr;
    // Transparent white rather than transparent black: blending white glyphs over it changes only
    // the alpha, so soft edges do not turn grey.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const int block = static_cast<int>(m_lines.size()) * m_lineSkip;
    // With h 100, a block of 60 and an outline of 2, the text starts at 2 for top, 20 for center
    // and 38 for bottom. A block taller than the box can give a negative y, and the blit clips
    // what falls outside.
    int y = m_outline;
    if (m_style.valign == TextVAlign::Center)
        y = (h - block) / 2;
    else if (m_style.valign == TextVAlign::Bottom)
        y = h - m_outline - block;
    for (std::size_t k = 0; k < m_lines.size(); ++k, y += m_lineSkip) {
        int x = m_outline;
        if (m_style.align == TextAlign::Center)
            x = (w - m_lineWidths[k]) / 2;
        else if (m_style.align == TextAlign::Right)
            x = w - m_outline - m_lineWidths[k];
        renderLine(surface.get(), m_lines[k], x, y, outline);
    }
    return surface;
}

} // namespace zelt
