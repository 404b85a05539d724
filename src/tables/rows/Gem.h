/*
 * Names the columns of a gem's record, each read afresh from the table on every call.
 */
#pragma once

#include "tables/Row.h"

namespace zelt {

struct GemTable : RowOf<TableId::Gem> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view color() const { return text(2); }
    std::string_view icon() const { return text(3); }
    std::string_view type() const { return text(5); }
    std::string_view info() const { return text(6); }
    int maxCount() const { return integer(12); }
    int price() const { return integer(13); }
    // Column 15 is the sale price here, but the price in CommonItem.
    int salePrice() const { return integer(15); }
    int rule() const { return integer(16); }
};

} // namespace zelt
