#pragma once

#include "tables/Row.h"

namespace zelt {

/// A source of heroes, one row of the hero sources list in file order.
struct GetHeroTable : RowOf<TableId::GetHero> {
    using RowOf::RowOf;

    /// The kinds of row: an item to use, or a place to go to.
    static constexpr int USE = 0;
    static constexpr int GO_TO = 1;

    std::string_view title() const { return text(1); }
    /// A sheet frame or a picture file.
    std::string_view icon() const { return text(2); }
    std::string_view description() const { return text(3); }
    int kind() const { return integer(4); }
    /// The grade whose frame surrounds the icon.
    int frameColour() const { return integer(5); }
    /// The item whose count a `USE` row shows.
    int item() const { return integer(6); }
};

} // namespace zelt
