/*
 * Builds the two line-ups of a battle from a fight record and reuses fighter objects between
 * battles. PrepareFighter takes one fighter per record entry from __GetFighter and puts a bare
 * pointer to it on the attacking or defending side, while m_pool alone owns the objects.
 * DestroyBattleData empties the sides but keeps the objects; Init and Release delete them, so
 * pointers handed out earlier must not be used after either call.
 */
#include "model/BattleObjectPool.h"

#include "protocol/FightInfo.h"

#include <algorithm>

namespace zelt {

namespace {

BattleObject* findIn(const std::vector<BattleObject*>& side, const X_GUID& guid)
{
    const auto found = std::find_if(side.begin(), side.end(),
                                    [&](const BattleObject* fighter) { return fighter->GetId() == guid.GetValue(); });
    return found == side.end() ? nullptr : *found;
}

} // namespace

void BattleObjectPool::Init()
{
    m_attackers.clear();
    m_defenders.clear();
    m_pool.clear();
}

// The fighter returned is not yet marked as taken. The caller must call SetFree(false) before
// asking for the next one, or the same object could be handed out twice.
BattleObject* BattleObjectPool::__GetFighter()
{
    for (const auto& fighter : m_pool)
        if (fighter->isFree()) {
            fighter->CleanUp();
            return fighter.get();
        }
    m_pool.push_back(std::make_unique<BattleObject>());
    return m_pool.back().get();
}

// A null record leaves the sides of the previous battle in place. Indexes start at 0 on each side,
// so an index names a fighter only together with its side.
void BattleObjectPool::PrepareFighter(const cFightInfo* record)
{
    if (!record)
        return;
    m_attackers.clear();
    m_defenders.clear();
    const auto take = [&](const cFObjectData& entry, bool isMonster, bool isAttacker, int index) {
        BattleObject* fighter = __GetFighter();
        fighter->SetData(entry, isMonster);
        fighter->SetFree(false);
        fighter->SetAttacker(isAttacker);
        fighter->SetIndex(index);
        (isAttacker ? m_attackers : m_defenders).push_back(fighter);
    };
    for (size_t i = 0; i < record->m_attackers.size(); ++i)
        take(record->m_attackers[i], false, true, static_cast<int>(i));
    const bool monsters = record->m_defendersArePlayers == 0;
    for (size_t j = 0; j < record->m_defenders.size(); ++j)
        take(record->m_defenders[j], monsters, false, static_cast<int>(j));
}

BattleObject* BattleObjectPool::__FindAttackFighterByGUID(const X_GUID& guid) const
{
    return findIn(m_attackers, guid);
}

BattleObject* BattleObjectPool::__FindDefenseFighterByGUID(const X_GUID& guid) const
{
    return findIn(m_defenders, guid);
}

// The attackers are searched first, so they win if both sides hold the same id.
BattleObject* BattleObjectPool::FindFighterByGUID(const X_GUID& guid) const
{
    if (BattleObject* attacker = __FindAttackFighterByGUID(guid))
        return attacker;
    return __FindDefenseFighterByGUID(guid);
}

void BattleObjectPool::DestroyBattleData()
{
    m_attackers.clear();
    m_defenders.clear();
    for (const auto& fighter : m_pool)
        fighter->CleanUp();
}

void BattleObjectPool::Release()
{
    m_attackers.clear();
    m_defenders.clear();
    m_pool.clear();
}

} // namespace zelt
