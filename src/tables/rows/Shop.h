#pragma once

#include "tables/Row.h"

namespace zelt {

/// An offer of a table-driven shop. Both shops' tables have these columns.
template <TableId Id>
struct ShopOfferTable : RowOf<Id> {
    using RowOf<Id>::RowOf;

    /// Negative for a row that is not offered.
    int itemId() const { return this->integer(2); }
    int price() const { return this->integer(5); }
    int salePrice() const { return this->integer(6); }
};

using ShopnewTable = ShopOfferTable<TableId::Shopnew>;
using ShopprestigeTable = ShopOfferTable<TableId::Shopprestige>;

} // namespace zelt
