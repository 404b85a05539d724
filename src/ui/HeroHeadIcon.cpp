#include "ui/HeroHeadIcon.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Saturate.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/BitmapLabel.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/HeroColorToCost.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {
namespace {

constexpr const char* LETTER_PREFIX = "QV_hero_ABCDS_";
constexpr const char* LETTERS[] = {"D1.png", "C1.png", "B1.png", "A1.png", "S1.png"};
constexpr const char* TYPE_ICONS[] = {"QV_card_att_agi_big.png", "QV_card_att_str_big.png", "QV_card_att_int_big.png",
                                      "QV_card_sss_int_big.png", "QV_card_exp_int_big.png", "QV_card_gold_int_big.png"};
constexpr int LETTER_CODES = 5;
/// Type codes from this digit on show a type icon rather than a letter.
constexpr int TYPE_ICON_BASE = 5;
constexpr const char* GLOW = "QV_HeroJJ_Eff.png";
constexpr const char* STAR = "stars_eff.png";
constexpr const char* NUMBER_FONT = "n_heroName_words2.fnt";
/// The level's and the rank-up level's turns: the level stands through the first of every two, the rank-up level
/// comes `GAP` after it has gone and leaves `GAP` before it comes back; each fades over `FADE`.
constexpr float TURN = 2.5f;
constexpr float FADE = 0.25f;
constexpr float GAP = 0.1f;

} // namespace

std::string GetQualityString(int code)
{
    if (code >= 1 && code <= LETTER_CODES)
        return std::string(LETTER_PREFIX) + LETTERS[code - 1];
    if (code > LETTER_CODES && code <= LETTER_CODES + static_cast<int>(std::size(TYPE_ICONS)))
        return TYPE_ICONS[code - LETTER_CODES - 1];
    return {};
}

std::shared_ptr<LogicTouchItem> HeroHeadIcon::createWithFile(std::string_view portrait, Callbacks callbacks, int grade,
                                                             bool movable, int priority, int level,
                                                             const HeroLook* hero, bool nextGrade)
{
    if (grade < 1 || grade > 6)
        return LogicTouchItem::createWithFile(portrait, std::move(callbacks), movable, priority);
    auto card = std::make_shared<HeroHeadIcon>();
    if (!card->show(CARD))
        return nullptr;
    card->setUp(std::move(callbacks), movable, priority);
    log::debug("hero card {}", portrait);
    if (hero)
        card->decorate(portrait, *hero, level, nextGrade);
    return card;
}

void HeroHeadIcon::decorate(std::string_view portrait, const HeroLook& hero, int level, bool nextGrade)
{
    const LoadPvrCczImage& images = *LoadPvrCczImage::GetSingleton();
    const auto colour = findRow<HeroColorToCostTable>(saturatingAdd(hero.growRate, nextGrade ? 1 : 0));
    if (!colour)
        return;
    const std::string word(colour->colourWord());
    if ((hero.growRate % 2 == 0 && hero.growRate != 0) || nextGrade)
        show("QV_n_bg_" + word + ".png");
    const SpritePtr frame = images.CreateSprite("QV_n_pos_" + word + ".png");
    if (!frame)
        return;
    const Size f = frame->contentSize();
    const Vec2 middle{f.width / 2, f.height / 2};
    if (SpritePtr face = images.CreateSprite(portrait)) {
        face->setPosition(middle);
        addChild(face, 0);
    }
    frame->setPosition(middle);
    addChild(frame, 1);

    // The letters run from D to S; a quality past them wears the S rather than the type icon that the next code
    // names, which would stand where the grade belongs and over the stars.
    const SpritePtr letter = images.CreateSprite(GetQualityString(std::min(hero.quality, LETTER_CODES)));
    const int letterZ = 6;
    const Vec2 letterAt{0.75f * f.width, 0.065f * f.height};
    if (letter) {
        letter->setName(GRADE_NAME);
        letter->setPosition(letterAt);
        addChild(letter, letterZ);
    }
    if (SpritePtr glow = Sprite::create(GLOW)) {
        glow->setPosition(middle);
        glow->setVisible(false);
        addChild(glow, letterZ);
    }
    for (int i = 0; i < hero.quality; ++i) {
        SpritePtr star = Sprite::create(STAR);
        if (!star)
            break;
        star->setName(STAR_NAME);
        const float width = star->contentSize().width * star->scaleX();
        star->setPosition(0.79f * letterAt.x + static_cast<float>(i) * width * 0.62f, 1.02f * letterAt.y);
        star->runAction(sequence(delay(0.2f * static_cast<float>(i)), fadeTo(1, 0), fadeTo(2, 255), fadeTo(1, 0),
                                 callWithNode([](Node& node) { itemback(node); })));
        addChild(star, letterZ + 1);
    }
    if (SpritePtr type = images.CreateSprite(GetQualityString(hero.typeCode % 10 + TYPE_ICON_BASE))) {
        type->setPosition(0.84f * f.width, 0.815f * f.height);
        addChild(type, letterZ + 1);
    }
    const auto number = [&](int textId, int value, float scale, float y) {
        auto text = BitmapLabel::create(formatText(kit::text(textId), value), NUMBER_FONT);
        if (text) {
            text->setName(textId == LEVEL_TEXT ? LEVEL_NAME : RANK_NAME);
            text->setScale(scale);
            text->setAnchorPoint({0.5f, 0.5f});
            text->setPosition(0.6f * middle.x, y * f.height);
            text->setCascadeOpacityEnabled(true);
            addChild(text, letterZ);
        }
        return text;
    };
    // The level and the rank-up level take turns in the same place, each 2.5 s of every 5: the one leaves before
    // the other comes, so that the two are never drawn over each other, not even while a screen rebuilds its cards
    // faster than a turn.
    if (auto shown = number(LEVEL_TEXT, level, 0.8f, 0.065f))
        shown->runAction(repeatForever(sequence(delay(TURN - FADE), fadeOut(FADE), delay(TURN - FADE), fadeIn(FADE))));
    if (auto rank = number(RANK_TEXT, std::max(hero.advancedLevel, 0), 0.75f, 0.068f)) {
        rank->setOpacity(0);
        rank->runAction(repeatForever(sequence(delay(TURN + GAP), fadeIn(FADE), delay(TURN - 3 * FADE - 2 * GAP),
                                               fadeOut(FADE), delay(FADE + GAP))));
    }
}

void HeroHeadIcon::itemback(Node& star)
{
    star.runAction(sequence(fadeTo(1, 0), fadeTo(1.5f, 255), fadeTo(1, 0),
                            callWithNode([](Node& node) { HeroHeadIcon::itemback(node); })));
}

} // namespace zelt
