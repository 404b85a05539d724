#pragma once

#include "services/GameEventId.h"

#include <span>
#include <string_view>

namespace zelt {

/// One event as the bus registers it: its id and the name it can be looked up by.
struct GameEventRow {
    GAME_EVENT_ID id;
    std::string_view name;
};

/// Every event, in the order the bus registers them.
std::span<const GameEventRow> gameEventTable();

} // namespace zelt
