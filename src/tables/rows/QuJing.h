#pragma once

#include "tables/Row.h"

namespace zelt {

/// An escort journey.
struct QuJingTable : RowOf<TableId::QuJing> {
    using RowOf::RowOf;

    /// The gold and the item an escort of this level carries.
    int gold() const { return integer(2); }
    int item() const { return integer(3); }
    int seconds() const { return integer(5); }
};

} // namespace zelt
