#pragma once

#include "tables/Row.h"

namespace zelt {

/// What an altar may award, found by its line.
struct SacrificeAwardTable : RowOf<TableId::SacrificeAward> {
    using RowOf::RowOf;

    static constexpr int LISTS = 5;
    /// Item table ids, "|"-separated, or "-1"; lists 0 to 4.
    std::vector<int> items(int list) const { return integers(2 * list); }
};

} // namespace zelt
