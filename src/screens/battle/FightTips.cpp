/*
 * Builds the short-lived texts and the gliding bars that show what a fight does to its fighters. A
 * tip is assembled hidden, with its animation already set on a child node, and its own update
 * reveals it after the delay and later removes it. That clock runs only while the tip is on stage,
 * since entering schedules the update and leaving stops it. A bar is updated only while it moves:
 * setting a new length schedules the update, which stops itself on arrival.
 */
#include "screens/battle/FightTips.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/BitmapLabel.h"
#include "engine/NineSliceSprite.h"
#include "engine/TextureCache.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>
#include <fmt/format.h>

namespace zelt {

namespace {

constexpr const char* UPDATE = "update";
constexpr float SHOWN_FOR = 0.8f;
constexpr float RISE = 0.1f; // of the window height

struct Pop {
    float factor, hold, settle;
};
// `factor` multiplies the current scale, `settle` is the final scale itself. A plain number swells
// to 2.2 and ends at 0.8 after 0.09 + 0.03 + 0.09 = 0.21 s, well within the time it is shown.
constexpr Pop PLAIN_POP{2.2f, 0.03f, 0.8f};
constexpr Pop STRESSED_POP{3.0f, 0.05f, 2.0f};
constexpr float POP_STEP = 0.09f;

constexpr const char* HEAL_FONT = "n_green.fnt";
constexpr const char* STRESSED_FONT = "n_red.fnt";
constexpr const char* DAMAGE_FONT = "n_largeYellow.fnt";
constexpr const char* MANA_FONT = "n_blue.fnt";

const char* wordPicture(int kind)
{
    switch (kind) {
    case FightTips::CRITICAL: return "bigAttack.png";
    case FightTips::DODGE: return "dodgeText.png";
    case FightTips::DOUBLE_ATTACK: return "doubleAttack.png";
    case FightTips::COUNTER_ATTACK: return "fightBack.png";
    default: return nullptr;
    }
}

// A loss of 120 reads "-120" and a value of -50 reads "+50"; zero reads "+0" in a damage font.
// Mana keeps its one font whatever the sign or emphasis.
NodePtr numberOf(int kind, int value, bool emphasis)
{
    const char* font = kind == FightTips::MP_CHANGE ? MANA_FONT
                       : value < 0                  ? HEAL_FONT
                       : emphasis                   ? STRESSED_FONT
                                                    : DAMAGE_FONT;
    // Minus the loss, with its sign; the turn of INT_MIN is done in 64 bits.
    return BitmapLabel::create(fmt::format("{:+d}", -static_cast<int64_t>(value)), font, TextAlign::Center);
}

} // namespace

std::shared_ptr<FightTips> FightTips::createWith(int kind, int value, float delayTime, bool emphasis)
{
    auto tips = std::make_shared<FightTips>();
    NodePtr child;
    if (kind == HP_CHANGE || kind == MP_CHANGE) {
        child = numberOf(kind, value, emphasis);
        const Pop pop = emphasis ? STRESSED_POP : PLAIN_POP;
        // The child waits out the same delay as the tip's visibility, so the pop starts as the
        // number appears.
        child->runAction(
            sequence(delay(delayTime), scaleBy(POP_STEP, pop.factor), delay(pop.hold), scaleTo(POP_STEP, pop.settle)));
        const Size size = child->contentSize();
        // Centred on the tip's position: a number of 100 by 40 settling at 0.8 gives {-40, -16,
        // 80, 32}. The brief larger swell is not included.
        tips->m_reach = {-size.width * pop.settle / 2, -size.height * pop.settle / 2, size.width * pop.settle,
                         size.height * pop.settle};
    } else if (const char* picture = wordPicture(kind)) {
        child = LoadPvrCczImage::GetSingleton()->CreateSprite(picture);
        if (child) {
            const float rise = kit::windowSize().height * RISE;
            child->runAction(sequence(delay(delayTime), moveBy(SHOWN_FOR, {0, rise})));
            const Size size = child->contentSize();
            tips->m_reach = {-size.width / 2, -size.height / 2, size.width, size.height + rise};
        }
    }
    if (child)
        tips->addChild(std::move(child));
    // A kind without a picture still gives a tip; it has no child, draws nothing and expires like
    // the others.
    tips->setVisible(false);
    tips->m_showDelay = delayTime;
    tips->m_life = delayTime + SHOWN_FOR;
    return tips;
}

void FightTips::update(float dt)
{
    m_showDelay -= dt;
    m_life -= dt;
    if (m_showDelay < 0 && !isVisible())
        setVisible(true);
    if (m_life >= 0)
        return;
    unschedule(UPDATE);
    // Stays last: the parent may hold the final reference, and then the tip is gone after this
    // call.
    removeFromParent(true);
}

void FightTips::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void FightTips::onExit()
{
    unschedule(UPDATE);
    Node::onExit();
}

std::shared_ptr<StatusBar> StatusBar::createWith(std::string_view file)
{
    auto bar = std::make_shared<StatusBar>();
    const TexturePtr texture = TextureCache::shared().texture(file);
    if (!texture)
        return bar; // a bar without its picture draws nothing
    const Size full = texture->size();
    // The stretchable middle leaves a border of one pixel, so 100 by 10 gives (1, 1, 98, 8). The
    // lower limit of 0 keeps tiny pictures from giving a negative size.
    auto sprite =
        NineSliceSprite::create(file, Rect(1, 1, std::max(full.width - 2, 0.0f), std::max(full.height - 2, 0.0f)));
    if (!sprite)
        return bar;
    // Anchored at the left end, so a change of width moves only the right end.
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setContentSize(full);
    bar->m_full = full;
    bar->m_bar = sprite;
    bar->addChild(std::move(sprite));
    return bar;
}

void StatusBar::setUpdateLen(float fraction)
{
    // Clamping lets a NaN through, because every comparison with it is false; hence the separate
    // test that follows.
    m_target = std::clamp(fraction, 0.0f, 1.0f);
    if (!(fraction == fraction)) // not a number: an empty bar
        m_target = 0;
    scheduleUpdate();
}

float StatusBar::currentLength() const
{
    const auto bar = m_bar.lock();
    return bar ? bar->contentSize().width : 0;
}

void StatusBar::update(float dt)
{
    const auto bar = m_bar.lock();
    if (!bar) {
        unschedule(UPDATE);
        return;
    }
    float current = bar->contentSize().width;
    const float target = m_full.width * m_target;
    // The speed is 8% of the window's width per second, whatever the bar's length: in a window
    // 1000 wide, a bar of 200 takes 1.25 s to fall to half.
    const float step = dt * 0.08f * kit::windowSize().width;
    if (current > target) {
        current -= step;
        if (current < target) {
            current = target;
            unschedule(UPDATE);
        }
    } else {
        // A bar already at its target also comes here: it steps past, is set back to the exact
        // length and stops updating. Without that snap it would swing about the target.
        current += step;
        if (current > target) {
            current = target;
            unschedule(UPDATE);
        }
    }
    bar->setContentSize({current, m_full.height});
}

void StatusBar::onExit()
{
    unschedule(UPDATE);
    Node::onExit();
}

} // namespace zelt
