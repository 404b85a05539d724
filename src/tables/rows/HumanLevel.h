#pragma once

#include "tables/Row.h"

namespace zelt {

/// One player level.
struct HumanLevelTable : RowOf<TableId::HumanLevel> {
    using RowOf::RowOf;

    int exp() const { return integer(1); }
    /// The action points a role of the level starts with. The client shows a fixed maximum at every level, which this
    /// stays within.
    int maxActionPoints() const { return integer(2); }
};

} // namespace zelt
