/*
 * Turns the command line into run options, or into a message and an exit status. CLI11 writes most
 * values straight into one options object, while the frame size arrives as text and is checked
 * after parsing. The data folder's default is worked out last, when parsing has left it empty.
 */
#include "hosts/desktop/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace zelt {
namespace {

/// The largest frame side that the game accepts.
constexpr int MAX_SIDE = 8192;

/// Reads "WxH" into a frame size, or says what is wrong.
std::string readSize(const std::string& text, Options& options)
{
    int width = 0;
    int height = 0;
    char separator = 0;
    char extra = 0;
    // The fourth conversion catches trailing text: 640x960 fills three fields and passes, while
    // 640x960p fills four and 640x fills two, so both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &extra) != 3 || separator != 'x' ||
        width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        return "--size takes WIDTHxHEIGHT, such as 640x960";
    options.width = width;
    options.height = height;
    return {};
}

} // namespace

std::string defaultDataDir()
{
    // An empty variable counts as unset; otherwise the folder would become /zelt at the root.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/zelt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zelt";
    return ".zelt";
}

ParsedOptions parseOptions(int argc, const char* const* argv)
{
    Options options;
    std::string size;
    CLI::App app{"Zelt, a hero-collecting role-playing game", "zelt"};
    app.add_option("--data-dir", options.dataDir, "the storage path, holding phone/, tmpdir/ and the settings");
    app.add_option("--user", options.userId, "the store platform's user id; by default one made at first run");
    app.add_option("--size", size, "the frame size that the game is told, WIDTHxHEIGHT (640x960)");
    app.add_flag("--verbose", options.verbose, "log diagnostics");
    app.add_flag("--headless", options.headless, "draw into memory, with no display or sound device");
    app.add_option("--script", options.script, "play the lines of FILE, then quit")->check(CLI::ExistingFile);
    app.add_flag("--fast", options.fast, "step a virtual clock instead of waiting");
    app.add_flag("--strict", options.strict, "end with status 3 when a picture, sound, text or cell is missing");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, so the help text comes back through here, with status 0.
        std::ostringstream out;
        std::ostringstream err;
        const int status = app.exit(error, out, err);
        return {std::nullopt, out.str() + err.str(), status};
    }
    // Without --size the text stays empty and the 640x960 defaults hold.
    if (!size.empty())
        if (auto problem = readSize(size, options); !problem.empty())
            return {std::nullopt, problem + "\n", 2};
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir();
    return {options, {}, 0};
}

} // namespace zelt
