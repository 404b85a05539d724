// The round driver: the step-bar run of each round, the round's values and deaths, then its buff phase and its
// attacks in order, and the end of the battle.

#include "base/Format.h"
#include "base/Log.h"
#include "engine/Scheduler.h"
#include "model/BattleData.h"
#include "model/BattleObject.h"
#include "protocol/FightInfo.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUIView.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "tables/Text.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {

namespace {

// With these two, fraction 0 lies at 1% of the bar's width and fraction 1 at 96%, so a marker
// stays inside both ends.
constexpr float BAR_START = 0.01f;
constexpr float BAR_RUN = 0.95f;
constexpr float MELEE_GAP = 0.1f; // of the window height
constexpr float ATTACKER_APPROACH_Y = 0.6f;
constexpr float DEFENDER_APPROACH_Y = 0.4f;
constexpr Vec2 ATTACKER_SIDE_CENTRE{0.5f, 0.22f};
constexpr Vec2 DEFENDER_SIDE_CENTRE{0.5f, 0.79f};
constexpr float COLUMNS[] = {0.2f, 0.5f, 0.8f};

/// The side's centre and the point before a target in its column, for a target of that side.
struct SideGeometry {
    Vec2 centre;
    Vec2 approach;
};

// Places run in rows of three, so the column is the place modulo 3. Place 4 on the defenders' side
// in a 600 by 1000 window has column 1 and the approach point (300, 400). The clamp keeps an odd
// place from reading past COLUMNS.
SideGeometry geometryOf(bool targetIsAttacker, int place)
{
    const Size window = kit::windowSize();
    const Vec2 centre = targetIsAttacker ? ATTACKER_SIDE_CENTRE : DEFENDER_SIDE_CENTRE;
    const float column = COLUMNS[std::clamp(place, 0, 5) % 3];
    return {{centre.x * window.width, centre.y * window.height},
            {column * window.width, (targetIsAttacker ? ATTACKER_APPROACH_Y : DEFENDER_APPROACH_Y) * window.height}};
}

} // namespace

/// The target of an attack: the normal hit's, standing in for it the first skill use's.
X_GUID targetOf(const cAttackInfo& attack)
{
    // The result is EMPTY when there is neither a hit target nor a skill use. setUpAttack then
    // looks for a fighter of that id.
    const X_GUID none(X_GUID::EMPTY);
    const X_GUID firstSkillTarget = attack.m_skills.size() > 0 ? attack.m_skills[0].m_target : none;
    if (attack.m_skillOnly != 0)
        return firstSkillTarget;
    return attack.m_hitTarget == none ? firstSkillTarget : attack.m_hitTarget;
}

Vec2 BattleFieldUIView::getStepBarPos(float fraction) const
{
    const auto bar = m_stepBar.lock();
    if (!bar)
        return {};
    const Rect box = bar->boundingBox();
    return {box.minX() + box.size.width * (fraction * BAR_RUN + BAR_START), box.minY() + box.size.height / 2};
}

// Null before the first attack of a round (index -1) and after the last. castMove, cast,
// launchEffect and landHits use the result unchecked and rely on skillUpdate having tested it in
// the same frame.
const cAttackInfo* BattleFieldUIView::currentAttack() const
{
    const BattleData* data = battle();
    const auto* attacks = data ? data->getRoundAttackData() : nullptr;
    if (!attacks || m_attackIndex < 0 || static_cast<size_t>(m_attackIndex) >= attacks->size())
        return nullptr;
    return (*attacks)[static_cast<size_t>(m_attackIndex)];
}

// Replaces what the hits have counted down in the records with the model's own values, so that
// differences do not carry over from round to round.
void BattleFieldUIView::takeRoundValues(bool isAttackerSide)
{
    for (Fighter& record : side(isAttackerSide)) {
        if (!record.object)
            continue;
        record.hp = record.object->GetHP();
        record.maxHp = record.object->GetMaxHP();
        record.mp = record.object->GetMP();
        record.maxMp = record.object->GetMaxMP();
        // The bars show the record's values at every round start.
        if (const auto bar = record.hpBar.lock())
            bar->setUpdateLen(shareOf(record.hp, record.maxHp));
        if (const auto bar = record.mpBar.lock()) {
            bar->setVisible(record.mp >= 1);
            bar->setUpdateLen(shareOf(record.mp, record.maxMp));
        }
        // The record sees its object as const, but the killed flag lives in the model. It is set
        // here so that later rounds do not raise the corpse again from this place.
        auto* object = const_cast<BattleObject*>(record.object);
        if (record.hp < 1 && !object->m_isKilled) {
            object->m_isKilled = true;
            showCorpse(record);
            log::debug("{} killed", isAttackerSide ? "attacker" : "defender");
        }
    }
}

