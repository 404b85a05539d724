#pragma once

#include "tables/Row.h"

namespace zelt {

/// What an item leads to.
struct EquipGuideTable : RowOf<TableId::EquipGuide> {
    using RowOf::RowOf;

    static constexpr int PRODUCTS = 8;
    /// -1 for none.
    int product(int index) const { return integer(1 + index); }
};

} // namespace zelt
