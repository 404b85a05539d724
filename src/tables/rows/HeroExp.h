#pragma once

#include "tables/Row.h"

namespace zelt {

/// One hero level.
struct HeroExpTable : RowOf<TableId::HeroExp> {
    using RowOf::RowOf;

    static constexpr int QUALITIES = 6;

    int exp() const { return integer(1); }
    /// The bear points a hero of `quality` 1 to 6 can carry at this level.
    int maxBearPoint(int quality) const { return integer(1 + quality); }
};

} // namespace zelt
