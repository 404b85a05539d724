#pragma once

#include "tables/Row.h"

namespace zelt {

/// A colour grade of heroes and items.
struct HeroColorTable : RowOf<TableId::HeroColor> {
    using RowOf::RowOf;

    /// The bear points a hero needs for this colour.
    int bearPoints() const { return integer(2); }
    std::string_view color() const { return text(3); }
    std::string_view frameColor() const { return text(4); }
    std::string_view fighterColor() const { return text(5); }
    std::string_view evolveColor() const { return text(6); }
};

} // namespace zelt
