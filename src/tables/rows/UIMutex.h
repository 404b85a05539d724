#pragma once

#include "tables/Row.h"

namespace zelt {

/// How the screens of one exclusion group stand to those of every group when one of them shows.
struct UIMutexTable : RowOf<TableId::UIMutexTable> {
    using RowOf::RowOf;

    static constexpr int GROUPS = 10;
    /// In another group's cell: that group's shown screens refuse this one.
    static constexpr int REFUSED = 1;
    /// In another group's cell: that group's screens hide.
    static constexpr int HIDES = 2;
    /// In the row's own cell: screens of the group stay shown together.
    static constexpr int TOGETHER = -1;

    /// The relation to `group` (0 to 9).
    int relation(int group) const { return integer(group + 1); }
};

} // namespace zelt
