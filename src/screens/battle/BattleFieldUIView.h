#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Guid.h"
#include "screens/battle/FightTips.h"
#include "screens/battle/Fighter.h"
#include "ui/BaseView.h"
#include "ui/TouchButtonEx.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zelt {

class BattleData;
class BattleFieldUI;
struct cAttackInfo;
struct cFightInfo;

/// A kill, as the kill-streak announcer counts them: who scored it (0 for none).
struct battle_killed {
    int killer = 0;
};

/// The target of an attack: the normal hit's, or standing in for it the first skill use's.
X_GUID targetOf(const cAttackInfo& attack);

/// The playback of a fight that the server has already decided: both line-ups, a step bar on which every
/// fighter's marker runs, then round by round the buffs and each attack with its skills, projectiles, hits,
/// numbers and deaths. It is built in code and reads the fight from the data pool's battle data; when the last
/// round is over (or the player skips) it opens the result screen.
///
/// Its work is split by phase: the layout and life cycle here, the round driver, the fighter reactions, the skill
/// phase, the normal hit, the buff phase and the speed and skip buttons each in a file of their own.
class BattleFieldUIView : public BaseView {
public:
    /// How a hit-point or mana change is stressed.
    enum EIsSkill : int {
        NORMAL_HIT = 0, ///< a normal hit or a buff: stressed when the hit was critical
        SKILL_HIT = 1,
        SKILL_CRITICAL = 2,
    };

    static constexpr float DEFAULT_ROUND_DELAY = 0.3f;
    static constexpr int MAX_SKILL_USES = 6;

    /// The record is kept and not read: the battle comes from the data pool.
    static std::shared_ptr<BattleFieldUIView> create(cFightInfo* record = nullptr);

    void onEnter() override;
    void onEntered() override;
    void onExit() override;
    void update(float dt) override;

    void setRoundDelay(float seconds) { m_roundDelay = seconds; }

    // Round driver.
    void battleUpdate(float dt);
    bool attackUpdate(float dt);
    Vec2 getStepBarPos(float fraction) const;

    // Fighter reactions.
    float actionAttack(int action, Node* node);
    float actionBeHit(int action, Node* node);
    float skillAttack(bool isAttacker, int skill, Node* node);
    float skillBeHit(int skill, Node* node);
    void bloodTips(bool isAttackerSide, int index, int value, float delay, EIsSkill kind);
    void magicTips(bool isAttackerSide, int index, int value, float delay, EIsSkill kind);
    void magicUpdate(bool isAttackerSide, int index, int value);
    void initIsCrit() { m_critPending = false; }

    // Phases.
    bool skillUpdate(float dt);
    bool normalHitUpdate(float dt);
    bool buffUpdate(float dt);

    // Speed, skip and the kill streak.
    void calcAccelerateLevel();
    void AddBattle_AccelerateMenu();
    void menuBattle_AccelerateCallback(TouchButtonEx& sender);
    void AddBattle_breakMenu();
    void menuBattle_breakCallback();
    void setKillSoundEffect(const battle_killed& kill);

    /// An entrance of a fighter node (kind 1 a jump into place, kind 2 a flash); its length in seconds.
    float debut(Node* node, int index, bool isAttacker, int kind);
    /// A level badge at the corner of `sprite`, added to `node`.
    static void addLevelIcon(Node* node, Node* sprite, int level);

    // What tests and tools read.
    const std::vector<Fighter>& attackers() const { return m_attackers; }
    const std::vector<Fighter>& defenders() const { return m_defenders; }
    const Fighter* fighter(bool isAttackerSide, int index) const;
    int maxSpeedLevel() const { return m_maxSpeedLevel; }
    bool isSkipAllowed() const { return m_skipAllowed; }
    bool isRoundStarted() const { return m_roundStarted; }
    int attackIndex() const { return m_attackIndex; }
    bool isCritPending() const { return m_critPending; }
    bool isFinished() const { return m_finished; }
    Label* roundLabel() const { return m_roundLabel.lock().get(); }
    TouchButtonEx* speedButton() const { return m_speedButton.lock().get(); }
    Node* stepBar() const { return m_stepBar.lock().get(); }
    /// Lets a test switch the skip button on, as nothing in the game does.
    void enableSkip(bool on) { m_skipEnabled = on; }

    /// The skip wait and the kill streak are shared by every battle of the run.
    static float& skipWait();
    static int& killCount();

private:
    void initUI();
    void layOutSide(bool isAttackerSide, const std::vector<BattleObject*>& side);
    Fighter layOutFighter(const BattleObject& object, bool isAttackerSide);
    void takeRoundValues(bool isAttackerSide);
    void endBattle(bool restoreTimeScale);
    void setUpAttack(const cAttackInfo& attack);
    std::vector<Fighter>& side(bool isAttackerSide) { return isAttackerSide ? m_attackers : m_defenders; }
    Fighter* fighterAt(bool isAttackerSide, int index);
    /// The fighter record of a fighter of the battle data.
    Fighter* recordOf(const BattleObject* object);
    Node* nodeOf(const BattleObject* object);
    void showCorpse(Fighter& fighter);
    /// Adds a child to the view at a place: the caller's node may be gone.
    void addTip(std::shared_ptr<FightTips> tip, Vec2 at, int zOrder);
    void addTipAt(int kind, Node* over);
    void skipWaitUpdate(float dt);
    BattleFieldUI* owner() const;
    BattleData* battle() const;
    const cAttackInfo* currentAttack() const;
    float windowHeight() const;

    // Skill phase stages (skill phase file).
    void castMove(int use);
    void cast(int use);
    void launchEffect(int use);
    void landHits(int use, float dt, float& last);
    // Buff phase pieces (buff phase file).
    void showImpacts(bool isAttackerSide, std::array<bool, 2>& areaShown);

    int m_lastKiller = 0;
    std::weak_ptr<Sprite> m_stepBar;
    std::vector<std::weak_ptr<Node>> m_effectNodes;
    std::vector<Fighter> m_attackers;
    std::vector<Fighter> m_defenders;
    float m_roundDelay = DEFAULT_ROUND_DELAY;
    int m_attackIndex = -1;
    int m_hitStep = 0;
    std::array<int, MAX_SKILL_USES> m_skillStages{};
    int m_attackPhase = -1;
    float m_roundCountdown = 0;
    std::array<float, MAX_SKILL_USES> m_skillTimers{};
    /// Per skill use, the struck nodes still to be hit, each with the time until its hit lands; a node may be
    /// listed more than once.
    std::array<std::vector<std::pair<const Node*, float>>, MAX_SKILL_USES> m_pendingHits;
    float m_buffTimer = -1;
    bool m_roundStarted = false;
    std::weak_ptr<Node> m_attackerNode;
    std::weak_ptr<Node> m_targetNode;
    Vec2 m_homePoint;
    Vec2 m_targetPoint;
    Vec2 m_meleePoint;
    Vec2 m_approachPoint;
    Vec2 m_sideCentre;
    std::weak_ptr<Label> m_roundLabel;
    bool m_skipShown = false;
    bool m_skipEnabled = false;
    bool m_skipAllowed = false;
    std::weak_ptr<TouchButtonEx> m_speedButton;
    int m_maxSpeedLevel = 1;
    bool m_critPending = false;
    bool m_finished = false;
    cFightInfo* m_record = nullptr;
};

} // namespace zelt
