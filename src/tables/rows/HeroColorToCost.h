#pragma once

#include "tables/Row.h"

namespace zelt {

/// A hero grow rate.
struct HeroColorToCostTable : RowOf<TableId::HeroColorToCost> {
    using RowOf::RowOf;

    /// The hero level an evolution to the next grow rate needs; -1 for none.
    int requireLevel() const { return integer(1); }
    int levelCap() const { return integer(4); }
    int statFactor() const { return integer(5); }
    /// The grade (1 white to 6 red) whose colours a hero of this grow rate wears.
    int grade() const { return integer(6); }
    /// The word in the names of the hero card's frame and background pictures ("purple").
    std::string_view colourWord() const { return text(7); }
};

} // namespace zelt
