#pragma once

#include "protocol/packets/WarTree.h"
#include "tables/rows/Wood.h"

#include <array>
#include <memory>
#include <vector>

namespace zelt {

class ObjectHero;

/// The player's own war tree: its record with the growth time in milliseconds, its level's values, its guardian
/// and defenders, and two cool-downs. Every countdown stops at 0.
class SelfWoodData {
public:
    static constexpr int DEFENDERS = 6;

    void HandleData(const cMyWoodData* record);
    void HandleSelfMatrixDefHeros();
    bool HeroIsDefWood(const ObjectHero* hero) const;
    void Tick(unsigned elapsedMs);

    const cMyWoodData& getRecord() const { return m_record; }
    int getLevel() const { return m_record.m_level; }
    /// Milliseconds left of the growth.
    int getGrowTime() const { return m_record.m_remainingSeconds; }
    bool isGrowing() const { return m_growing != 0; }
    const std::array<int, WoodTable::VALUES>& getLevelValues() const { return m_levelValues; }
    int64_t getGuardianTableId() const { return m_guardianTableId; }
    ObjectHero* getGuardian() const { return m_guardian; }
    const std::array<ObjectHero*, DEFENDERS>& getDefenders() const { return m_defenders; }

    int GetRobCD() const { return m_robCd; }
    void SetRobCD(int ms) { m_robCd = ms; }
    int GetSafeCD() const { return m_safeCd; }
    void SetSafeCD(int ms) { m_safeCd = ms; }

    void forget(const ObjectHero* hero);

private:
    cMyWoodData m_record;
    std::array<int, WoodTable::VALUES> m_levelValues{};
    int64_t m_guardianTableId = 0;
    std::array<ObjectHero*, DEFENDERS> m_defenders{};
    ObjectHero* m_guardian = nullptr;
    int m_growing = 0;
    int m_robCd = 0;
    int m_safeCd = 0;
};

/// The war tree: the player's own, the trees that may be robbed, the one being robbed with its guardian, and the
/// wood the last robbery won.
class WoodsData {
public:
    void Initial();
    void Release();
    void Tick(unsigned elapsedMs);

    SelfWoodData* GetSelfWoodData() const { return m_own.get(); }
    void clearRobWoodList() { m_candidates.clear(); }
    /// Appends a copy to the candidates, or makes it the rob target.
    void HandleRobData(const cRobWoodData& record, bool inList);
    void HandleOtherMatrixDefHeros();
    int GetRobWoodCount() const { return static_cast<int>(m_candidates.size()); }
    const cRobWoodData* GetRobWoodData(int index) const;
    const cRobWoodData* GetRobWoodData() const { return m_target.get(); }
    ObjectHero* GetRobGuardian() const { return m_targetGuardian; }
    void SetPriceWood(int wood) { m_priceWood = wood; }
    int GetPriceWood() const { return m_priceWood; }

    void forget(const ObjectHero* hero);

private:
    std::unique_ptr<SelfWoodData> m_own;
    std::vector<std::unique_ptr<const cRobWoodData>> m_candidates;
    std::unique_ptr<cRobWoodData> m_target;
    ObjectHero* m_targetGuardian = nullptr;
    int m_priceWood = 0;
};

} // namespace zelt
