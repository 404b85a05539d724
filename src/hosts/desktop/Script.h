#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelt::script {

// The lines of a play script. Points are fractions of the frame, with y upwards.
struct Wait {
    double seconds;
};
struct WaitScreen {
    std::string screen;
    double seconds;
};
struct WaitText {
    std::string text;
    double seconds;
};
struct Tap {
    double x, y;
};
struct Drag {
    double fromX, fromY, toX, toY;
};
struct TapNode {
    std::string name;
};
struct Type {
    std::string text;
};
struct Key {
    std::string name;
};
struct Event {
    int id;
};
struct Screenshot {
    std::string file;
};
struct Dump {};

using Command = std::variant<Wait, WaitScreen, WaitText, Tap, Drag, TapNode, Type, Key, Event, Screenshot, Dump>;

/// One line of the file, as written and as understood.
struct Line {
    int number;
    std::string text;
    Command command;
};

/// How long the waiting lines wait when the script gives no time.
inline constexpr double DEFAULT_WAIT_SECONDS = 10.0;

/// The commands of a script; blank lines and lines starting with "#" are skipped. A line that cannot be understood
/// is returned in `error` as "line N: ..." and no commands are returned.
struct Parsed {
    std::vector<Line> lines;
    std::string error;
};
Parsed parse(std::string_view source);

} // namespace zelt::script
