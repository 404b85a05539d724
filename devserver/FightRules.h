#pragma once

#include "devserver/FightSimulator.h"
#include "devserver/GameTables.h"

#include "protocol/HeroAttrData.h"

#include <optional>
#include <vector>

namespace zelt::devserver {

/// How the development server fights with the game's own tables: the skills and impacts as the simulator reads
/// them, and the fighters of a hero or a stage's enemies.
namespace fight_rules {

/// Every skill and impact of the tables.
FightTables tablesOf(const GameTables& tables);

/// A hero of the player's line-up at position 0 to 5.
Fighter heroFighter(const GameTables& tables, const HeroAttrData& hero, int position);

/// The enemies of a monster group, in its positions; none for a group without a row.
std::vector<Fighter> enemies(const GameTables& tables, int monsterGroup, uint64_t firstId);

} // namespace fight_rules
} // namespace zelt::devserver
