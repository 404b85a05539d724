#pragma once

#include "tables/Row.h"

namespace zelt {

/// Items recommended for a hero, keyed by hero table id times 10 plus the row, 1 to 4.
struct EquipRecommendTable : RowOf<TableId::EquipRecommend> {
    using RowOf::RowOf;

    static constexpr int ROWS = 4;
    static constexpr int ITEMS = 5;
    static int key(int heroTableId, int row) { return heroTableId * 10 + row; }
    /// -1 for none.
    int item(int index) const { return integer(2 + index); }
};

} // namespace zelt
