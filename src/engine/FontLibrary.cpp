/*
 * Opens fonts on demand and pairs a Latin face with a Chinese one behind it. A name goes through
 * faceFor to load, which returns the handle it already has or asks locate for a path, first from
 * the resolver or the game's files, then from fontconfig. Failures are remembered as empty paths
 * and null handles, so they are not tried again until setFileResolver clears everything. That call
 * also closes the fonts, so a Pair taken before it must not be used afterwards.
 */
#include "engine/FontLibrary.h"

#include "base/Log.h"
#include "base/Missing.h"
#include "engine/Files.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace zelt {
namespace {

struct FaceFile {
    std::string_view file;   // as the content publishes it
    std::string_view family; // as the installed fonts know it
    std::string_view style;
};

// Indexed by the value of Face in locate, so the entries must keep the order of that enum:
// Regular, Bold, Chinese.
constexpr std::array faceFiles{
    FaceFile{"fonts/Lato-Regular.ttf", "Lato", "Regular"},
    FaceFile{"fonts/Lato-Bold.ttf", "Lato", "Bold"},
    FaceFile{"fonts/wqy-microhei.ttc", "WenQuanYi Micro Hei", "Regular"},
};

/// Asks the installed fonts for an exact family and style; "" when they hold none.
bool askedInstalledFonts = false;

std::string installedFont(const FaceFile& face)
{
    if (!FcInit())
        return {};
    // Set only once fontconfig has started, so that the destructor shuts it down only if it was
    // used.
    askedInstalledFonts = true;
    std::string path;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(face.family).c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(std::string(face.style).c_str()));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
    // FcFontList returns only fonts that match the pattern, where FcFontMatch would offer the
    // nearest substitute.
    if (FcFontSet* found = FcFontList(nullptr, pattern, fields)) {
        FcChar8* file = nullptr;
        // The string belongs to the font set, so it is copied into path before the set is
        // destroyed.
        if (found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    return path;
}

bool contains(std::string_view text, std::string_view word)
{
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               // The casts matter because tolower is undefined for negative values, which the
               // bytes of non-ASCII names can be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

} // namespace

FontLibrary& FontLibrary::instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        log::error("fonts: {}", TTF_GetError());
}

FontLibrary::~FontLibrary()
{
    closeAll();
    if (askedInstalledFonts)
        FcFini();
}

void FontLibrary::closeAll()
{
    for (auto& [key, font] : m_open)
        if (font)
            TTF_CloseFont(font);
    m_open.clear();
    // Sizes are keyed by pointer, so a stale entry could be taken for the size of a new font at
    // the same address.
    m_sizes.clear();
}

void FontLibrary::setFileResolver(std::function<std::string(std::string_view)> resolver)
{
    m_resolver = std::move(resolver);
    m_paths.clear();
    closeAll();
}

FontLibrary::Face FontLibrary::faceFor(std::string_view name)
{
    // "Arial-BoldMT" gives Bold and "Microsoft YaHei" gives Regular. Chinese is never chosen by
    // name; open asks for it directly.
    return contains(name, "bold") || contains(name, "black") || contains(name, "heavy") ? Face::Bold : Face::Regular;
}

std::string FontLibrary::locate(Face face)
{
    // An empty path counts as known, which keeps a missing face from being searched for and
    // reported again.
    if (auto known = m_paths.find(face); known != m_paths.end())
        return known->second;
    const FaceFile& file = faceFiles[static_cast<std::size_t>(face)];
    std::string path = m_resolver ? m_resolver(file.file) : Files::shared().fullPath(file.file);
    if (path.empty())
        path = installedFont(file);
    if (path.empty())
        reportMissing("font", file.file);
    else
        log::debug("fonts: {} is {}", file.file, path);
    return m_paths[face] = path;
}

TTF_Font* FontLibrary::load(Face face, int pixelSize, int outline)
{
    // The size is not part of the key, but the outline is, since it is set on the handle. Asking
    // for size 20 and then 30 with outline 0 returns one handle, still at 20 until sized changes
    // it.
    const auto key = std::make_tuple(face, outline);
    if (auto open = m_open.find(key); open != m_open.end())
        return open->second;
    TTF_Font* font = nullptr;
    if (const std::string path = locate(face); !path.empty()) {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) {
            reportMissing("font", path);
            // Emptying the path stops other outline widths of this face from trying the same bad
            // file.
            m_paths[face].clear();
        } else {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (outline > 0)
                TTF_SetFontOutline(font, outline);
            m_sizes[font] = pixelSize;
        }
    }
    return m_open[key] = font;
}

TTF_Font* FontLibrary::sized(TTF_Font* font, int pixelSize)
{
    if (!font)
        return nullptr;
    int& current = m_sizes[font];
    // The record changes only when SDL_ttf accepts the size, so a failed change is tried again at
    // the next call.
    if (current != pixelSize && TTF_SetFontSize(font, pixelSize) == 0)
        current = pixelSize;
    return font;
}

FontLibrary::Pair FontLibrary::open(std::string_view name, int pixelSize, int outline)
{
    // A size of 0 or -3 becomes 1. Negative outlines become 0 and so share the plain face's
    // handle.
    pixelSize = std::max(pixelSize, 1);
    outline = std::max(outline, 0);
    return {load(faceFor(name), pixelSize, outline), load(Face::Chinese, pixelSize, outline), pixelSize};
}

TTF_Font* FontLibrary::pick(const Pair& pair, char32_t c)
{
    if (pair.main && TTF_GlyphIsProvided32(pair.main, c))
        return pair.main;
    if (pair.fallback && TTF_GlyphIsProvided32(pair.fallback, c))
        return pair.fallback;
    return nullptr;
}

} // namespace zelt
