/*
 * Builds the campaign from the tables and lays the server's state over it. The manager owns the
 * chapters and each chapter owns its stages; the current chapter, current stage, award stage and
 * highest open chapter are bare pointers into that tree. Initial therefore has to come before any
 * server state is applied, and a rebuild drops the selections along with the old stages. The stage
 * being fought is kept as an id and looked up on demand.
 */
#include "model/CopySceneManager.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/DropBox.h"
#include "tables/rows/Monster.h"

#include <algorithm>

namespace zelt {

// A stage can exist without a definition. The text getters then answer an empty string and the
// number getters 0, except getMonster, which answers -1.
std::string CopyScene::getName() const
{
    return m_row ? std::string(m_row->name()) : "";
}
std::string CopyScene::getInfo() const
{
    return m_row ? std::string(m_row->info()) : "";
}
int CopyScene::getActionCost() const
{
    return m_row ? m_row->actionCost() : 0;
}
int CopyScene::getMaxChallengeNum() const
{
    return m_row ? m_row->maxChallenges() : 0;
}
int CopyScene::getRecommendLevel() const
{
    return m_row ? m_row->recommendLevel() : 0;
}
int CopyScene::getEXP() const
{
    return m_row ? m_row->exp() : 0;
}
int CopyScene::getHeroExp() const
{
    return m_row ? m_row->heroExp() : 0;
}
int CopyScene::getRewardMoney() const
{
    return m_row ? m_row->money() : 0;
}
int CopyScene::getMonster() const
{
    return m_row ? m_row->monster() : -1;
}
std::string CopyScene::getIcon() const
{
    return m_row ? std::string(m_row->icon()) : "";
}
int CopyScene::getDropInfo() const
{
    return m_row ? m_row->dropInfo() : 0;
}
std::string CopyScene::getImg() const
{
    return m_row ? std::string(m_row->picture()) : "";
}
int CopyScene::getRefreshCost() const
{
    return m_row ? std::max(m_row->refreshCost(), 0) : 0;
}
std::string CopyScene::getBackgroundMusic() const
{
    return m_row ? std::string(m_row->music()) : "";
}
std::string CopyScene::getItemBg() const
{
    return m_row ? std::string(m_row->itemBackground()) : "";
}

// Follows two links: the stage's monster row names a drop box, and the box row lists the items. A
// missing row at either step gives an empty list.
std::vector<int> CopyScene::GetDropItems() const
{
    const auto monster = findRow<MonsterTable>(getMonster());
    if (!monster)
        return {};
    const auto drops = findRow<DropBoxTable>(monster->dropBox());
    return drops ? drops->itemIds() : std::vector<int>{};
}

// Each value keeps only its low 8 bits: a status of -1 is stored as 255, which getMaxEnable treats
// as neither open nor passed.
void CopyScene::setServerState(int status, int star, int challenges)
{
    m_status = static_cast<uint8_t>(status);
    m_star = static_cast<uint8_t>(star);
    m_challenges = static_cast<uint8_t>(challenges);
}

// SetCount must come first, because the index is checked against the announced count. After
// SetCount(3), indexes 0 to 2 are accepted and 3 is refused; a count above 512 still stops at
// index 511, the last slot of the arrays.
bool CopyScene::AddAwardItem(int index, int itemId, int count)
{
    if (itemId < 0 || index < 0 || index >= m_awardCount || index >= MAX_AWARD_ITEMS)
        return false;
    m_awardIds[static_cast<size_t>(index)] = itemId;
    m_awardCounts[static_cast<size_t>(index)] = count;
    return true;
}

bool CopyScene::GetAwardItem(int index, int& itemId, int& count) const
{
    if (index < 0 || index >= m_awardCount || index >= MAX_AWARD_ITEMS)
        return false;
    itemId = m_awardIds[static_cast<size_t>(index)];
    count = m_awardCounts[static_cast<size_t>(index)];
    return true;
}

// The count is already written when the item lookup fails, so callers should go by the result and
// not by the count.
bool CopyScene::GetAwardItem(int index, std::string& name, std::string& icon, std::string& color, int& count,
                             int& level) const
{
    int itemId = -1;
    if (!GetAwardItem(index, itemId, count))
        return false;
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects && objects->getItemInfoById(itemId, name, color, icon, level);
}

// Rebuilding deletes the old stages, so pointers to them become invalid. The stages follow the
// order of the definition's list, which getMaxEnable relies on.
void CopySceneGroup::Initial()
{
    m_asked = false;
    m_enabled = false;
    m_stages.clear();
    if (!m_row)
        return;
    for (const int id : m_row->stages())
        if (const auto stage = findRow<CopySceneTable>(id))
            m_stages.push_back(std::make_unique<CopyScene>(id, stage));
}

std::string CopySceneGroup::getName() const
{
    return m_row ? std::string(m_row->name()) : "";
}
std::string CopySceneGroup::getInfo() const
{
    return m_row ? std::string(m_row->info()) : "";
}

CopyScene* CopySceneGroup::getCopySceneById(int id) const
{
    const auto found = std::ranges::find_if(m_stages, [id](const auto& stage) { return stage->getID() == id; });
    return found == m_stages.end() ? nullptr : found->get();
}

// Searches from the back and goes by position, not by id: with statuses 2, 1, 0 the second stage
// is returned. Gaps do not matter, since 1, 0, 2 gives the third.
CopyScene* CopySceneGroup::getMaxEnable() const
{
    for (auto stage = m_stages.rbegin(); stage != m_stages.rend(); ++stage)
        if ((*stage)->getStatus() == CopyScene::STATUS_OPEN || (*stage)->getStatus() == CopyScene::STATUS_PASSED)
            return stage->get();
    return nullptr;
}

void CopySceneManager::Initial()
{
    // The selections point into m_chapters, so they are dropped before the chapters they refer to
    // are deleted.
    forgetSelection();
    m_changeGroup = true;
    m_chapters.clear();
    for (const CopySceneGroupTable row : rowsOf<CopySceneGroupTable>()) {
        m_chapters.push_back(std::make_unique<CopySceneGroup>(row.id(), row));
        m_chapters.back()->Initial();
    }
}

void CopySceneManager::Release()
{
    forgetSelection();
    m_chapters.clear();
}

void CopySceneManager::forgetSelection()
{
    m_fightStage = -1;
    m_current = nullptr;
    m_currentStage = nullptr;
    m_awardStage = nullptr;
    m_maxEnabled = nullptr;
}

CopySceneGroup* CopySceneManager::getCopySceneGroupById(int id) const
{
    const auto found = std::ranges::find_if(m_chapters, [id](const auto& group) { return group->getGroupID() == id; });
    return found == m_chapters.end() ? nullptr : found->get();
}

// Chapters are searched in table order. If two of them list the same stage id, each has its own
// CopyScene with its own state, and the earlier chapter's is returned.
CopyScene* CopySceneManager::findCopySceneByID(int stageId, CopySceneGroup*& chapter) const
{
    chapter = nullptr;
    for (const auto& group : m_chapters)
        if (CopyScene* stage = group->getCopySceneById(stageId)) {
            chapter = group.get();
            return stage;
        }
    return nullptr;
}

CopyScene* CopySceneManager::findCopySceneByID(int stageId) const
{
    CopySceneGroup* chapter = nullptr;
    return findCopySceneByID(stageId, chapter);
}

// The state reaches the stage of this chapter only. A null chapter or an id the chapter does not
// hold is ignored.
void CopySceneManager::SetCopyScene(CopySceneGroup* chapter, int stageId, int status, int star, int challenges)
{
    if (!chapter)
        return;
    if (CopyScene* stage = chapter->getCopySceneById(stageId))
        stage->setServerState(status, star, challenges);
}

// Ids are compared, not positions, so a maxId of 5 opens chapters 1 to 5 wherever they stand in
// the list. If no chapter has exactly that id, the lower ones still open but m_maxEnabled becomes
// null.
void CopySceneManager::setPlayerEnableMaxGroup(int maxId)
{
    for (const auto& group : m_chapters)
        if (group->getGroupID() <= maxId)
            group->setEnable();
    m_maxEnabled = getCopySceneGroupById(maxId);
}

// The automatic choice of a stage depends on earlier calls: setPlayerEnableMaxGroup has to have
// set the highest chapter, and SetCopyScene the statuses that getMaxEnable reads. For any other
// chapter the current stage stays as it was.
void CopySceneManager::setCurSceneGroup(CopySceneGroup* chapter)
{
    m_current = chapter;
    if (chapter && chapter == m_maxEnabled)
        m_currentStage = chapter->getMaxEnable();
}

CopyScene* CopySceneManager::getFightScene() const
{
    return m_fightStage == -1 ? nullptr : findCopySceneByID(m_fightStage);
}

} // namespace zelt
