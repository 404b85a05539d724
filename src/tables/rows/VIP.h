#pragma once

#include "tables/Row.h"

namespace zelt {

/// The privileges of one VIP level.
struct VIPTable : RowOf<TableId::VIP> {
    using RowOf::RowOf;

    /// The price of the hero places bought after as many purchases as the key.
    int heroPlacePrice() const { return integer(12); }
};

} // namespace zelt
