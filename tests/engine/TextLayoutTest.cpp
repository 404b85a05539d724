#include "engine/TextLayout.h"

#include "engine/Utf8.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace zelt {
namespace {

TextStyle boxed(float width, float height = 0)
{
    TextStyle style;
    style.boxWidth = width;
    style.boxHeight = height;
    return style;
}

std::string joined(const TextLayout& layout, std::string_view separator)
{
    std::string out;
    for (std::size_t k = 0; k < layout.lineCount(); ++k)
        out += (k ? std::string(separator) : "") + layout.line(k);
    return out;
}

/// The width in points of one line set alone, unwrapped.
float widthOf(const std::string& line)
{
    return TextLayout(line, TextStyle{}, 1).width();
}

TEST(TextLayout, MeasuresOneLineAtOnceAndKeepsItsSizeAtEveryScale)
{
    const TextLayout one("Brave Rowan", TextStyle{}, 1);
    ASSERT_TRUE(one.hasFont());
    EXPECT_EQ(one.lineCount(), 1u);
    EXPECT_GT(one.width(), 80);
    EXPECT_GT(one.height(), 24);
    EXPECT_LT(one.height(), 36);
    for (float scale : {1.5f, 2.f, 3.f}) {
        const TextLayout sharp("Brave Rowan", TextStyle{}, scale);
        EXPECT_NEAR(sharp.width(), one.width(), 2) << scale;
        EXPECT_NEAR(sharp.height(), one.height(), 1) << scale;
    }
    EXPECT_EQ(TextLayout("", TextStyle{}, 1).width(), 0);
    EXPECT_EQ(TextLayout("", TextStyle{}, 1).height(), 0);
}

TEST(TextLayout, WrapsAtSpacesWithinTheBoxAndGrowsDownwards)
{
    const std::string text = "anyone beaten the Ashen Gate yet?";
    const TextLayout layout(text, boxed(150), 1);
    ASSERT_GT(layout.lineCount(), 1u);
    EXPECT_EQ(joined(layout, " "), text);
    for (std::size_t k = 0; k < layout.lineCount(); ++k)
        EXPECT_LE(widthOf(layout.line(k)), 150) << layout.line(k);
    EXPECT_EQ(layout.width(), 150);
    const float lineHeight = TextLayout("x", TextStyle{}, 1).height();
    EXPECT_FLOAT_EQ(layout.height(), lineHeight * static_cast<float>(layout.lineCount()));

    // A fixed height is kept whatever the text needs; explicit breaks start paragraphs.
    EXPECT_EQ(TextLayout(text, boxed(150, 20), 1).height(), 20);
    EXPECT_EQ(TextLayout("a\n\nb", TextStyle{}, 1).lineCount(), 3u);
}

TEST(TextLayout, WrapsChineseAndOverlongWordsBetweenCharacters)
{
    const std::string chinese = "\xE6\x9A\x97\xE5\xA4\x9C\xE6\xA3\xAE\xE6\x9E\x97\xE7\x9A\x84\xE5\x8B\x87\xE8\x80"
                                "\x85\xE4\xBB\xAC\xE8\xB8\x8F\xE4\xB8\x8A\xE4\xBA\x86\xE6\x97\x85\xE9\x80\x94";
    for (const std::string& text : {chinese, std::string("Supercalifragilisticexpialidocious")}) {
        const TextLayout layout(text, boxed(100), 1);
        ASSERT_GT(layout.lineCount(), 1u) << text;
        EXPECT_EQ(joined(layout, ""), text);
        for (std::size_t k = 0; k < layout.lineCount(); ++k)
            EXPECT_LE(widthOf(layout.line(k)), 100) << layout.line(k);
    }
    // A closing mark stays with the character before it rather than begin a line.
    const std::string comma = "\xEF\xBC\x8C";
    for (float width : {55.f, 70.f, 85.f, 100.f}) {
        const TextLayout layout("\xE5\x8B\x87\xE8\x80\x85" + comma + "\xE8\xB8\x8F\xE4\xB8\x8A" + comma +
                                    "\xE6\x97\x85\xE9\x80\x94",
                                boxed(width), 1);
        for (std::size_t k = 0; k < layout.lineCount(); ++k)
            EXPECT_NE(layout.line(k).rfind(comma, 0), 0u) << width << ": " << layout.line(k);
    }
    // Chinese glyphs come from the fallback face, so they have a width of their own.
    EXPECT_GT(widthOf("\xE4\xB8\xAD"), 10);
}

TEST(TextLayout, DrawsAMarkForBytesThatAreNotText)
{
    const TextLayout layout("ok\xFF\xFEok", TextStyle{}, 1);
    ASSERT_EQ(layout.lineCount(), 1u);
    const auto decoded = utf8::decode(layout.line(0));
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), U"ok\uFFFD\uFFFDok");
    EXPECT_GT(layout.width(), widthOf("okok"));
}

