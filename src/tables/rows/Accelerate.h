#pragma once

#include "tables/Row.h"

namespace zelt {

/// A battle speed level, keyed by the level; the rows stand in the order the speed button cycles them.
struct AccelerateTable : RowOf<TableId::Accelerate> {
    using RowOf::RowOf;

    /// The picture of the speed button at this level.
    std::string_view image() const { return text(1); }
    float timeScale() const { return real(2); }
    /// The player level from which the speed is allowed.
    int playerLevel() const { return integer(3); }
};

} // namespace zelt
