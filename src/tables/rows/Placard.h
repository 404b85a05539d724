#pragma once

#include "tables/Row.h"

namespace zelt {

/// One picture of the news board, in the order the board stacks them.
struct PlacardTable : RowOf<TableId::Placard> {
    using RowOf::RowOf;

    std::string_view picture() const { return text(1); }
};

} // namespace zelt
