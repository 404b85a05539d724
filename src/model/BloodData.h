#pragma once

#include "protocol/packets/Tower.h"

#include <array>
#include <memory>

namespace zelt {

/// One floor of the tower.
struct BattleLayer {
    static constexpr int GROUPS = 3;

    BattleLayer() { CleanUp(); }
    void CleanUp();

    int layer;
    int accStar;
    int curStar;
    int layersToNextPlus;
    int plusAttack;
    int plusDefence;
    int plusHp;
    std::array<StairMonster, GROUPS> groups;
    int maxTotalStar;
    int maxPassLayers;
};

/// What the server reports of the stair tower: the player's entries, the current floor, the last buffer offer and
/// the last prize. Nothing asks for it yet; it only stores.
class BloodData {
public:
    static constexpr int CHOICES = 3;

    /// Forgets the last offer; the entries, the floor and the prize stay.
    void Initial();
    void Release() { m_layer.reset(); }

    void handleStairEnterPacket(const GCStairRetEnterPacket* packet);
    void handleStairPlusPacket(const GCStairPlusPacket* packet);
    void handleMonsterPacket(const GCStairMonsterGroupPacket* packet);

    void SetStar(int star) { m_prizeStar = star; }
    void SetExp(int exp) { m_prizeExp = exp; }
    void SetItemID(int id) { m_prizeItemId = id; }
    int GetStar() const { return m_prizeStar; }
    int GetExp() const { return m_prizeExp; }
    int GetItemID() const { return m_prizeItemId; }

    int GetTimes() const { return m_times; }
    int GetLeftTimes() const { return m_leftTimes; }
    int GetLayer() const { return m_layerNumber; }
    int GetMaxTotalStar() const { return m_maxTotalStar; }
    int GetMaxPassLayers() const { return m_maxPassLayers; }
    int GetBegin() const { return m_begin; }
    const std::array<int, CHOICES>& GetStarChoices() const { return m_starChoices; }
    const std::array<int, CHOICES>& GetPlusChoices() const { return m_plusChoices; }
    int GetPlusCount() const { return m_plusCount; }
    /// Null until monster groups or a buffer offer arrive.
    const BattleLayer* GetCurrentLayer() const { return m_layer.get(); }

private:
    BattleLayer& layer();

    int m_times = 0;
    int m_leftTimes = 0;
    int m_layerNumber = 0;
    int m_maxTotalStar = 0;
    int m_maxPassLayers = 0;
    int m_begin = 0;
    std::array<int, CHOICES> m_starChoices{};
    std::array<int, CHOICES> m_plusChoices{};
    int m_plusCount = 0;
    std::unique_ptr<BattleLayer> m_layer;
    int m_prizeStar = 0;
    int m_prizeExp = 0;
    int m_prizeItemId = 0;
};

} // namespace zelt
