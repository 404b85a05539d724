// The skill phase of an attack: all its skill uses side by side, each stepping through its own stages: the caster
// moves to its cast place and casts, the effect travels (a beam, a projectile per target or one across the field),
// each struck fighter is hit when the effect reaches it, and the caster goes home.

#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "model/BattleData.h"
#include "model/BattleObject.h"
#include "model/Impact.h"
#include "model/Skill.h"
#include "protocol/FightInfo.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUIView.h"
#include "screens/battle/SkillAnimation.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {

namespace {

// CAST_MOVE has to be 0, because attackUpdate starts all skill uses by filling their stages with
// 0.
enum Stage : int { CAST_MOVE = 0, CAST = 1, EFFECT = 2, WAIT = 3, HITS = 4, RETURN = 9 };
enum CastPlace : int { APPROACH = 1, MELEE = 2, SIDE_CENTRE = 3 };
enum EffectType : int { BEAM = 1, PROJECTILE_EACH = 2, PROJECTILE_ACROSS = 3 };
enum ImpactType : int { WHOLE_SIDE = 1, FROG = 2 };

constexpr float CAST_MOVE_TIME = 0.3f;
constexpr float RETURN_DELAY = 0.3f;
constexpr float POINTING_UP = 1.5707964f;
constexpr float HIT_INTERVAL = 0.25f;
/// A target is struck once and at most this many times again: the record holds four damages a target.
constexpr int MAX_EXTRA_HITS = 3;
constexpr int EFFECT_Z = 5;
constexpr int TIP_Z = 10;
constexpr float FROG_SCALE = 10;
constexpr float SHRUNK = 0.1f;

// Limits the count to what the record can hold: 5 becomes 3, giving four strikes in all, and a
// negative count becomes 0, giving one.
int extraHitsOf(const cImpactInfo& impact)
{
    return std::clamp(impact.m_extraHits, 0, MAX_EXTRA_HITS);
}

} // namespace

// Each call moves every skill use on by at most one stage, each with its own timer, and returns
// true once all of them have come to rest in RETURN in the same pass. An attack without skill uses
// is done at once.
bool BattleFieldUIView::skillUpdate(float dt)
{
    const cAttackInfo* attack = currentAttack();
    if (!attack)
        return true;
    const int uses = static_cast<int>(std::min<size_t>(attack->m_skills.size(), MAX_SKILL_USES));
    int done = 0;
    const auto attacker = m_attackerNode.lock();
    for (int use = 0; use < uses; ++use) {
        const auto at = static_cast<size_t>(use);
        m_skillTimers[at] -= dt;
        // Set from the parent's order on every pass, not added up, so the steps up and down made
        // in castMove and RETURN cannot accumulate over the frames.
        if (attacker && attacker->parent())
            attacker->setLocalZOrder(attacker->parent()->localZOrder() + 1);
        switch (m_skillStages[at]) {
        case CAST_MOVE: castMove(use); break;
        case CAST:
            if (m_skillTimers[at] <= 0)
                cast(use);
            break;
        case EFFECT:
            if (m_skillTimers[at] <= 0)
                launchEffect(use);
            break;
        case WAIT:
            if (m_skillTimers[at] <= 0) {
                m_skillStages[at] = HITS;
                m_skillTimers[at] = 0;
            }
            break;
        case HITS:
            if (m_skillTimers[at] <= 0) {
                // landHits runs on every pass until its list is empty, since targets may be
                // reached at different times. The reaction time of the pass that empties it is
                // what RETURN waits for.
                float last = 0;
                landHits(use, dt, last);
                if (m_pendingHits[at].empty()) {
                    m_skillStages[at] = RETURN;
                    m_skillTimers[at] = last;
                    if (attacker)
                        attacker->runAction(sequence(delay(RETURN_DELAY), place(m_homePoint)));
                }
            }
            break;
        case RETURN: {
            // The stage stays at RETURN, so a finished use is tested and counted again on each
            // pass while others are still busy. Waiting for the attacker's action also covers its
            // way home.
            const auto target = m_targetNode.lock();
            const bool moving = (target && target->isActionRunning()) || (attacker && attacker->isActionRunning());
            if (!moving && m_skillTimers[at] <= 0) {
                if (attacker)
                    attacker->setLocalZOrder(attacker->localZOrder() - 1);
                ++done;
            }
            break;
        }
        default: break;
        }
    }
    return done == uses;
}

// The attacker is put in place at once; the 0.3 s let it be seen there before it casts. A skill
// with no cast place skips that wait. The stage is set before the node is tested, so a missing
// attacker does not hold the use up.
void BattleFieldUIView::castMove(int use)
{
    const auto at = static_cast<size_t>(use);
    const cSkillAttack& skill = currentAttack()->m_skills[at];
    m_skillStages[at] = CAST;
    m_skillTimers[at] = CAST_MOVE_TIME;
    const auto attacker = m_attackerNode.lock();
    if (!attacker)
        return;
    attacker->setLocalZOrder(attacker->localZOrder() + 1);
    switch (Skill::GetCastPostion(skill.m_skillId)) {
    case APPROACH: attacker->setPosition(m_approachPoint); break;
    case MELEE: attacker->setPosition(m_meleePoint); break;
    case SIDE_CENTRE: attacker->setPosition(m_sideCentre); break;
    default: m_skillTimers[at] = 0; break;
    }
}