/// The pixels of `surface`, row by row.
std::vector<Uint32> pixelsOf(SDL_Surface* surface)
{
    std::vector<Uint32> out;
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        out.insert(out.end(), pixels + y * surface->pitch / 4, pixels + y * surface->pitch / 4 + surface->w);
    return out;
}

TEST(TextLayout, LayoutsOfOtherSizesInBetweenChangeNothingThatOneDraws)
{
    // The faces are shared by every size: a layout drawn after others, of other sizes and outlines, Latin and
    // Chinese, draws as it did at first.
    TextStyle style;
    style.outline = 2;
    const TextLayout first("Brave Rowan \u52c7", style, 1.5f);
    const SurfacePtr glyphs = first.rasterise(false), outline = first.rasterise(true);
    ASSERT_TRUE(glyphs && outline);
    const std::vector<Uint32> glyphPixels = pixelsOf(glyphs.get()), outlinePixels = pixelsOf(outline.get());
    for (float size : {12.f, 40.f}) {
        TextStyle other;
        other.size = size;
        other.outline = float(int(size) % 3);
        const TextLayout between("Gold \u91d1 and more", other, 2);
        EXPECT_TRUE(between.rasterise(false));
        EXPECT_EQ(pixelsOf(first.rasterise(false).get()), glyphPixels) << size;
        EXPECT_EQ(pixelsOf(first.rasterise(true).get()), outlinePixels) << size;
        EXPECT_EQ(TextLayout("Brave Rowan \u52c7", style, 1.5f).width(), first.width()) << size;
    }
}

TEST(TextLayout, OutlineWidensTheContentByTwiceItsWidth)
{
    TextStyle outlined;
    outlined.outline = 3;
    const TextLayout plain("Fight", TextStyle{}, 1);
    const TextLayout thick("Fight", outlined, 1);
    EXPECT_FLOAT_EQ(thick.width(), plain.width() + 6);
    EXPECT_FLOAT_EQ(thick.height(), plain.height() + 6);
    EXPECT_NE(thick.rasterise(true), nullptr);
    EXPECT_EQ(plain.rasterise(true), nullptr);
}

/// The columns that hold any visible pixel, as [first, last].
std::pair<int, int> inkColumns(SDL_Surface* surface)
{
    int first = surface->w;
    int last = -1;
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if ((pixels[y * surface->pitch / 4 + x] >> 24) > 128)
                first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

TEST(TextLayout, RastersAtTheScaleAndPlacesLinesByAlignment)
{
    TextStyle style = boxed(300);
    style.align = TextAlign::Right;
    const TextLayout right("Sweep", style, 2);
    const auto surface = right.rasterise(false);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 600);
    EXPECT_EQ(surface->h, static_cast<int>(std::ceil(right.height() * 2 - 0.01f)));
    const auto [first, last] = inkColumns(surface.get());
    EXPECT_GT(first, 400);
    EXPECT_GT(last, 580);

    style.align = TextAlign::Left;
    const auto left = TextLayout("Sweep", style, 2).rasterise(false);
    EXPECT_LT(inkColumns(left.get()).first, 20);

    // In a tall box the text stands at the top unless told otherwise.
    style.boxHeight = 200;
    const auto rowsOf = [&](TextVAlign valign) {
        style.valign = valign;
        const auto drawn = TextLayout("Sweep", style, 1).rasterise(false);
        SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, drawn->h, drawn->w, 32, SDL_PIXELFORMAT_ARGB8888);
        const auto* from = static_cast<const Uint32*>(drawn->pixels);
        auto* to = static_cast<Uint32*>(turned->pixels);
        for (int y = 0; y < drawn->h; ++y)
            for (int x = 0; x < drawn->w; ++x)
                to[x * turned->pitch / 4 + y] = from[y * drawn->pitch / 4 + x];
        const auto rows = inkColumns(turned);
        SDL_FreeSurface(turned);
        return rows;
    };
    EXPECT_LT(rowsOf(TextVAlign::Top).second, 40);
    EXPECT_NEAR((rowsOf(TextVAlign::Center).first + rowsOf(TextVAlign::Center).second) / 2.0, 100, 12);
    EXPECT_GT(rowsOf(TextVAlign::Bottom).first, 160);
}

TEST(TextLayout, AnUnreadableFontDrawsNothing)
{
    const std::string junk = testing::TempDir() + "junk.ttf";
    std::ofstream(junk) << "not a font";
    FontLibrary::instance().setFileResolver([&](std::string_view) { return junk; });
    const TextLayout layout("Brave Rowan", TextStyle{}, 1);
    FontLibrary::instance().setFileResolver({});
    EXPECT_FALSE(layout.hasFont());
    EXPECT_EQ(layout.width(), 0);
    EXPECT_EQ(layout.rasterise(false), nullptr);
}

} // namespace
} // namespace zelt
