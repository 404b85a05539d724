#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/Kit.h"

#include <memory>
#include <string>
#include <string_view>

namespace zelt {

/// The pieces a list row of the game is made of, placed on the row's layer: its stretched background, a
/// captioned button in the row's menu, labels, an icon in its frame and a count badge on a picture.
namespace row {

inline constexpr const char* BACKGROUND = "QV_CommonOneBg.png";
inline constexpr const char* ITEM_FRAME = "QV_wupinkuang.png";
inline constexpr const char* COUNT_BADGE = "QV_Txt_Num_BG.png";
/// Captions stand above the row's menu.
inline constexpr int CAPTION_Z = 10;

/// The row's background, stretched to `size` about `centre`; null without the picture.
std::shared_ptr<NineSliceSprite> background(Node& layer, Vec2 centre, Size size, int z = 0);

/// A two-state button at `at`, scaled by `scale`, in `menu`, with its caption picture on `layer` above it.
kit::CaptionedButton button(Menu& menu, Node& layer, Vec2 at, std::string_view caption, float scale,
                            MenuItem::Callback callback);

/// A label at `at` with the anchor's x (y centred), added to `layer`.
LabelPtr text(Node& layer, std::string words, Vec2 at, float anchorX, Color3B colour, float size = 24,
              const char* font = kit::BODY_FONT, int z = 0);

/// An icon in a frame at `at`: the frame first, the icon above it, both at `scale`. Returns the icon, or null when
/// its picture is missing (the frame stays, an empty place).
SpritePtr framedIcon(Node& layer, std::string_view icon, std::string_view frame, Vec2 at, float scale, int z = 0);

/// A count badge at the lower right corner of `picture`: the badge picture and the count over it. `frameWidth` is
/// the width the badge is placed against (the slot's frame); 0 takes the picture's own width.
void countBadge(Node& picture, const std::string& count, float frameWidth = 0);

} // namespace row
} // namespace zelt
