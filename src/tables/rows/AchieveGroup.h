#pragma once

#include "tables/Row.h"

namespace zelt {

/// A page of achievements.
struct AchieveGroupTable : RowOf<TableId::AchieveGroup> {
    using RowOf::RowOf;

    /// A picture name, or the text itself.
    std::string_view title() const { return text(3); }
    /// The achievements whose group key is listed belong to the group.
    std::vector<int> groupKeys() const { return integers(4); }
};

} // namespace zelt
