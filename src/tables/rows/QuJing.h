#pragma once

#include "tables/Row.h"

namespace zelt {

/// An escort journey.
struct QuJingTable : RowOf<TableId::QuJing> {
    using RowOf::RowOf;

    int seconds() const { return integer(5); }
};

} // namespace zelt
