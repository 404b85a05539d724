/*
 * Takes the fight requests whose stage id lies in the bandit range and plays each of them out in
 * one go. `fightBandits` checks the chapter, the level, the action points and both line-ups before
 * it touches the role. It then simulates the fight, charges and rewards the role, saves it, and
 * only after that sends the fight, the stage's new state and the changed attributes.
 */
#include "devserver/FightRules.h"
#include "devserver/FightSimulator.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/StageRules.h"

#include "protocol/packets/Campaign.h"
#include "tables/rows/CopyScene.h"

#include <limits>

namespace zelt::devserver {
namespace {

/// The bandits' stages: three difficulties of each adventure, in order.
constexpr int32_t FIRST_BANDIT_STAGE = 300001;
// The last id belongs to the range: nine stages, three adventures of three difficulties.
constexpr int32_t LAST_BANDIT_STAGE = 300009;
// A stage must carry this chapter in the table too, and the client gets it back as the stage's
// group.
constexpr int32_t BANDIT_CHAPTER = 1000;
constexpr int DIFFICULTIES = 3;
/// The player level each difficulty needs.
constexpr int16_t DIFFICULTY_LEVELS[DIFFICULTIES] = {10, 35, 70};
constexpr uint64_t FIRST_BANDIT_ID = 0x7D00000000000001ull;

bool isBanditStage(int32_t stageId)
{
    return stageId >= FIRST_BANDIT_STAGE && stageId <= LAST_BANDIT_STAGE;
}

// One fighter for each filled slot, in slot order; with none the fight is refused.
std::vector<Fighter> lineUpOf(const GameTables& tables, const Role& role)
{
    std::vector<Fighter> fighters;
    for (size_t slot = 0; slot < role.m_lineUp.size(); ++slot)
        for (const PlacedHero& hero : role.m_heroes)
            if (role.m_lineUp[slot].IsValid() && hero.m_hero.m_guid == role.m_lineUp[slot])
                fighters.push_back(fight_rules::heroFighter(tables, hero.m_hero, static_cast<int>(slot)));
    return fighters;
}

/// A bandit fight costs the stage's action points and, when won, gives its gold and experience; it opens nothing
/// and counts no challenge, so a player may dare the bandits as long as the action points last.
void fightBandits(GameSession& session, Role& role, CGAskFightPacket& request)
{
    GameWorld& world = session.world();
    const int32_t stageId = request.m_copySceneId;
    const auto stage = world.tables.find<CopySceneTable>(stageId);
    if (!stage || stage->chapter() != BANDIT_CHAPTER)
        return session.refuse(ResultText::CHAPTER_CLOSED);
    // Stage 300005 is the fifth, and 4 % 3 = 1 asks for level 35. The filter in `fileBandits`
    // keeps the index from going negative, so this handler must not be filed without it.
    if (role.m_level < DIFFICULTY_LEVELS[(stageId - FIRST_BANDIT_STAGE) % DIFFICULTIES])
        return session.refuse(ResultText::DIFFICULTY_LOCKED);
    if (role.m_actionPoint < stage->actionCost())
        return session.refuse(ResultText::NOT_ENOUGH_ACTION_POINTS);
    FightSetup setup;
    setup.attackers = lineUpOf(world.tables, role);
    setup.defenders = fight_rules::enemies(world.tables, stage->monster(), FIRST_BANDIT_ID);
    if (setup.attackers.empty() || setup.defenders.empty())
        return session.refuse(ResultText::LINE_UP_INVALID);
    setup.seed = static_cast<uint64_t>(world.random(0, std::numeric_limits<int>::max()));
    // The simulator sets this, and the stars of a win are reckoned from it.
    int fallen = 0;
    GCFightInfoPacket record;
    record.m_fight = FightSimulator(fight_rules::tablesOf(world.tables)).fight(setup, fallen);
    const bool won = record.m_fight.m_result == 1;

    role.m_actionPoint -= stage->actionCost();
    GCUpdateCopyScenePacket update;
    update.m_copySceneId = stageId;
    update.m_groupId = BANDIT_CHAPTER;
    // A lost fight reports the stage as still open, with no star or award set.
    update.m_status = StageRules::OPEN;
    if (won) {
        // A negative sum in the table counts as 0, so winning takes nothing away.
        role.m_gold += std::max(stage->money(), 0);
        StageRules(world.tables).gainExp(role, std::max(stage->exp(), 0));
        update.m_status = StageRules::PASSED;
        update.m_star = starsFor(fallen);
        update.m_awardGold = std::max(stage->money(), 0);
        update.m_awardHumanExp = std::max(stage->exp(), 0);
    }
    if (!session.save())
        return;
    session.send(record);
    session.send(update);
    using namespace AttributeBit;
    tellAttributes(session, {LEVEL, EXP, GOLD, ACTION_POINT});
}

} // namespace

void fileBandits(GameRequests& requests)
{
    requests.onPlayingWhen<CGAskFightPacket>(
        [](const CGAskFightPacket& request) { return isBanditStage(request.m_copySceneId); }, fightBandits);
}

} // namespace zelt::devserver
