#pragma once

#include "tables/Row.h"

namespace zelt {

/// A campaign chapter.
struct CopySceneGroupTable : RowOf<TableId::CopySceneGroup> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view info() const { return text(2); }
    /// The CopyScene keys of its stages, in order.
    std::vector<int> stages() const { return integers(4); }
};

} // namespace zelt
