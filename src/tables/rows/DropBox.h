#pragma once

#include "tables/Row.h"

namespace zelt {

/// What a group of enemies may drop.
struct DropBoxTable : RowOf<TableId::DropBox> {
    using RowOf::RowOf;

    std::vector<int> itemIds() const { return integers(4); }
};

} // namespace zelt
