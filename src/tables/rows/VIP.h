#pragma once

#include "tables/Row.h"

namespace zelt {

/// The privileges of one VIP level.
struct VIPTable : RowOf<TableId::VIP> {
    using RowOf::RowOf;

    /// The VIP experience the level needs.
    int exp() const { return integer(1); }
    /// The price of the hero places bought after as many purchases as the key.
    int heroPlacePrice() const { return integer(12); }
    /// The Lang ids of the privileges, and each one's value at the same place.
    std::vector<int> privilegeTexts() const { return integers(13); }
    /// The values as written, "|"-separated: each is the one argument of its privilege's text.
    std::string_view privilegeValues() const { return text(14); }
};

} // namespace zelt
