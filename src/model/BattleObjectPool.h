#pragma once

#include "model/BattleObject.h"

#include <memory>
#include <vector>

namespace zelt {

class X_GUID;
struct cFightInfo;

/// The fighters of the running battle, on two sides, taken from a pool that keeps every fighter ever made for the
/// next battle.
class BattleObjectPool {
public:
    void Init();
    /// Fills both sides from the record's line-ups.
    void PrepareFighter(const cFightInfo* record);
    BattleObject* FindFighterByGUID(const X_GUID& guid) const;
    /// Frees every fighter for the next battle.
    void DestroyBattleData();
    /// Deletes every fighter.
    void Release();

    const std::vector<BattleObject*>* getAttack() const { return &m_attackers; }
    const std::vector<BattleObject*>* getDefense() const { return &m_defenders; }
    size_t pooled() const { return m_pool.size(); }

private:
    BattleObject* __GetFighter();
    BattleObject* __FindAttackFighterByGUID(const X_GUID& guid) const;
    BattleObject* __FindDefenseFighterByGUID(const X_GUID& guid) const;

    std::vector<BattleObject*> m_attackers;
    std::vector<BattleObject*> m_defenders;
    std::vector<std::unique_ptr<BattleObject>> m_pool;
};

} // namespace zelt
