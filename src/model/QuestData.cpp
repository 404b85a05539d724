/*
 * Holds the daily tasks the server reports, each joined to its row of the Mission table. A record
 * finds or appends its task, fills it, and removes it again when no row defines it. New tasks go
 * to the end, so `sortData` has to run after updates to restore the order.
 */
#include "model/QuestData.h"

#include "protocol/packets/Mission.h"
#include "services/DataBaseSystem.h"

#include <algorithm>

namespace zelt {
namespace {

// The statuses the list orders, first to last; every other status comes after them.
constexpr std::array<int, 3> ORDERED_STATUSES{2, 1, 4};

int rank(int status)
{
    // Status 2 ranks 0, 1 ranks 1 and 4 ranks 2; a status not found yields the end position, 3.
    const auto found = std::ranges::find(ORDERED_STATUSES, status);
    return static_cast<int>(found - ORDERED_STATUSES.begin());
}

} // namespace

bool Quest::setServerData(const MissionData* record)
{
    if (!record)
        return false;
    m_id = record->m_id;
    m_status = record->m_status;
    m_doneCount = record->m_doneCount;
    m_params = record->m_params;
    m_row = findRow<MissionTable>(m_id);
    return m_row.has_value();
}

void QuestData::Initial()
{
    m_asked = false;
    m_new = false;
    m_quests.clear();
}

void QuestData::Release()
{
    m_new = false;
    m_quests.clear();
}

Quest* QuestData::getQuestbyId(int id)
{
    const auto found = std::ranges::find_if(m_quests, [id](const auto& quest) { return quest->getId() == id; });
    if (found != m_quests.end())
        return found->get();
    // The new task has id -1 until its record is applied, so a second lookup before that appends
    // another one.
    m_quests.push_back(std::make_unique<Quest>());
    return m_quests.back().get();
}

void QuestData::setServerData(const MissionData* record)
{
    if (!record)
        return;
    Quest* quest = getQuestbyId(record->m_id);
    if (!quest->setServerData(record))
        std::erase_if(m_quests, [quest](const auto& listed) { return listed.get() == quest; });
}

void QuestData::sortData()
{
    std::ranges::sort(m_quests, [](const auto& a, const auto& b) {
        const int rankA = rank(a->getStatus());
        const int rankB = rank(b->getStatus());
        if (rankA != rankB)
            return rankA < rankB;
        // Neither comes before the other, which keeps the comparison consistent for the sort.
        if (rankA == static_cast<int>(ORDERED_STATUSES.size()))
            return false;
        return a->getId() > b->getId();
    });
}

} // namespace zelt
