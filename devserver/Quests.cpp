/*
 * Answers a player's quest list and claims, and counts stage wins towards quests. Progress is not
 * stored as such: missionOf works it out on each call from the win counts and claimed ids of the
 * user's social record, with the role's passed stages as a fallback. Listing, claiming and
 * noteStageWin all take the social lock before they touch that record and hold it until they
 * return. A claim hands out the prize, saves the role, and only then records the quest as claimed
 * and tells the client.
 */
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"

#include "protocol/packets/Mission.h"
#include "tables/rows/Equip.h"
#include "tables/rows/Mission.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// A quest's states as the client reads them.
constexpr int32_t QUEST_UNDER_WAY = 1;
constexpr int32_t QUEST_DONE = 2;
constexpr int32_t QUEST_CLAIMED = 4;
constexpr uint8_t STAGE_PASSED = 2;

bool passed(const Role& role, int32_t stageId)
{
    return std::ranges::any_of(role.m_stages, [stageId](const StageState& stage) {
        return stage.m_copySceneId == stageId && stage.m_status == STAGE_PASSED;
    });
}

/// The quest's progress: the breaks of its stage, of which a stage passed before the server started counts once.
MissionData missionOf(const Role& role, const SocialRecord& record, const MissionTable& row)
{
    MissionData mission;
    mission.m_id = row.id();
    const auto wins = record.stageWins.find(row.stageId());
    // With a target of 3, a passed stage that has no win count gives 1 and the quest stays under
    // way; 5 counted wins are cut to 3 and the quest is done.
    const int32_t done = wins != record.stageWins.end() ? wins->second : passed(role, row.stageId()) ? 1 : 0;
    mission.m_doneCount = std::min(done, row.targetCount());
    // Claimed is tested first: a claimed quest keeps its wins, so it would otherwise read as done
    // and could be claimed again.
    mission.m_status = record.claimedQuests.contains(row.id())    ? QUEST_CLAIMED
                       : mission.m_doneCount >= row.targetCount() ? QUEST_DONE
                                                                  : QUEST_UNDER_WAY;
    return mission;
}

/// The one prize a quest's row lists, and so the one it gives: its gold when it has any, else its piece of
/// equipment, else its jewels. The row's other columns are shown nowhere.
enum class ListedPrize { Gold, Equipment, Jewels };

ListedPrize listedPrize(const GameTables& tables, const MissionTable& row)
{
    if (row.gold() > 0)
        return ListedPrize::Gold;
    // An equipment id without a row in the equipment table falls through to jewels.
    if (row.equipId() > 0 && tables.find<EquipTable>(row.equipId()))
        return ListedPrize::Equipment;
    return ListedPrize::Jewels;
}

void listQuests(GameSession& session, Role& role, CGAskMissionListPacket&)
{
    GameWorld& world = session.world();
    const std::lock_guard lock(world.social.lock);
    const SocialRecord& record = world.social.records[session.userId()];
    GCMissionListPacket list;
    for (const MissionTable row : world.tables.rows<MissionTable>())
        if (!list.m_missions.add(missionOf(role, record, row)))
            break;
    session.send(list);
}

void claim(GameSession& session, Role& role, CGSubmitMissionPacket& request)
{
    GameWorld& world = session.world();
    const std::lock_guard lock(world.social.lock);
    SocialRecord& record = world.social.records[session.userId()];
    const auto row = world.tables.find<MissionTable>(request.m_value);
    // Only the done state passes, so an unknown id, an unfinished quest and a second claim all get
    // the same refusal.
    if (!row || missionOf(role, record, *row).m_status != QUEST_DONE)
        return session.refuse(ResultText::QUEST_NOT_DONE);
    std::set<Role::Container> changed;
    switch (listedPrize(world.tables, *row)) {
    case ListedPrize::Gold: role.m_gold += row->gold(); break;
    case ListedPrize::Equipment: {
        const auto containers = giveItem(world, role, row->equipId(), 1);
        if (!containers)
            return session.refuse(ResultText::BAG_FULL);
        changed.insert(containers->begin(), containers->end());
        break;
    }
    // A negative jewel column adds nothing instead of taking jewels away.
    case ListedPrize::Jewels: role.m_stone += std::max(0, row->jewels()); break;
    }
    if (!session.save())
        return;
    // Must come before missionOf below, so that the update carries the claimed state.
    record.claimedQuests.insert(row->id());
    for (const Role::Container container : changed)
        tellItems(session, role, container);
    GCUpdateMissionPacket update;
    update.m_mission = missionOf(role, record, *row);
    session.send(update);
    using namespace AttributeBit;
    tellAttributes(session, {GOLD, STONE});
}

} // namespace

void noteStageWin(GameSession& session, const Role& role, int32_t stageId, bool passedBefore)
{
    GameWorld& world = session.world();
    const std::lock_guard lock(world.social.lock);
    SocialRecord& record = world.social.records[session.userId()];
    // The first win counted here starts from 1 when the stage was passed before, giving 2, and
    // from 0 otherwise, giving 1; later wins ignore passedBefore. This carries on from the 1 that
    // missionOf assumes for a passed stage without a count.
    ++record.stageWins.try_emplace(stageId, passedBefore ? 1 : 0).first->second;
    for (const MissionTable row : world.tables.rows<MissionTable>())
        if (row.stageId() == stageId && !record.claimedQuests.contains(row.id())) {
            GCUpdateMissionPacket update;
            update.m_mission = missionOf(role, record, row);
            session.send(update);
        }
}

void fileQuests(GameRequests& requests)
{
    requests.onPlaying<CGAskMissionListPacket>(listQuests);
    requests.onPlaying<CGSubmitMissionPacket>(claim);
}

} // namespace zelt::devserver
