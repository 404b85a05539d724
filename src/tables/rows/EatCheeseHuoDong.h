#pragma once

#include "tables/Row.h"

namespace zelt {

/// An activity that grants action points.
struct EatCheeseHuoDongTable : RowOf<TableId::EatCheeseHuoDong> {
    using RowOf::RowOf;

    int levelNeeded() const { return integer(2); }
    int actionPoints() const { return integer(3); }
};

} // namespace zelt
