#pragma once

#include "tables/Row.h"

namespace zelt {

/// What may be done with an item.
struct ItemRulerTable : RowOf<TableId::ItemRuler> {
    using RowOf::RowOf;

    static constexpr int RULES = 8;

    /// Rule 0 to 7; 1 allows it.
    int rule(int index) const { return integer(2 + index); }
};

} // namespace zelt
