// The buff phase at the start of a round: the previous round's effects go, and every impact active on a fighter
// shows its lasting effect and then its hit effects one after another with the numbers they cause. The phase
// lasts until the longest chain of play-once hit effects has played.

#include "model/BattleObject.h"
#include "model/Impact.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUIView.h"
#include "screens/battle/SkillAnimation.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {

namespace {

constexpr int WHOLE_SIDE = 1;
constexpr int FROG = 2;
constexpr int EFFECT_Z = 5;
// Makes up for SHRUNK: the frog hangs below the fighter's node, and 0.1 * 10 brings it back to its
// intended size.
constexpr float FROG_SCALE = 10;
constexpr float SHRUNK = 0.1f;
// Fractions of the window's width and height at which an effect for a whole side is placed.
constexpr Vec2 ATTACKER_SIDE_CENTRE{0.5f, 0.22f};
constexpr Vec2 DEFENDER_SIDE_CENTRE{0.5f, 0.79f};

} // namespace

// Called each frame until it returns true. A negative timer means that the phase has not begun:
// that call sets everything up and returns false, and later calls count down. From 0.5 with steps
// of 0.2 the timer goes 0.3, 0.1, -0.1 and the third step ends the phase. The negative rest lets
// the next round start afresh.
bool BattleFieldUIView::buffUpdate(float dt)
{
    if (m_buffTimer >= 0) {
        m_buffTimer -= dt;
        return m_buffTimer < 0;
    }
    // Zero is the shortest phase: without a play-once hit effect, it ends at the next call with a
    // positive step.
    m_buffTimer = 0;
    for (const auto& effect : m_effectNodes)
        if (const auto node = effect.lock())
            node->removeFromParent(true);
    // Has to come before showImpacts, which fills the list with this round's effects.
    m_effectNodes.clear();
    // Undoes the shrinking of fighters that were frogs; those still under that impact are shrunk
    // again below.
    for (const auto* records : {&m_attackers, &m_defenders})
        for (const Fighter& record : *records)
            if (const auto node = record.node.lock())
                node->setScale(1);
    std::array<bool, 2> areaShown{false, false};
    showImpacts(true, areaShown);
    showImpacts(false, areaShown);
    return false;
}

void BattleFieldUIView::showImpacts(bool isAttackerSide, std::array<bool, 2>& areaShown)
{
    const Size window = kit::windowSize();
    bool& area = areaShown[isAttackerSide ? 0 : 1];
    for (Fighter& record : side(isAttackerSide)) {
        if (!record.object)
            continue;
        const auto node = record.node.lock();
        const std::vector<Impact>& impacts = *record.object->GetImpact();
        const std::vector<int32_t>& hurts = *record.object->GetImpactHurt();
        const std::vector<int32_t>& mana = *record.object->GetMagicDelta();
        // Starts at zero for each fighter, so fighters play their chains side by side while the
        // effects of one fighter follow each other.
        float delay = 0;
        for (size_t k = 0; k < impacts.size(); ++k) {
            const Impact& impact = impacts[k];
            // Once a side's area effect has been dealt with, later impacts of that type are passed
            // over whole, including their hit effect and numbers.
            if (impact.GetType() == WHOLE_SIDE && area)
                continue;
            if (const std::string effect = impact.GetEffect(); namesSomething(effect)) {
                float f1 = 0, f2 = 0, f3 = 0;
                impact.GetEffectParam(f1, f2, f3);
                auto animation = SkillAnimation::createWith(loadEffectFrames(effect), f1, impact.GetEffectPlaySpeed(),
                                                            true, true, 0);
                if (animation) {
                    animation->playAnimation();
                    if (impact.GetType() == WHOLE_SIDE) {
                        const Vec2 centre = isAttackerSide ? ATTACKER_SIDE_CENTRE : DEFENDER_SIDE_CENTRE;
                        animation->setPosition(centre.x * window.width, centre.y * window.height);
                        m_effectNodes.push_back(animation);
                        addChild(animation, EFFECT_Z);
                        area = true;
                    } else if (node) {
                        animation->setPosition(window.width * f2, window.height * f3);
                        if (impact.GetType() == FROG) {
                            if (auto frog = kit::picture(battle_art::FROG)) {
                                // In a window 768 wide this is 0.52 * 10 = 5.2, which the
                                // fighter's scale of 0.1 turns into 0.52, before any scale of the
                                // animation itself.
                                frog->setScale(window.width * 0.52f / 768 * FROG_SCALE);
                                animation->addChild(std::move(frog));
                            }
                            node->setScale(SHRUNK);
                        }
                        m_effectNodes.push_back(animation);
                        node->addChild(animation, EFFECT_Z);
                    }
                    playBattleSound(impact.GetEffectSound());
                } else if (impact.GetType() == WHOLE_SIDE) {
                    // An area effect that could not be built counts as shown too, so the side's
                    // other fighters do not try it again.
                    area = true;
                }
            }
            const std::string hit = impact.GetHitEffect();
            if (!namesSomething(hit))
                continue;
            float g1 = 0, g2 = 0, g3 = 0;
            impact.GetHitEffectParam(g1, g2, g3);
            auto animation = SkillAnimation::createWith(loadEffectFrames(hit), g1, impact.GetHitEffectPlaySpeed(),
                                                        false, true, delay);
            // Read before the animation is moved away below. Without an animation the time is 0
            // and the next effect starts at the same moment.
            const float time = animation ? animation->getPlayTime() : 0;
            if (animation) {
                animation->playAnimation();
                animation->setPosition(window.width * g2, window.height * g3);
                if (node) {
                    m_effectNodes.push_back(animation);
                    node->addChild(std::move(animation), EFFECT_Z);
                }
            }
            playBattleSound(impact.GetHitEffectSound());
            // The lists run parallel to the impacts by index but may be shorter. The numbers get
            // the delay of their own hit effect, so both appear together.
            if (k < hurts.size())
                bloodTips(isAttackerSide, record.index, hurts[k], delay, NORMAL_HIT);
            if (k < mana.size())
                magicTips(isAttackerSide, record.index, mana[k], delay, NORMAL_HIT);
            // Each hit effect lengthens the chain, but only play-once ones hold the phase open.
            // With effects of 0.5 s and 0.7 s the second starts at 0.5; if it is play-once the
            // phase lasts 1.2 s, and if only the first is, 0.5 s.
            delay += time;
            if (impact.isPlayOnce())
                m_buffTimer = std::max(m_buffTimer, delay);
        }
    }
}

} // namespace zelt
