/*
 * Holds the player's own war tree, the candidates for robbing and the current rob target, and
 * resolves their guardians and defenders to hero objects. A record for the own tree flows through
 * HandleData, which looks up the level's row, creates the guardian and then fills the defender
 * slots. Heroes come from the ObjectManager and are kept as plain pointers without ownership, so
 * forget has to clear a hero from here before its object goes away.
 */
#include "model/WoodsData.h"

#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "services/DataBaseSystem.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int MS_PER_SECOND = 1000;

int lowered(int countdown, unsigned elapsedMs)
{
    return static_cast<int>(std::max<int64_t>(0, int64_t{countdown} - int64_t{elapsedMs}));
}

/// The guardian hero of a tree: its hero table id is also its GUID.
ObjectHero* guardianOf(int64_t tableId, int treeLevel)
{
    const DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    auto* hero =
        objects ? dynamic_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, static_cast<uint64_t>(tableId)))
                : nullptr;
    if (!hero)
        return nullptr;
    // Only a hero that accepted its table id is marked ready, while the level is set in either
    // case.
    if (hero->SetTableID(static_cast<int>(tableId)))
        hero->SetDataReady();
    hero->SetLevel(treeLevel);
    return hero;
}

} // namespace

void SelfWoodData::HandleData(const cMyWoodData* record)
{
    if (!record)
        return;
    m_record = *record;
    // Read from the record's seconds before they become milliseconds. Tick does not clear it, so
    // the tree still counts as growing at 0 until the next record arrives.
    m_growing = m_record.m_remainingSeconds > 0;
    m_record.m_remainingSeconds = std::clamp(m_record.m_remainingSeconds, 0, INT32_MAX / MS_PER_SECOND) * MS_PER_SECOND;
    // A level without a row leaves the values and guardian id of the previous record in place.
    if (const auto level = findRow<WoodTable>(m_record.m_level)) {
        for (int index = 0; index < WoodTable::VALUES; ++index)
            m_levelValues[static_cast<size_t>(index)] = level->value(index);
        m_guardianTableId = level->guardian();
    }
    // The guardian must exist before the slots are filled, because a slot naming it takes its
    // pointer from m_guardian.
    m_guardian = guardianOf(m_guardianTableId, m_record.m_level);
    HandleSelfMatrixDefHeros();
}

void SelfWoodData::HandleSelfMatrixDefHeros()
{
    const DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    for (size_t slot = 0; slot < m_defenders.size(); ++slot) {
        // A slot whose GUID equals the guardian's table id means the guardian. With guardian id
        // 300, a slot holding 300 shares m_guardian, and one holding another valid GUID asks the
        // ObjectManager for that hero.
        const X_GUID& guid = m_record.m_defenders[slot];
        ObjectHero*& defender = m_defenders[slot];
        if (!guid.IsValid())
            defender = nullptr;
        else if (static_cast<int64_t>(guid.GetValue()) == m_guardianTableId)
            defender = m_guardian;
        else
            defender =
                objects ? dynamic_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, guid.GetValue())) : nullptr;
    }
}

bool SelfWoodData::HeroIsDefWood(const ObjectHero* hero) const
{
    if (!hero)
        return false;
    // The guardian is matched by table id and counts even when no slot names it; other heroes must
    // match a slot by GUID.
    if (hero->GetTableID() == m_guardianTableId)
        return true;
    return std::ranges::any_of(
        m_defenders, [hero](const ObjectHero* defender) { return defender && defender->GetGuid() == hero->GetGuid(); });
}

void SelfWoodData::Tick(unsigned elapsedMs)
{
    if (m_growing)
        m_record.m_remainingSeconds = lowered(m_record.m_remainingSeconds, elapsedMs);
    m_robCd = lowered(m_robCd, elapsedMs);
    m_safeCd = lowered(m_safeCd, elapsedMs);
}

void SelfWoodData::forget(const ObjectHero* hero)
{
    std::ranges::replace(m_defenders, hero, static_cast<ObjectHero*>(nullptr));
    if (m_guardian == hero)
        m_guardian = nullptr;
}

void WoodsData::Initial()
{
    m_own = std::make_unique<SelfWoodData>();
    m_target = std::make_unique<cRobWoodData>();
    m_targetGuardian = nullptr;
    m_candidates.clear();
}

void WoodsData::Release()
{
    m_own.reset();
    m_target.reset();
    m_targetGuardian = nullptr;
    clearRobWoodList();
}

void WoodsData::Tick(unsigned elapsedMs)
{
    if (m_own)
        m_own->Tick(elapsedMs);
}

void WoodsData::HandleRobData(const cRobWoodData& record, bool inList)
{
    if (inList) {
        m_candidates.push_back(std::make_unique<const cRobWoodData>(record));
        return;
    }
    // Release leaves no target, so one is made on demand. An existing target is overwritten in
    // place, which keeps pointers from GetRobWoodData() valid.
    if (!m_target)
        m_target = std::make_unique<cRobWoodData>();
    *m_target = record;
    HandleOtherMatrixDefHeros();
}

void WoodsData::HandleOtherMatrixDefHeros()
{
    if (!m_target)
        return;
    if (const auto level = findRow<WoodTable>(m_target->m_level))
        m_targetGuardian = guardianOf(level->guardian(), m_target->m_level);
}

const cRobWoodData* WoodsData::GetRobWoodData(int index) const
{
    // The pointer stays good while the list grows, since the vector moves only the owning
    // pointers, and ends with clearRobWoodList.
    return index < 0 || index >= GetRobWoodCount() ? nullptr : m_candidates[static_cast<size_t>(index)].get();
}

void WoodsData::forget(const ObjectHero* hero)
{
    if (m_own)
        m_own->forget(hero);
    if (m_targetGuardian == hero)
        m_targetGuardian = nullptr;
}

} // namespace zelt