void BattleFieldUIView::cast(int use)
{
    const auto at = static_cast<size_t>(use);
    const cAttackInfo& attack = *currentAttack();
    const cSkillAttack& skill = attack.m_skills[at];
    m_skillStages[at] = EFFECT;
    const BattleData* data = battle();
    const BattleObject* caster = data ? data->FindFighterByGUID(attack.m_attacker) : nullptr;
    const auto attacker = m_attackerNode.lock();
    if (caster && attacker)
        skillAttack(caster->isAttacker(), skill.m_skillId, attacker.get());
    // The effect does not wait for the cast: the time skillAttack returns is dropped and the
    // launch follows on the next pass, while the bump is still running.
    m_skillTimers[at] = 0;
    const bool repeats = std::any_of(skill.m_impacts.begin(), skill.m_impacts.end(),
                                     [](const cImpactInfo& impact) { return impact.m_extraHits > 0; });
    if (repeats && attacker)
        addTip(FightTips::createWith(FightTips::DOUBLE_ATTACK, 0, 0, false), attacker->position(), TIP_Z);
    // A positive change is a cost. It goes to magicUpdate and not to magicTips, so the caster's
    // bar moves but no number appears.
    if (skill.m_casterMpChange != 0 && caster)
        magicUpdate(caster->isAttacker(), caster->GetIndex(), skill.m_casterMpChange);
}

// Shows the travelling effect and fills the use's list of pending hits, one pair of node and
// seconds until it is reached. The stage timer stays 0 because the waiting is done per target in
// landHits.
void BattleFieldUIView::launchEffect(int use)
{
    const auto at = static_cast<size_t>(use);
    const cSkillAttack& skill = currentAttack()->m_skills[at];
    m_skillStages[at] = WAIT;
    const auto attacker = m_attackerNode.lock();
    const Vec2 from = attacker ? attacker->position() : m_homePoint;
    const int effectType = Skill::GetEffectType(skill.m_skillId);

    // A fighter named by two impacts is listed twice and so gets two pending hits. One without a
    // node is left out here, and landHits passes over it too.
    std::vector<Node*> struck;
    const BattleData* data = battle();
    for (const cImpactInfo& impact : skill.m_impacts)
        for (const X_GUID& target : impact.m_targets)
            if (Node* node = data ? nodeOf(data->FindFighterByGUID(target)) : nullptr)
                struck.push_back(node);

    m_skillTimers[at] = 0;
    auto& pending = m_pendingHits[at];
    pending.clear();
    float scale = 0, offsetX = 0, offsetY = 0;
    Skill::GetEffectParam(skill.m_skillId, scale, offsetX, offsetY);
    playBattleSound(Skill::GetEffectSound(skill.m_skillId));
    const Size window = kit::windowSize();
    const float speed = Skill::GetEffectSpeed(skill.m_skillId) * window.height;
    const FrameList frames = loadEffectFrames(Skill::GetEffect(skill.m_skillId));
    // Makes a new looping animation for each picture sent out, as a node can have only one parent.
    // The result is null when the skill has no frames; line and bullet accept that.
    const auto travelling = [&] {
        auto animation =
            SkillAnimation::createWith(frames, scale, Skill::GetEffectPlaySpeed(skill.m_skillId), true, false, 0);
        if (animation)
            animation->playAnimation();
        return animation;
    };
    for (size_t k = 0; k < struck.size(); ++k) {
        const Node* node = struck[k];
        const Vec2 to = node->position();
        switch (effectType) {
        case BEAM: {
            auto animation = travelling();
            const float time = animation ? animation->getPlayTime() : 0;
            // Drawn from the target to the caster, so the upper end of the picture points at the
            // caster. The beam lasts for the animation's play time, and its hit is due at once.
            auto line = SkillLine::createWith(to, from, std::move(animation), time, POINTING_UP);
            line->setPosition(window.width * offsetX, window.height * offsetY);
            addChild(std::move(line), EFFECT_Z);
            pending.emplace_back(node, 0.0f);
            break;
        }
        case PROJECTILE_EACH: {
            auto bullet = SkillBullet::createWith(from, to, speed, travelling(), POINTING_UP, skill.m_skillId);
            pending.emplace_back(node, bullet->getPlayTime());
            addChild(std::move(bullet), EFFECT_Z);
            break;
        }
        case PROJECTILE_ACROSS: {
            // One projectile serves all targets. It flies toward the first target's column at the
            // window's top or bottom edge, whichever lies on the target's side of the caster.
            if (k == 0) {
                const Vec2 edge{to.x, to.y > from.y ? window.height : 0.0f};
                addChild(SkillBullet::createWith(from, edge, speed, travelling(), POINTING_UP, skill.m_skillId),
                         EFFECT_Z);
            }
            // Farther targets are reached later; without a speed the projectile is there at once.
            pending.emplace_back(node, speed > 0 ? (to - from).length() / speed : 0.0f);
            break;
        }
        // Other effect types show nothing on the way, so their hits are due at once.
        default: pending.emplace_back(node, 0.0f); break;
        }
    }
}

