#pragma once

#include "tables/Row.h"

namespace zelt {

/// A recharge offer, by charge id.
struct ChargeTable : RowOf<TableId::Charge> {
    using RowOf::RowOf;

    /// What the platform charges.
    int amount() const { return integer(2); }
    /// The platform's product name.
    std::string_view product() const { return text(4); }
};

} // namespace zelt
