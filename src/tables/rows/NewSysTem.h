#pragma once

#include "tables/Row.h"

namespace zelt {

/// A feature that opens at a player level.
struct NewSysTemTable : RowOf<TableId::NewSysTem> {
    using RowOf::RowOf;

    int level() const { return integer(1); }
    std::string_view description() const { return text(3); }
};

} // namespace zelt
