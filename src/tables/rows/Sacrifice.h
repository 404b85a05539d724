/*
 * Reads an altar's opening level, limit, cost and awards from fixed columns; the cost is a pair,
 * the item in column 4 and its count in 5.
 */
#pragma once

#include "tables/Row.h"

namespace zelt {

/// A sacrifice altar.
struct SacrificeTable : RowOf<TableId::Sacrifice> {
    using RowOf::RowOf;

    int openLevel() const { return integer(1); }
    int limit() const { return integer(2); }
    int costItem() const { return integer(4); }
    int costItemCount() const { return integer(5); }
    /// Lines of SacrificeAward.
    int awardLine() const { return integer(10); }
    int alternativeAwardLine() const { return integer(11); }
};

} // namespace zelt
