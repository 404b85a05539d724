#pragma once

#include "tables/Row.h"

namespace zelt {

/// A group of enemies.
struct MonsterTable : RowOf<TableId::Monster> {
    using RowOf::RowOf;

    /// The FightMonster keys of its fighters, in their positions.
    std::vector<int> fighters() const { return integers(2); }
    int level() const { return integer(3); }
    /// The DropBox key of what the group drops.
    int dropBox() const { return integer(10); }
};

} // namespace zelt
