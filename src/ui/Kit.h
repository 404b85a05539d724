#pragma once

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "services/GameEventId.h"
#include "tables/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zelt {
class Node;
}

/// What screens build their views from, written once: window sizes and fractions, the house fonts and colours,
/// pictures and stretched panels by name, captioned buttons, labels, tips.
namespace zelt::kit {

inline constexpr const char* BODY_FONT = "Microsoft YaHei";
inline constexpr const char* BOLD_FONT = "Arial-BoldMT";
inline constexpr Color3B IVORY{244, 236, 216};
inline constexpr Color3B GOLD{233, 196, 106};
inline constexpr Color3B GREEN{50, 220, 50};
inline constexpr Color3B LIME{166, 196, 23};
inline constexpr Color3B AMBER{247, 206, 0};

/// The centre part of a stretched picture, as fractions of its own size.
struct Insets {
    float x, y, width, height;
};
inline constexpr Insets PANEL_INSETS{0.25f, 0.25f, 0.5f, 0.5f};
inline constexpr Insets FRAME_INSETS{0.2f, 0.2f, 0.6f, 0.6f};
inline constexpr Insets ROW_INSETS{0.15f, 0.15f, 0.7f, 0.7f};

/// The visible window, in design points.
Size windowSize();
/// The layout scale of the window against the 768x1024 design.
float uiScale();
/// A point at fractions of the window.
Vec2 atWindow(float fx, float fy);
/// Puts `node` at fractions of the window.
void placeAt(Node& node, float fx, float fy);

/// A sprite of a sheet frame, else of a picture file; null when neither exists.
SpritePtr picture(std::string_view name);
/// A stretched picture of a sheet frame, else of a file, anchored at its centre.
std::shared_ptr<NineSliceSprite> stretched(std::string_view name, Insets insets);

/// A label in a house font.
LabelPtr label(std::string text, float size, Color3B colour = IVORY, const char* font = BODY_FONT);

/// "done/goal" of a task, with what was done held between none and the goal (a goal below 0 is none).
std::string progressText(int done, int goal);

/// Scales `node` to `fullScale`, or smaller, keeping its proportions, so that it stays within `room` (in its
/// parent's points; 0 in a dimension leaves that dimension free). Call it again whenever the text changes: a long
/// name or a large number is drawn smaller rather than past the edge of its box.
void fitInto(Node& node, Size room, float fullScale = 1);

/// A shared two-state button with a caption picture on it, both at the layout scale. The caption is not a child
/// of the button so that callers can put it above the menu.
struct CaptionedButton {
    std::shared_ptr<MenuItemImage> item;
    SpritePtr caption;
};
CaptionedButton captionedButton(std::string_view caption, MenuItem::Callback callback);

/// How dark the shade behind a dialog is: what lies behind stays in sight but no longer reads through the dialog.
inline constexpr uint8_t DIALOG_SHADE = 175;
/// Darkens the whole window behind `dialog`, a full-window node: a layer under all its children.
void shadeBehind(Node& dialog);
/// Whether a dialog that `shadeBehind` darkened stands on the running scene, shown.
bool dialogShown();

/// The floating tip with a text, or with the language text of `id`.
void showTip(const std::string& text);
void showTip(Text id);
void showTip(int textId);

/// The common click of a button.
void clickSound();
/// Queues a game event without arguments.
void pushEvent(GAME_EVENT_ID id);
/// Queues a screen's show event with the close argument, which hides a screen that closes that way.
void pushClose(GAME_EVENT_ID show);

/// The language text of `id`.
std::string text(int id);
inline std::string text(Text id)
{
    return text(static_cast<int>(id));
}

} // namespace zelt::kit
