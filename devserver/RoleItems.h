#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"

#include <optional>
#include <set>

namespace zelt::devserver {

/// Puts `count` of the item `tableId` in the role's bag: common items fill the stacks of their kind first, each
/// piece of equipment takes a place of its own. Returns the containers it changed (none for an id that names no item
/// of the tables, or a count below 1), or nothing when the bag has no room for all of it: then nothing is given.
/// How many of the common item `tableId` one stack holds: its table's count, at least 1 and at most what the wire
/// carries; 0 for an id that names no common item.
int stackSizeOf(const GameTables& tables, int32_t tableId);

std::optional<std::set<Role::Container>> giveItem(GameWorld& world, Role& role, int32_t tableId, int count);

} // namespace zelt::devserver