// Runs once a frame. A round first waits out its delay while the markers run, then takes its
// values, plays the buff phase at attack index -1 and its attacks one by one, and finally asks
// tickRound for the next round. A false answer ends the battle.
void BattleFieldUIView::battleUpdate(float dt)
{
    BattleData* data = battle();
    if (!data || m_finished)
        return;
    // normalHitUpdate uses this same countdown as its step timer, so it must be set back to
    // m_roundDelay whenever a round ends.
    m_roundCountdown -= dt;
    if (const auto label = m_roundLabel.lock())
        label->setString(formatText(kit::text(static_cast<int>(Text::RoundCaption)), data->GetcurRound()));
    const auto* attacks = data->getRoundAttackData();
    const size_t attackCount = attacks ? attacks->size() : 0;

    if (!m_roundStarted) {
        if (m_roundCountdown > 0) {
            // The lower bound of 1 keeps the division below defined. With a delay of 2 s and 0.5 s
            // left, run is 0.75; a fighter at 40 with speed 80 on a distance of 200 then stands at
            // (40 + 60) / 200 = 0.5 of the bar.
            const float distance = static_cast<float>(std::max(data->GetMaxFightDistance(), 1));
            const float run = m_roundDelay > 0 ? (m_roundDelay - m_roundCountdown) / m_roundDelay : 1;
            for (const auto* records : {&m_attackers, &m_defenders}) {
                for (const Fighter& record : *records) {
                    const auto marker = record.stepMarker.lock();
                    if (!marker || !record.object)
                        continue;
                    const float from = static_cast<float>(record.object->GetFightDistance());
                    const float speed = static_cast<float>(record.object->GetAttackSpeed());
                    marker->setPosition(getStepBarPos(std::min((from + speed * run) / distance, 1.0f)));
                }
            }
            return;
        }
        // Index -1 stands for the buff phase and phase -1 for an attack that is not set up yet.
        m_attackIndex = -1;
        m_hitStep = 0;
        m_attackPhase = -1;
        m_roundStarted = true;
        takeRoundValues(true);
        takeRoundValues(false);
        // A round without attacks ends in the frame it starts: buffUpdate gets one call and its
        // result is not waited for.
        if (attackCount == 0) {
            buffUpdate(dt);
            m_buffTimer = -1;
            m_roundCountdown = m_roundDelay;
            m_roundStarted = false;
            if (!data->tickRound())
                endBattle(false);
            return;
        }
    }
    // These three tests follow each other without else, so the first attack can start in the frame
    // the buffs end, and the round can close in the frame its last attack ends. At most one attack
    // is finished per frame.
    if (m_attackIndex < 0 && buffUpdate(dt)) {
        m_buffTimer = -1;
        m_attackIndex = 0;
    }
    if (m_attackIndex >= 0 && static_cast<size_t>(m_attackIndex) < attackCount && attackUpdate(dt)) {
        ++m_attackIndex;
        m_attackPhase = -1;
    }
    if (m_attackIndex >= 0 && static_cast<size_t>(m_attackIndex) >= attackCount) {
        m_roundCountdown = m_roundDelay;
        m_roundStarted = false;
        if (!data->tickRound())
            endBattle(true);
    }
}

// Called with true after a round with attacks, which sets the time scale back to 1, and with false
// after an empty one, which loads the result music instead. m_finished stops battleUpdate from
// then on.
void BattleFieldUIView::endBattle(bool restoreTimeScale)
{
    unschedule("update");
    m_finished = true;
    BattleData* data = battle();
    SoundSystem* sound = SoundSystem::GetSingleton();
    if (!restoreTimeScale && sound && data)
        sound->preloadEffect(data->isWin() ? "win_music.mp3" : "lose_music.mp3");
    if (restoreTimeScale)
        Scheduler::shared().setTimeScale(1);
    loseOrWin();
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_FIGHTRESULT_SHOW);
}

// The nodes are cleared first so that those of the previous attack cannot stand in for a fighter
// that has none. Side centre and approach point belong to the target's side, not the attacker's.
void BattleFieldUIView::setUpAttack(const cAttackInfo& attack)
{
    const X_GUID target = targetOf(attack);
    m_attackerNode.reset();
    m_targetNode.reset();
    for (const bool isAttackerSide : {true, false}) {
        for (const Fighter& record : side(isAttackerSide)) {
            if (!record.object || record.node.expired())
                continue;
            const X_GUID id(record.object->GetId());
            if (id == attack.m_attacker)
                m_attackerNode = record.node;
            if (id == target) {
                m_targetNode = record.node;
                const SideGeometry geometry = geometryOf(isAttackerSide, record.object->GetPosition());
                m_sideCentre = geometry.centre;
                m_approachPoint = geometry.approach;
            }
        }
    }
}

// Returns true when the attack is over. Phase -1 sets it up, phase 0 plays its skill uses, and
// phase 1 plays the normal hit unless the attack is skill only.
bool BattleFieldUIView::attackUpdate(float dt)
{
    const cAttackInfo* attack = currentAttack();
    if (!attack)
        return true;
    if (m_attackPhase < 0) {
        setUpAttack(*attack);
        const auto attacker = m_attackerNode.lock();
        const auto target = m_targetNode.lock();
        if (!attacker || !target)
            return true; // a turn of fighters that are not on the field shows nothing
        // The home point has to be taken before castMove moves the attacker, since the skill phase
        // puts it back there.
        m_homePoint = attacker->position();
        m_targetPoint = target->position();
        const float gap = MELEE_GAP * windowHeight();
        // The gap is on the side the attacker comes from. In a window 1000 high, an attacker at y
        // 220 facing a target at 790 stops at 690; with the places swapped it stops at 320.
        m_meleePoint = {m_targetPoint.x, m_targetPoint.y + (m_homePoint.y > m_targetPoint.y ? gap : -gap)};
        m_attackPhase = 0;
        m_hitStep = 0;
        // Zero is the first stage, CAST_MOVE, for each skill use.
        m_skillStages.fill(0);
    }
    if (m_attackPhase == 0) {
        if (skillUpdate(dt)) {
            m_attackPhase = 1;
            m_hitStep = 0;
        }
        return false;
    }
    return attack->m_skillOnly == 0 ? normalHitUpdate(dt) : true;
}

} // namespace zelt
