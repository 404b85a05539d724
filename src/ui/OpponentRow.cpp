/*
 * Lays out one player's row directly on the caller's layer, with positions taken mostly as
 * fractions of the window around the row's centre. Pieces that depend on others come later: the
 * plate's drawn width sets the room for the name, and the rank's drawn width sets where the level
 * starts. Pictures that cannot be loaded are left out and the rest of the row is still built. The
 * returned struct carries the buttons that were made, so the caller can reach them afterwards.
 */
#include "ui/OpponentRow.h"

#include "base/Format.h"
#include "model/ObjectHero.h"
#include "ui/StandardRow.h"

namespace zelt {
namespace {

constexpr Color3B NAME_COLOUR = kit::AMBER;
constexpr float HERO_SCALE = 0.8f;
constexpr float BUTTON_SCALE = 0.7f;
constexpr float PLATE_SCALE = 0.75f;
/// From the row's left edge to the name plate's, as a fraction of the window width.
constexpr float PLATE_INSET = 0.045f;
constexpr size_t MAX_HEROES = 6;

} // namespace

std::string vipMark(int level)
{
    return formatText("%s%d%s", "QV_vip", level, ".png");
}

OpponentRowButtons addOpponentRow(Node& layer, Menu& menu, Vec2 centre, const Opponent& who,
                                  const OpponentRowOptions& options)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    const float s = kit::uiScale();
    OpponentRowButtons made;

    auto back = row::background(layer, centre, {opponent::ROW_WIDTH * W, opponent::ROW_HEIGHT * H});
    // A plain pointer that keeps nothing alive; it is null when there is no background, and the
    // plate and name then count their z order from 0.
    made.background = back.get();
    const int backZ = back ? back->localZOrder() : 0;

    // The name plate stands inside the row, clear of its left edge, and ends before the rank.
    SpritePtr plate = kit::picture(opponent::NAME_PLATE);
    const float plateWidth = plate ? plate->contentSize().width * PLATE_SCALE * s : 0;
    const float rowLeft = centre.x - opponent::ROW_WIDTH * W / 2;
    const Vec2 plateAt{rowLeft + PLATE_INSET * W + plateWidth / 2, centre.y + 0.0365f * H};
    if (plate) {
        plate->setPosition(plateAt);
        plate->setScale(PLATE_SCALE * s);
        layer.addChild(plate, backZ + 1);
    }
    auto name = row::text(layer, who.name, plateAt, 0.5f, NAME_COLOUR, 24, kit::BODY_FONT, backZ + 2);
    // The normal layout scale comes first; with 180 of room, a name 240 wide at scale 1 ends at
    // 180 / 240 = 0.75.
    name->setScale(s);
    // A long name shrinks to its plate rather than spilling over the rank.
    if (const float room = plate ? 0.9f * plateWidth : 0.26f * W; name->contentSize().width * s > room)
        name->setScale(room / name->contentSize().width);

    const Vec2 rankAt = centre + Vec2{-0.16f * W, 0.0365f * H};
    auto rank = row::text(layer, who.rankText, rankAt, 0, NAME_COLOUR);
    rank->setScale(s);
    // The gap is a third of the rank's drawn width: a rank 90 wide puts the level 120 to the right
    // of the rank's position.
    const Vec2 levelAt = rankAt + Vec2{rank->contentSize().width * rank->scaleX() * 4 / 3, 0};
    auto level = row::text(layer, formatText("lv.%d", who.level), levelAt, 0, options.levelColour);
    level->setScale(s);
    if (who.vipLevel > 0)
        if (SpritePtr vip = kit::picture(vipMark(who.vipLevel))) {
            vip->setAnchorPoint({0, 0.5f});
            vip->setPosition({0.6f * W, levelAt.y});
            layer.addChild(vip, level->localZOrder() + 1);
        }

    if (options.showHeroes)
        for (size_t j = 0; j < who.heroIds.size() && j < MAX_HEROES; ++j) {
            const std::string icon = ObjectHero::getIconById(who.heroIds[j]);
            if (icon.empty() || !kit::picture(icon))
                continue;
            // Six places run from -0.35 W to 0.15 W, which ends them short of the buttons' centre
            // at 0.36 W.
            const Vec2 at = centre + Vec2{W * (0.1f * float(j) - 0.35f), -0.0155f * H};
            row::framedIcon(layer, icon, row::ITEM_FRAME, at, HERO_SCALE * s, 9);
        }

    if (options.onView) {
        auto button = row::button(menu, layer, centre + Vec2{0.36f * W, options.viewDy * H}, opponent::VIEW_CAPTION,
                                  options.viewScale * s, options.onView);
        made.view = button.item;
        if (made.view && !options.viewName.empty())
            made.view->setName(options.viewName);
        // The caption gets its own scale, so changing viewScale resizes the button without
        // resizing the words on it.
        if (button.caption)
            button.caption->setScale(BUTTON_SCALE * s);
    }
    if (options.onChallenge) {
        auto button = row::button(menu, layer, centre + Vec2{0.36f * W, -0.026f * H}, opponent::CHALLENGE_CAPTION,
                                  BUTTON_SCALE * s, options.onChallenge);
        made.challenge = button.item;
        if (made.challenge && !options.challengeName.empty())
            made.challenge->setName(options.challengeName);
    }
    return made;
}

} // namespace zelt
