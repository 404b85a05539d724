#pragma once

#include "tables/Row.h"

namespace zelt {

/// A recharge offer, by charge id.
struct ChargeTable : RowOf<TableId::Charge> {
    using RowOf::RowOf;

    /// What the platform charges: the money price the recharge screen shows.
    int amount() const { return integer(2); }
    /// The bonus gems, as a text that holds a number.
    std::string_view bonusGems() const { return text(3); }
    /// The platform's product name, which is the number of gems bought.
    std::string_view product() const { return text(4); }
    /// Read with the offer and never shown.
    int extra() const { return integer(10); }
};

} // namespace zelt
