#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

using TTF_Font = struct _TTF_Font;

namespace zelt {

/// The TrueType faces of the game, each file opened once (once more for each outline width) and shared by every
/// pixel size: a face is set to the size it is asked at before each use (`sized`). Layouts and code name fonts
/// freely ("Arial-BoldMT", "Microsoft YaHei"); every name maps to the content's Latin face, bold when the name says
/// so, with a Chinese face behind it for the characters the first one lacks.
class FontLibrary {
public:
    /// A face, the face that fills its gaps (either may be null when absent), and the size they are drawn at.
    struct Pair {
        TTF_Font* main = nullptr;
        TTF_Font* fallback = nullptr;
        int pixelSize = 0;
        explicit operator bool() const { return main || fallback; }
    };

    static FontLibrary& instance();

    /// How a font file name ("fonts/Lato-Regular.ttf") becomes a path; by default the game's files are searched.
    /// Faces the game does not ship are asked of the installed fonts.
    void setFileResolver(std::function<std::string(std::string_view file)> resolver);

    /// The faces for `name` at `pixelSize`, drawn as outlines of `outline` pixels when that is above 0. Missing faces
    /// are logged once each.
    Pair open(std::string_view name, int pixelSize, int outline = 0);

    /// The font that draws `c`, out of `pair`; null when neither face has it.
    static TTF_Font* pick(const Pair& pair, char32_t c);

    /// `font` (one of this library's, or null) set to `pixelSize`, for the calls that follow; faces are shared, so
    /// every measure and drawing asks for its size first.
    TTF_Font* sized(TTF_Font* font, int pixelSize);

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

private:
    FontLibrary();

    enum class Face { Regular, Bold, Chinese };
    static Face faceFor(std::string_view name);
    TTF_Font* load(Face face, int pixelSize, int outline);
    std::string locate(Face face);
    void closeAll();

    std::function<std::string(std::string_view)> m_resolver;
    std::map<Face, std::string> m_paths; // "" once a face was looked for and not found
    std::map<std::tuple<Face, int>, TTF_Font*> m_open;
    /// The pixel size each open face is set to.
    std::map<TTF_Font*, int> m_sizes;
};

} // namespace zelt
