#pragma once

#include "model/Impact.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelt {

struct cFObjectData;
struct cFObjectInfo;

/// One fighter of a battle's playback. Its states point into the fight record that the battle data owns.
class BattleObject {
public:
    BattleObject() { CleanUp(); }

    /// Forgets everything of the last battle.
    void CleanUp();
    /// Takes the fighter's line-up entry; its pictures come from its hero or monster row.
    void SetData(const cFObjectData& data, bool isMonster);
    /// The fighter's state in this round and the next; without a next, this round's stands for it.
    void SetRoundInfo(const cFObjectInfo* current, const cFObjectInfo* next);

    int GetHP() const;
    int GetMaxHP() const;
    int GetMP() const;
    int GetMaxMP() const;
    int GetFightDistance() const;
    int GetAttackSpeed() const;
    int GetNextFightDistance() const { return GetFightDistance() + GetAttackSpeed(); }
    const cFObjectInfo* GetNextState() const { return m_next; }

    const std::vector<Impact>* GetImpact() const { return &m_impacts; }
    const std::vector<int32_t>* GetImpactHurt() const { return &m_impactHurts; }
    const std::vector<int32_t>* GetMagicDelta() const { return &m_magicDeltas; }

    uint64_t GetId() const { return m_id; }
    int GetLevel() const { return m_level; }
    uint8_t GetProfession() const { return m_profession; }
    int GetQuality() const { return m_quality; }
    int GetColor() const { return m_color; }
    int GettableId() const { return m_tableId; }
    int GetPosition() const { return m_position; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    bool isMonster() const { return m_isMonster; }
    bool isAttacker() const { return m_isAttacker; }
    void SetAttacker(bool attacker) { m_isAttacker = attacker; }
    bool isFree() const { return m_isFree; }
    void SetFree(bool free) { m_isFree = free; }
    const std::string& GetResourceName() const { return m_resourceName; }

    std::string GetBody() const;
    std::string GetSmallIcon() const;
    std::string GetHeadIcon() const;

    /// Set by the playback when it shows the fighter's death.
    bool m_isKilled = false;

private:
    uint64_t m_id = 0;
    const cFObjectInfo* m_current = nullptr;
    std::vector<Impact> m_impacts;
    std::vector<int32_t> m_impactHurts;
    std::vector<int32_t> m_magicDeltas;
    const cFObjectInfo* m_next = nullptr;
    int m_tableId = -1;
    uint8_t m_profession = 0;
    int m_level = -1;
    int m_position = -1;
    bool m_isFree = true;
    bool m_isMonster = false;
    bool m_isAttacker = true;
    std::string m_resourceName;
    int m_index = -1;
    int m_quality = 0;
    int m_color = 0;
};

} // namespace zelt
