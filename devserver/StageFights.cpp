/*
 * Plays stage fights and sweeps on the server and tells the client the outcome. Both requests run
 * the same course: start the day's counts, let the rules refuse, change the role, save it, then
 * send. A fight is simulated to its end before the client hears of it, while a sweep takes its
 * rewards from the rules without a battle. The outcome is sent only after the save has succeeded.
 */
#include "devserver/FightRules.h"
#include "devserver/FightSimulator.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/StageRules.h"
#include "devserver/Tutorial.h"

#include "protocol/packets/Campaign.h"
#include "protocol/packets/Vip.h"
#include "tables/rows/CopyScene.h"

#include <limits>

namespace zelt::devserver {
namespace {

/// Enemies get identifiers of their own, far from those of the roles' heroes and items.
constexpr uint64_t FIRST_ENEMY_ID = 0x7E00000000000001ull;
/// The stage update that reports a sweep.
constexpr int32_t RETURN_SWEEP = 1;

StageRules::Random randomOf(GameWorld& world)
{
    // The returned function keeps a reference to the world, so it must not outlive it.
    return [&world](int low, int high) { return world.random(low, high); };
}

StageRules::NewGuid guidsOf(GameWorld& world)
{
    return [&world] { return world.roles.newGuid(); };
}

// Slots keep their numbers: heroes in slots 0 and 4 become two attackers with slots 0 and 4. An
// empty slot adds no fighter, nor does one whose identifier matches no hero of the role, so the
// attackers can come out empty, which `fight` refuses.
FightSetup lineUps(GameWorld& world, const Role& role, int monsterGroup)
{
    FightSetup setup;
    for (size_t slot = 0; slot < role.m_lineUp.size(); ++slot) {
        if (!role.m_lineUp[slot].IsValid())
            continue;
        for (const PlacedHero& hero : role.m_heroes)
            if (hero.m_hero.m_guid == role.m_lineUp[slot])
                setup.attackers.push_back(fight_rules::heroFighter(world.tables, hero.m_hero, static_cast<int>(slot)));
    }
    setup.defenders = fight_rules::enemies(world.tables, monsterGroup, FIRST_ENEMY_ID);
    setup.seed = static_cast<uint64_t>(world.random(0, std::numeric_limits<int>::max()));
    return setup;
}

/// The stage's new state, with what it gave: a passed stage's rewards are shown by the client.
void tellStage(GameSession& session, const Role& role, int32_t chapter, int32_t stageId,
               const StageRules::Reward* reward, int32_t returnType)
{
    // The cast serves to call `stage`; the state it finds is only read here. A stage without a
    // state sends nothing.
    const StageState* state = const_cast<Role&>(role).stage(stageId);
    if (!state)
        return;
    GCUpdateCopyScenePacket update;
    update.m_copySceneId = stageId;
    update.m_groupId = chapter;
    update.m_status = state->m_status;
    update.m_star = state->m_star;
    update.m_challengeCount = state->m_challengeCount;
    update.m_returnType = returnType;
    // Without a reward, as for a lost fight or a newly opened stage, the award fields keep their
    // initial values.
    if (reward) {
        update.m_awardGold = reward->gold;
        update.m_awardHumanExp = reward->exp;
        for (const auto& item : reward->items)
            update.m_awardItems.add(item);
    }
    session.send(update);
}

void tellBag(GameSession& session, const Role& role)
{
    for (const Role::Container container : {Role::CommonItems, Role::Equipment})
        tellItems(session, role, container);
}

void fight(GameSession& session, Role& role, CGAskFightPacket& request)
{
    GameWorld& world = session.world();
    const StageRules rules(world.tables);
    const int32_t stageId = request.m_copySceneId;
    // The day starts before the rules are asked, so that they judge today's counts and not those
    // of an earlier day.
    StageRules::startDay(world.tables, role, StageRules::dayOf(world.now()));
    if (const int32_t refusal = rules.mayFight(role, stageId))
        return session.refuse(refusal);
    const auto stage = world.tables.find<CopySceneTable>(stageId);
    FightSetup setup = lineUps(world, role, stage->monster());
    // This check comes ahead of `enter`, so a fight with an empty side is refused without being
    // entered in the role.
    if (setup.attackers.empty() || setup.defenders.empty())
        return session.refuse(ResultText::LINE_UP_INVALID);

    const FightTables tables = fight_rules::tablesOf(world.tables);
    int fallen = 0;
    GCFightInfoPacket record;
    record.m_fight = FightSimulator(tables).fight(setup, fallen);
    const bool won = record.m_fight.m_result == 1;
    const StageState* before = role.stage(stageId);
    // Kept as a plain value from before `enter` and `win`, which work on the role: afterwards the
    // stage could read as passed through this very fight, and `noteStageWin` is told how it stood
    // earlier.
    const bool passedBefore = before && before->m_status == StageRules::PASSED;
    // A lost fight is entered as well; only a won one goes on to `win`.
    rules.enter(role, stageId);
    StageRules::Reward reward;
    if (won) {
        reward = rules.win(role, stageId, fallen, randomOf(world), guidsOf(world));
        // Runs on the same role and reward ahead of the save, so whatever it changes in them is
        // stored and sent with the rest.
        tutorialSpoils(world, role, stageId, reward);
    }
    if (!session.save())
        return;

    // The items first, then the battle, and its rewards before the client has played it to its end.
    if (!reward.items.empty())
        tellBag(session, role);
    session.send(record);
    const int32_t chapter = rules.chapterOf(stageId);
    tellStage(session, role, chapter, stageId, won ? &reward : nullptr, 0);
    // Each opened stage comes with its own chapter, which need not be the chapter of the stage
    // fought, and carries no reward.
    for (const auto& [openedChapter, opened] : reward.opened)
        tellStage(session, role, openedChapter, opened, nullptr, 0);
    using namespace AttributeBit;
    tellAttributes(session, {LEVEL, EXP, GOLD, ACTION_POINT, MAX_CHAPTER});
    if (won)
        noteStageWin(session, role, stageId, passedBefore);
    if (reward.levelUp)
        noteLevelReached(session, role);
}

void sweep(GameSession& session, Role& role, CGVIPMopUpPacket& request)
{
    GameWorld& world = session.world();
    const StageRules rules(world.tables);
    const int32_t stageId = request.m_copySceneId;
    StageRules::startDay(world.tables, role, StageRules::dayOf(world.now()));
    if (const int32_t refusal = rules.maySweep(role, stageId))
        return session.refuse(refusal);
    // The rules apply the sweep to the role and return what it gave in one step; no line-up is
    // built, so the role's heroes play no part here.
    const StageRules::Reward reward = rules.sweep(role, stageId, randomOf(world), guidsOf(world));
    if (!session.save())
        return;
    if (!reward.items.empty())
        tellBag(session, role);
    // A sweep's stage update has the status that shows rewards, and ends the client's wait for it.
    tellStage(session, role, rules.chapterOf(stageId), stageId, &reward, RETURN_SWEEP);
    using namespace AttributeBit;
    tellAttributes(session, {LEVEL, EXP, GOLD, ACTION_POINT, FREE_SWEEPS});
    // A sweep breaks the stage as a won fight does, and counts for its quests.
    noteStageWin(session, role, stageId, true);
    if (reward.levelUp)
        noteLevelReached(session, role);
}

} // namespace

void fileStageFights(GameRequests& requests)
{
    requests.onPlaying<CGAskFightPacket>(fight);
    requests.onPlaying<CGVIPMopUpPacket>(sweep);
}

} // namespace zelt::devserver
