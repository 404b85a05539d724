#pragma once

#include "tables/Row.h"

namespace zelt {

/// One configuration value, keyed by `enum_config`.
struct ConfigTable : RowOf<TableId::Config> {
    using RowOf::RowOf;

    int value() const { return integer(2); }
};

} // namespace zelt
