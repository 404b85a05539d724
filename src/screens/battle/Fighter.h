#pragma once

#include "engine/Node.h"
#include "screens/battle/FightTips.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace zelt {

class BattleObject;

/// Everything the battle shows of one fighter, in one record: its nodes, its bars and the values it shows.
/// A fighter whose line-up place is out of the field has no nodes; what happens to it is counted, not drawn.
struct Fighter {
    const BattleObject* object = nullptr;
    bool isAttacker = true;
    int index = 0;
    std::weak_ptr<Node> node;
    std::weak_ptr<Node> stepMarker;
    std::weak_ptr<StatusBar> hpBar;
    std::weak_ptr<StatusBar> mpBar;
    std::weak_ptr<Node> corpse;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;

    Node* fighterNode() const { return node.lock().get(); }
    bool hasCorpse() const { return !corpse.expired(); }
};

/// A value less a loss (a negative loss is a gain), held within the range of an int whatever the record says.
inline int lessBy(int value, int loss)
{
    const int64_t result = static_cast<int64_t>(value) - loss;
    return static_cast<int>(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}

/// A share of a value, 0 when the maximum is none (so a bar of no maximum is empty).
inline float shareOf(int value, int maximum)
{
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

} // namespace zelt
