#pragma once

#include "tables/Row.h"

namespace zelt {

/// One player level.
struct HumanLevelTable : RowOf<TableId::HumanLevel> {
    using RowOf::RowOf;

    int exp() const { return integer(1); }
};

} // namespace zelt
