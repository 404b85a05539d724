#pragma once

#include "tables/Row.h"

namespace zelt {

/// One offer of bear points.
struct BuyBearPointHuoDongTable : RowOf<TableId::BuyBearPointHuoDong> {
    using RowOf::RowOf;

    int price() const { return integer(1); }
    int second() const { return integer(2); }
    int third() const { return integer(3); }
};

} // namespace zelt
