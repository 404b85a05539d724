#pragma once

#include "tables/Row.h"

namespace zelt {

/// What a group of enemies may drop.
struct DropBoxTable : RowOf<TableId::DropBox> {
    using RowOf::RowOf;

    int gold() const { return integer(2); }
    /// In percent, for each of the items.
    int chance() const { return integer(3); }
    std::vector<int> itemIds() const { return integers(4); }
};

} // namespace zelt
