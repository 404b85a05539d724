#pragma once

#include "tables/Row.h"

namespace zelt {

/// The price of one action-point purchase of the day, keyed by the purchase number (1 for the first).
struct BuyActionPointTable : RowOf<TableId::BuyActionPoint> {
    using RowOf::RowOf;

    int gemPrice() const { return integer(1); }
    int requiredLevel() const { return integer(2); }
    int actionPoints() const { return integer(3); }
};

} // namespace zelt
