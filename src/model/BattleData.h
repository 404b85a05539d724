#pragma once

#include "model/BattleObjectPool.h"
#include "protocol/FightInfo.h"

#include <memory>
#include <vector>

namespace zelt {

/// A battle the server fought, turned into playback: fighters, and round by round their states and turns.
class BattleData {
public:
    static constexpr int MAX_ROUNDS = 120;

    void Initial();
    void Release();

    /// Takes the record over (the packet's copy is left empty) and lines up its fighters; the last battle's
    /// fighters are freed first.
    void PrepareData(cFightInfo&& record);
    /// Hands every fighter its state for the next round and collects the round's turns; false when the battle is
    /// over.
    bool tickRound();
    const std::vector<const cAttackInfo*>* getRoundAttackData() const { return &m_roundAttacks; }
    const std::vector<BattleObject*>* getAttack() const;
    const std::vector<BattleObject*>* getDefense() const;
    BattleObject* FindFighterByGUID(const X_GUID& guid) const;
    int GetRound() const;
    int GetcurRound() const { return m_currentRound; }
    /// The next `tickRound` plays the battle again from its start.
    void ResetRound() { m_currentRound = 0; }
    /// The length of the turn bar.
    int GetMaxFightDistance() const;
    bool isWin() const;
    void DestroyBattleData();
    const cFightInfo* record() const { return m_hasRecord ? &m_record : nullptr; }
    const BattleObjectPool* pool() const { return m_pool.get(); }

private:
    std::unique_ptr<BattleObjectPool> m_pool;
    cFightInfo m_record;
    bool m_hasRecord = false;
    std::vector<const cAttackInfo*> m_roundAttacks;
    int m_currentRound = 0;
};

} // namespace zelt
