#pragma once

#include "engine/Geometry.h"

#include <string>

namespace zelt {

enum class Key { Unknown, Return, Backspace, Delete, Escape, Tab, Left, Right, Up, Down, Home, End };

/// One user input, in design points (y upwards). The mouse acts as the finger.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        /// `wheel` holds the scroll in points (y upwards).
        Wheel,
        Key,
        /// Typed text, UTF-8.
        Text,
        /// Text being composed by an input method, not yet typed; `cursor` is where its caret stands.
        Composition,
        /// Text pasted from the clipboard.
        Paste,
    };

    Kind kind = Kind::PointerMove;
    Vec2 point;
    Vec2 wheel;
    Key key = Key::Unknown;
    std::string text;
    int cursor = 0;
    /// For pointer moves: whether the button (the finger) is down.
    bool pressed = false;
};

} // namespace zelt
