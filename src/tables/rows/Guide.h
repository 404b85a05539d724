#pragma once

#include "tables/Row.h"

namespace zelt {

/// A tutorial tip; the tips of a sequence have consecutive ids.
struct GuideTable : RowOf<TableId::Guide> {
    using RowOf::RowOf;

    int group() const { return integer(1); }
    /// -1, or any other value when finishing the tip finishes its group.
    int finishesGroup() const { return integer(2); }
    /// The screen that shows the tip.
    std::string_view screen() const { return text(6); }
};

} // namespace zelt