// Strikes the targets whose time is up and leaves the others in the list for a later pass. The
// time handed back in last is that of the target struck last, or 0 when none was struck.
void BattleFieldUIView::landHits(int use, float dt, float& last)
{
    const auto at = static_cast<size_t>(use);
    const cSkillAttack& skill = currentAttack()->m_skills[at];
    auto& pending = m_pendingHits[at];
    for (auto& hit : pending)
        hit.second -= dt;
    last = 0;
    const BattleData* data = battle();
    // Without battle data nothing can be struck, and only an empty list lets skillUpdate leave the
    // HITS stage.
    if (!data)
        return pending.clear();
    const auto attacker = m_attackerNode.lock();
    const Size window = kit::windowSize();
    for (const cImpactInfo& impact : skill.m_impacts) {
        const int targets = static_cast<int>(impact.m_targets.size());
        for (int j = 0; j < targets; ++j) {
            const BattleObject* struck = data->FindFighterByGUID(impact.m_targets[static_cast<size_t>(j)]);
            Node* node = nodeOf(struck);
            if (!node)
                continue;
            const auto entry =
                std::find_if(pending.begin(), pending.end(), [node](const auto& hit) { return hit.first == node; });
            if (entry == pending.end() || entry->second > 0)
                continue;
            // Taken out before anything is shown, so that this hit lands once. With two entries
            // for one fighter, the other is left for another impact or pass.
            pending.erase(entry);

            const int id = impact.m_impactId;
            if (const std::string effect = Impact::GetEffect(id); namesSomething(effect)) {
                float f1 = 0, f2 = 0, f3 = 0;
                Impact::GetEffectParam(id, f1, f2, f3);
                auto animation = SkillAnimation::createWith(
                    loadEffectFrames(effect), f1, Impact::GetEffectPlaySpeed(id), !Impact::isPlayOnce(id), true, 0);
                if (animation)
                    animation->playAnimation();
                if (Impact::GetType(id) == WHOLE_SIDE) {
                    // One effect over the whole side ends the skill use's hits: no numbers, no shakes.
                    pending.clear();
                    if (animation) {
                        animation->setPosition(m_sideCentre);
                        m_effectNodes.push_back(animation);
                        addChild(std::move(animation), EFFECT_Z);
                    }
                    // This leaves only the current impact's targets. Later impacts find the
                    // emptied list and pass over theirs.
                    break;
                }
                if (animation) {
                    // Here the effect becomes a child of the struck node, so the offsets count
                    // from that node and not from the window.
                    animation->setPosition(window.width * f2, window.height * f3);
                    if (Impact::GetType(id) == FROG) {
                        if (auto frog = kit::picture(battle_art::FROG)) {
                            // The frog hangs below a node shrunk to 0.1, and FROG_SCALE makes up
                            // for it: in a window 768 wide it gets 5.2, which times 0.1 shows as
                            // 0.52, apart from the animation's own scale.
                            frog->setScale(window.width * 0.52f / 768 * FROG_SCALE);
                            animation->addChild(std::move(frog));
                        }
                        node->setScale(SHRUNK);
                    }
                    playBattleSound(Impact::GetEffectSound(id));
                    m_effectNodes.push_back(animation);
                    node->addChild(std::move(animation), EFFECT_Z);
                }
            }
            EIsSkill kind = SKILL_HIT;
            // Only a struck defender gets the critical mark. For a struck attacker the same flag
            // leaves the kind at SKILL_HIT.
            if (!struck->isAttacker() && impact.m_critical != 0) {
                kind = SKILL_CRITICAL;
                if (attacker)
                    addTip(FightTips::createWith(FightTips::CRITICAL, 0, 0, false), attacker->position(), TIP_Z);
            }
            // Hits and targets are parallel lists: entry j of one belongs to entry j of the other,
            // so both must have the same length and order.
            const TargetHits& hits = impact.m_hits[static_cast<size_t>(j)];
            // Two extra hits give three numbers, after 0, 0.25 and 0.5 s. The hit points are all
            // taken off in this pass; only the numbers are spread out.
            for (int h = 0; h <= extraHitsOf(impact); ++h)
                bloodTips(struck->isAttacker(), struck->GetIndex(), hits.m_damages[static_cast<size_t>(h)],
                          static_cast<float>(h) * HIT_INTERVAL, kind);
            magicTips(struck->isAttacker(), struck->GetIndex(), hits.m_mpChange, 0, kind);
            last = skillBeHit(skill.m_skillId, node);
        }
    }
}

} // namespace zelt
