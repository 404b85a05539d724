// What every phase shows on a fighter: the cast bump and the hit shake with the skill's effects, and the hit-point
// and mana changes with their numbers, bars and deaths.

#include "base/Assert.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "model/Skill.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUIView.h"
#include "screens/battle/SkillAnimation.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {

namespace {

constexpr float BUMP_SCALE = 1.25f;
constexpr float BUMP_STEP = 0.15f;
constexpr float BUMP_HOLD = 0.3f;
constexpr float REACTION_TIME = 0.5f;
constexpr int EFFECT_Z = 5;
constexpr int TIP_Z = 10;
constexpr float NUMBER_LIFT = 0.05f; // of the window height

/// Skills of these logic types show nothing on either side when they have no hit effect.
bool showsNothing(int skill)
{
    // Both skillAttack and skillBeHit ask this about the hurt effect, even for the caster, so a
    // skill is either reacted to on both sides or on neither.
    const int logic = Skill::GetEffectLogicType(skill);
    return (logic == 1 || logic == 3) && !namesSomething(Skill::GetBeHurtEffect(skill));
}

} // namespace

// The action number is ignored, so every cast gives the same bump. The scaling is relative, up by
// 1.25 and back by 1 / 1.25 = 0.8, which returns the node to the scale it had before, whatever
// that was.
float BattleFieldUIView::actionAttack(int, Node* node)
{
    ZELT_CHECK(node);
    node->setRotation(0);
    node->runAction(sequence(scaleBy(BUMP_STEP, BUMP_SCALE), delay(BUMP_HOLD), scaleBy(BUMP_STEP, 1 / BUMP_SCALE)));
    return REACTION_TIME;
}

float BattleFieldUIView::actionBeHit(int, Node* node)
{
    ZELT_CHECK(node);
    node->setRotation(0);
    node->runAction(sequence(rotateBy(0.1f, 10), rotateBy(0.1f, -10), rotateBy(0.07f, 5), rotateBy(0.07f, -5)));
    return REACTION_TIME;
}

// Returns how long the cast shows: 0 for a skill that shows nothing, the bump's time when there is
// no effect or no frames for it, else the longer of bump and effect.
float BattleFieldUIView::skillAttack(bool isAttacker, int skill, Node* node)
{
    ZELT_CHECK(node);
    if (showsNothing(skill))
        return 0;
    const float bump = actionAttack(Skill::GetCastAction(skill), node);
    const std::string effect = Skill::GetCastEffect(skill);
    if (!namesSomething(effect))
        return bump;
    float scale = 0, offsetX = 0, offsetY = 0;
    Skill::GetShotEffectParam(skill, scale, offsetX, offsetY);
    playBattleSound(Skill::GetShotEffectSound(skill));
    auto animation = SkillAnimation::createWith(loadEffectFrames(effect), scale, Skill::GetShotEffectPlaySpeed(skill),
                                                false, false, 0);
    if (!animation)
        return bump;
    if (!isAttacker) {
        offsetY = -offsetY; // a defender casts downward
        animation->setRotation(180);
    }
    // The effect is a child of this view, not of the node, so it starts at the caster's position
    // and does not follow its bump. The offsets are fractions of the window.
    const Size window = kit::windowSize();
    animation->setPosition(node->position() + Vec2{window.width * offsetX, window.height * offsetY});
    animation->playAnimation();
    // The time must be read before addChild, which takes the pointer over.
    const float time = animation->getPlayTime();
    addChild(std::move(animation), EFFECT_Z);
    return std::max(time, bump);
}

// Works as skillAttack does, with the hurt effect and the shake, but does not mirror the effect
// for either side.
float BattleFieldUIView::skillBeHit(int skill, Node* node)
{
    ZELT_CHECK(node);
    if (showsNothing(skill))
        return 0;
    const float shake = actionBeHit(Skill::GetBeHurtAction(skill), node);
    const std::string effect = Skill::GetBeHurtEffect(skill);
    if (!namesSomething(effect))
        return shake;
    float scale = 0, offsetX = 0, offsetY = 0;
    Skill::GetHitEffectParam(skill, scale, offsetX, offsetY);
    playBattleSound(Skill::GetHitEffectSound(skill));
    auto animation = SkillAnimation::createWith(loadEffectFrames(effect), scale, Skill::GetHitEffectPlaySpeed(skill),
                                                false, false, 0);
    if (!animation)
        return shake;
    const Size window = kit::windowSize();
    animation->setPosition(node->position() + Vec2{window.width * offsetX, window.height * offsetY});
    animation->playAnimation();
    const float time = animation->getPlayTime();
    addChild(std::move(animation), EFFECT_Z);
    return std::max(time, shake);
}

// A positive value is a loss, a negative one a gain. The record and its bar change at once and
// only the number waits for the delay. With 50 of 200 hit points, a value of 30 leaves 20 and sets
// the bar to 0.1. A fighter without a node is still counted.
void BattleFieldUIView::bloodTips(bool isAttackerSide, int index, int value, float delay, EIsSkill kind)
{
    if (value == 0)
        return;
    Fighter* record = fighterAt(isAttackerSide, index);
    if (!record)
        return;
    record->hp = lessBy(record->hp, value);
    if (record->hp < 1) {
        showCorpse(*record);
    } else if (const auto bar = record->hpBar.lock()) {
        bar->setUpdateLen(shareOf(record->hp, record->maxHp));
    }
    // A skill hit brings its critical mark in its kind. A normal hit has it in m_critPending, set
    // by normalHitUpdate when the attacker casts, and uses it up here so that it stresses one
    // number only.
    bool emphasis = kind == SKILL_CRITICAL;
    if (kind == NORMAL_HIT) {
        emphasis = m_critPending;
        initIsCrit();
    }
    const Node* node = record->fighterNode();
    if (!node)
        return;
    addTip(FightTips::createWith(FightTips::HP_CHANGE, value, delay, emphasis),
           node->position() + Vec2{0, NUMBER_LIFT * windowHeight()}, TIP_Z);
}

void BattleFieldUIView::magicTips(bool isAttackerSide, int index, int value, float delay, EIsSkill kind)
{
    if (value == 0)
        return;
    bool emphasis = kind == SKILL_CRITICAL;
    if (kind == NORMAL_HIT) {
        emphasis = m_critPending;
        initIsCrit();
    }
    if (const Fighter* record = fighter(isAttackerSide, index))
        if (const Node* node = record->fighterNode())
            addTip(FightTips::createWith(FightTips::MP_CHANGE, value, delay, emphasis), node->position(), TIP_Z);
    // The record changes even when no number could be shown. The caster's own mana cost goes to
    // magicUpdate directly and so moves the bar without a number.
    magicUpdate(isAttackerSide, index, value);
}

void BattleFieldUIView::magicUpdate(bool isAttackerSide, int index, int value)
{
    if (value == 0)
        return;
    Fighter* record = fighterAt(isAttackerSide, index);
    if (!record)
        return;
    // Same sign as in bloodTips: at 30 of 100 mana, a value of -20 gives 50 and a half-full bar.
    record->mp = lessBy(record->mp, value);
    const auto bar = record->mpBar.lock();
    if (!bar)
        return;
    // An emptied bar comes back when mana returns.
    bar->setVisible(record->mp >= 1);
    if (record->mp >= 1)
        bar->setUpdateLen(shareOf(record->mp, record->maxMp));
}

} // namespace zelt
