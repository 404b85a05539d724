/*
 * Steps a new player through the tutorial and announces a tip by an event that carries its screen.
 * Initial() collects the tip ids by group and has to run before SetTipGroup(), which opens a group
 * at its first tip. From there HandleTip() advances by consecutive ids, not through the group's
 * list.
 */
#include "model/GuideData.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/Requests.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"

#include <limits>

namespace zelt {
namespace {

void show(const GuideTable& tip)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVNET_GUIDE_SHOW, {std::string(tip.screen())});
}

/// The local player's level; -1 without a data pool, none without a player.
std::optional<int> playerLevel()
{
    const DataPool* pool = DataPool::GetSingleton();
    if (!pool)
        return -1;
    const ObjectManager* objects = pool->getObjectManager();
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    if (!self || !self->playerData())
        return std::nullopt;
    return self->playerData()->GetLevel();
}

} // namespace

void GuideData::Initial()
{
    // Without this, a second call would append every tip id to its group again.
    Release();
    for (const GuideTable tip : rowsOf<GuideTable>())
        m_groups[tip.group()].push_back(tip.id());
}

void GuideData::Release()
{
    m_tipGroup = -1;
    m_currentTip = -1;
    m_lastTip = -1;
    m_groups.clear();
}

std::optional<GuideTable> GuideData::getTableData(int tipId)
{
    return findRow<GuideTable>(tipId);
}

void GuideData::SetTipGroup(int finishedGroup)
{
    // A missing player stops the call, while the -1 given without a data pool passes the level
    // limit.
    const auto level = playerLevel();
    // No group follows the largest identifier a server can send.
    if (!level || *level > HIGHEST_LEVEL || finishedGroup == std::numeric_limits<int>::max())
        return;
    m_tipGroup = finishedGroup + 1;
    m_lastTip = -1;
    const auto group = m_groups.find(m_tipGroup);
    if (group == m_groups.end() || group->second.empty())
        return;
    m_currentTip = group->second.front();
    if (const auto tip = getTableData(m_currentTip))
        show(*tip);
}

void GuideData::HandleTip(int tipId)
{
    // With tip 12 current, -1 finishes 12 and makes 13 current.
    const int finished = tipId == -1 ? m_currentTip : tipId;
    m_lastTip = finished;
    m_currentTip = finished + 1;
    // Only a tip whose finishesGroup() is not -1 is reported, and the report names the tip's own
    // group.
    if (const auto tip = getTableData(finished); tip && tip->finishesGroup() != -1)
        if (Requests* requests = Requests::GetSingleton())
            requests->ClickGuideTip(tip->group());
    if (const auto next = getTableData(m_currentTip))
        show(*next);
    else
        m_currentTip = -1;
}

} // namespace zelt
