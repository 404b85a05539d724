#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelt {

/// How the desktop host was asked to run.
struct Options {
    /// Holds phone/ (the storage path), tmpdir/ and the settings.
    std::string dataDir;
    /// The store platform's user id; empty means the one kept in the data folder.
    std::string userId;
    /// The frame size that the game is told; the window scales it.
    int width = 640;
    int height = 960;
    bool verbose = false;
    bool headless = false;
    std::string script;
    /// Steps a virtual clock instead of waiting in real time.
    bool fast = false;
    /// Missing content ends the run with status 3.
    bool strict = false;
};

/// The options of the command line, or the message and status to exit with (0 after --help).
struct ParsedOptions {
    std::optional<Options> options;
    std::string message;
    int status = 0;
};
ParsedOptions parseOptions(int argc, const char* const* argv);

/// The data folder when none is given: under XDG_DATA_HOME, or ~/.local/share.
std::string defaultDataDir();

} // namespace zelt
