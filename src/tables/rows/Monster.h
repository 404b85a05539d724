#pragma once

#include "tables/Row.h"

namespace zelt {

/// A group of enemies.
struct MonsterTable : RowOf<TableId::Monster> {
    using RowOf::RowOf;

    /// The DropBox key of what the group drops.
    int dropBox() const { return integer(10); }
};

} // namespace zelt
