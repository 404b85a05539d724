#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/StageRules.h"

#include "protocol/packets/Campaign.h"
#include "tables/rows/CopySceneGroup.h"

namespace zelt::devserver {
namespace {

/// Whether the player has come as far as `chapter`: chapters open in the order of their table, up to the furthest.
bool chapterOpen(const GameTables& tables, const Role& role, int32_t chapter)
{
    for (const CopySceneGroupTable row : tables.rows<CopySceneGroupTable>()) {
        if (row.id() == chapter)
            return true;
        if (row.id() == role.m_maxChapter)
            return false;
    }
    return false;
}

void tellStages(GameSession& session, Role& role, CGAskCopySceneListPacket& request)
{
    const GameTables& tables = session.world().tables;
    const auto chapter = tables.find<CopySceneGroupTable>(request.m_value);
    if (!chapter || !chapterOpen(tables, role, request.m_value))
        return session.refuse(ResultText::CHAPTER_CLOSED);
    // The list shows today's challenges: on a new day the counts start again here, as they would at a fight.
    const int32_t day = StageRules::dayOf(session.world().now());
    if (role.m_stageDay != day) {
        StageRules::startDay(tables, role, day);
        if (!session.save())
            return;
    }
    GCRetCopySceneListPacket list;
    list.m_groupId = request.m_value;
    for (const int stage : chapter->stages())
        if (const StageState* state = role.stage(stage))
            list.m_stages.add(*state);
    session.send(list);
}

} // namespace

void fileStageLists(GameRequests& requests)
{
    requests.onPlaying<CGAskCopySceneListPacket>(tellStages);
}

} // namespace zelt::devserver
