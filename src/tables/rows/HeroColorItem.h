#pragma once

#include "tables/Row.h"

namespace zelt {

/// What a hero's evolutions cost, keyed by the hero's table id.
struct HeroColorItemTable : RowOf<TableId::HeroColorItem> {
    using RowOf::RowOf;

    static constexpr int GROW_RATES = 10;
    /// The item ids an evolution from `growRate` takes, and each one's count at the same place.
    std::vector<int> items(int growRate) const { return integers(1 + 2 * growRate); }
    std::vector<int> counts(int growRate) const { return integers(2 + 2 * growRate); }
};

} // namespace zelt
