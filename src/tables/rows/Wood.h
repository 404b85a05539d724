#pragma once

#include "tables/Row.h"

namespace zelt {

/// A level of the war tree.
struct WoodTable : RowOf<TableId::Wood> {
    using RowOf::RowOf;

    static constexpr int VALUES = 5;
    /// The five values the screen shows, from 0.
    int value(int index) const { return integer(1 + index); }
    /// The hero table id of the level's guardian.
    int guardian() const { return integer(6); }
};

} // namespace zelt
