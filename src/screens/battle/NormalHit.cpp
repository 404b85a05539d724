// The normal hit that ends an attack of kind 0: the attacker's cast, its projectile for a ranged profession, the
// target's shake and number, a dodge or a critical picture, and the target's counter-attack when it strikes back.
// A fighter's profession is a skill id: its row gives the normal attack's effects.

#include "model/BattleData.h"
#include "model/BattleObject.h"
#include "model/Skill.h"
#include "protocol/FightInfo.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUIView.h"
#include "screens/battle/SkillAnimation.h"
#include "ui/Kit.h"

namespace zelt {

namespace {

constexpr int PROJECTILE = 2;
constexpr float POINTING_UP = 1.5707964f;
constexpr int EFFECT_Z = 5;
constexpr int TIP_Z = 10;

} // namespace

/// A looping projectile of a profession from one point to another; its flight time, 0 for a melee profession.
static float shoot(BattleFieldUIView& view, int profession, Vec2 from, Vec2 to)
{
    const std::string effect = Skill::GetEffect(profession);
    if (Skill::GetEffectType(profession) != PROJECTILE || !namesSomething(effect))
        return 0;
    float scale = 0, offsetX = 0, offsetY = 0;
    Skill::GetEffectParam(profession, scale, offsetX, offsetY);
    playBattleSound(Skill::GetEffectSound(profession));
    auto animation = SkillAnimation::createWith(loadEffectFrames(effect), scale, Skill::GetEffectPlaySpeed(profession),
                                                true, false, 0);
    if (animation)
        animation->playAnimation();
    auto bullet = SkillBullet::createWith(from, to, Skill::GetEffectSpeed(profession) * kit::windowSize().height,
                                          std::move(animation), POINTING_UP, profession);
    const float time = bullet->getPlayTime();
    view.addChild(std::move(bullet), EFFECT_Z);
    return time;
}

bool BattleFieldUIView::normalHitUpdate(float)
{
    const cAttackInfo* attack = currentAttack();
    const auto attackerNode = m_attackerNode.lock();
    const auto targetNode = m_targetNode.lock();
    if (!attack || !attackerNode || !targetNode)
        return true;
    const BattleData* data = battle();
    const BattleObject* attacker = data ? data->FindFighterByGUID(attack->m_attacker) : nullptr;
    const BattleObject* target = data ? data->FindFighterByGUID(targetOf(*attack)) : nullptr;
    const int attacking = attacker ? attacker->GetProfession() : -1;
    const int defending = target ? target->GetProfession() : -1;
    // The round driver counts this timer down every frame.
    float& timer = m_roundCountdown;
    const bool up = timer <= 0;
    const bool still = !targetNode->isActionRunning() && !attackerNode->isActionRunning();

    switch (m_hitStep) {
    case 0:
        m_hitStep = 1;
        timer = 0;
        break;
    case 1:
        if (!up)
            break;
        m_hitStep = 2;
        if (attacker)
            skillAttack(attacker->isAttacker(), attacking, attackerNode.get());
        timer = 0;
        if (attack->m_hitCritical != 0) {
            m_critPending = true;
            addTip(FightTips::createWith(FightTips::CRITICAL, 0, 0, false), attackerNode->position(), TIP_Z);
        }
        break;
    case 2:
        if (!up)
            break;
        m_hitStep = 3;
        timer = shoot(*this, attacking, attackerNode->position(), targetNode->position());
        break;
    case 3:
        if (!up)
            break;
        m_hitStep = 4;
        timer = 0;
        break;
    case 4:
        if (!up)
            break;
        m_hitStep = 5;
        timer = skillBeHit(attacking, targetNode.get());
        if (attack->m_hitLands == 0)
            addTip(FightTips::createWith(FightTips::DODGE, 0, 0, false), targetNode->position(), TIP_Z);
        if (target)
            bloodTips(target->isAttacker(), target->GetIndex(), attack->m_hitDamage, 0, NORMAL_HIT);
        // A critical hit of nothing must not stress the next number.
        initIsCrit();
        break;
    case 5:
        if (!still || !up)
            break;
        if (attack->m_counterattack == 0) {
            m_hitStep = 9;
            timer = 0;
            break;
        }
        // The target casts the way its own side faces.
        timer = skillAttack(attacker ? !attacker->isAttacker() : target && target->isAttacker(), defending,
                            targetNode.get());
        m_hitStep = 6;
        addTip(FightTips::createWith(FightTips::COUNTER_ATTACK, 0, 0, false), targetNode->position(), TIP_Z);
        break;
    case 6:
        if (!up)
            break;
        m_hitStep = 7;
        timer = shoot(*this, defending, targetNode->position(), attackerNode->position());
        break;
    case 7:
        if (!up)
            break;
        m_hitStep = 8;
        timer = 0;
        break;
    case 8:
        if (!up)
            break;
        m_hitStep = 9;
        timer = skillBeHit(defending, attackerNode.get());
        if (attacker)
            bloodTips(attacker->isAttacker(), attacker->GetIndex(), attack->m_counterDamage, 0, NORMAL_HIT);
        break;
    case 9:
        if (!still || !up)
            break;
        m_hitStep = 0;
        return true;
    default: m_hitStep = 0; return true;
    }
    return false;
}

} // namespace zelt
