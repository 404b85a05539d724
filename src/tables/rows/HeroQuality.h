#pragma once

#include "tables/Row.h"

namespace zelt {

/// The cost of a hero quality, keyed by the quality plus 1.
struct HeroQualityTable : RowOf<TableId::HeroQuality> {
    using RowOf::RowOf;

    int bearPoints() const { return integer(2); }
    int upgradeValue() const { return integer(3); }
    int itemCount() const { return integer(4); }
};

} // namespace zelt
