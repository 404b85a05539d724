#pragma once

#include "engine/Menu.h"
#include "ui/Kit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelt {

/// Another player as a list row shows them: arena rivals, and the escort's plunder candidates.
struct Opponent {
    uint64_t guid = 0;
    std::string name;
    /// The rank words, such as "Rank 12"; empty for none.
    std::string rankText;
    int level = 0;
    int vipLevel = 0;
    /// Hero table ids of the line-up, in order; a hero without a picture leaves its place empty.
    std::vector<int> heroIds;
};

/// What a row offers beyond the player's figures. A button is built only when its callback is set.
struct OpponentRowOptions {
    Color3B levelColour{255, 255, 255};
    bool showHeroes = true;
    MenuItem::Callback onView;
    /// From the row's centre, as fractions of the window height, and the button's scale (times the layout scale).
    float viewDy = 0;
    float viewScale = 0.9f;
    MenuItem::Callback onChallenge;
    /// Names given to the buttons, for scripts.
    std::string viewName;
    std::string challengeName;
};

/// The buttons a row built.
struct OpponentRowButtons {
    std::shared_ptr<MenuItem> view;
    std::shared_ptr<MenuItem> challenge;
    Node* background = nullptr;
};

namespace opponent {
inline constexpr const char* NAME_PLATE = "QV_ComName_BG.png";
inline constexpr const char* VIEW_CAPTION = "QV_txt_chakanxinxi.png";
inline constexpr const char* CHALLENGE_CAPTION = "QV_Txt_TiaoZhan.png";
inline constexpr float ROW_WIDTH = 0.98f;
inline constexpr float ROW_HEIGHT = 0.135f;
} // namespace opponent

/// Builds one opponent row about `centre` on `layer`, with its buttons in `menu`: background, name plate and name,
/// rank, level, VIP mark, the line-up's heads in frames and the view and challenge buttons.
OpponentRowButtons addOpponentRow(Node& layer, Menu& menu, Vec2 centre, const Opponent& who,
                                  const OpponentRowOptions& options);

/// The VIP mark picture of a level: "QV_vip3.png".
std::string vipMark(int level);

} // namespace zelt
