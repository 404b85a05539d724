#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zelt::script {

// The lines of a play script. Points are fractions of the frame, with y upwards.
//
//   wait SECONDS                  passes that much of the game's time (for what has no condition to wait on)
//   wait-screen CLASS [SECONDS]   until the screen object CLASS, such as MainPageUI, is shown
//   wait-screen-anew CLASS [SECONDS]
//                                 until CLASS is shown again after this line began: built and put on screen anew,
//                                 whether it was hidden meanwhile or was already shown and rebuilt
//   wait-text TEXT                until a visible text holds TEXT
//   wait-text-for SECONDS TEXT    the same with a limit of its own (what another client does may take longer)
//   wait-text-gone TEXT           until no visible text holds TEXT, such as a tip that has had its time
//   wait-node-text NAME TEXT      until a shown text named NAME reads exactly TEXT: one number among others
//   wait-node NAME [SECONDS]      until a touch would reach the shown node NAME, as tap-node waits for it, but
//                                 without touching: for a node that comes in place of another of the same look,
//                                 or before a screenshot, for the window that holds NAME to have come to rest
//   tap X Y, drag X Y X Y         a touch, or a finger moved over eight frames; both wait until the input reaches
//                                 the screens (the busy overlay is not holding it, the game has handled the events
//                                 that came before, which may raise it, and a window takes it)
//   tap-node NAME                 a touch at the centre of the shown node or picture NAME, once a touch there would
//                                 reach it: no busy overlay, the node in sight (not scrolled away), within the
//                                 window that takes the input, enabled, and standing still: its whole box (so
//                                 its scale too) unchanged over a frame, and no action that will end running on
//                                 it or on what carries it (a window popping or sliding in may pause between its
//                                 steps), nor a scroll view carrying it still moving. What pulses or bobs for ever
//                                 is taken where it stands in its frame.
//   type TEXT, key return|backspace, event ID, screenshot FILE, dump
//   activity-page PAGE            chooses the activity centre's page (0 sign-in, 1 cheese, 2 VIP gift bags,
//                                 3 athletics, 7 recharge awards, 8 consumption awards) as a button that opens it
//                                 would, before an `event 110` shows the centre; for the pages no button opens
//
// The waiting lines, taps and drags fail when their condition is not met within their limit (SECONDS, by default
// DEFAULT_WAIT_SECONDS), saying why.
struct Wait {
    double seconds;
};
struct WaitScreen {
    std::string screen;
    double seconds;
};
struct WaitScreenAnew {
    std::string screen;
    double seconds;
};
struct WaitText {
    std::string text;
    double seconds;
};
struct WaitTextGone {
    std::string text;
    double seconds;
};
struct WaitNode {
    std::string name;
    double seconds;
};
struct WaitNodeText {
    std::string name;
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
struct ActivityPage {
    int page;
};
struct Screenshot {
    std::string file;
};
struct Dump {};

using Command = std::variant<Wait, WaitScreen, WaitScreenAnew, WaitText, WaitTextGone, WaitNode, WaitNodeText, Tap,
                             Drag, TapNode, Type, Key, Event, ActivityPage, Screenshot, Dump>;

/// One line of the file, as written and as understood.
struct Line {
    int number;
    std::string text;
    Command command;
};

/// How long the waiting lines, taps and drags wait when the script gives no time: long enough for a server slowed
/// by a loaded machine, since a limit only bounds how late a line that will never come true fails.
inline constexpr double DEFAULT_WAIT_SECONDS = 300.0;

/// The commands of a script; blank lines and lines starting with "#" are skipped. A line that cannot be understood
/// is returned in `error` as "line N: ..." and no commands are returned.
struct Parsed {
    std::vector<Line> lines;
    std::string error;
};
Parsed parse(std::string_view source);

} // namespace zelt::script
