#pragma once

#include "tables/Row.h"

namespace zelt {

/// One refine level of equipment.
struct EquipbuquanTable : RowOf<TableId::Equipbuquan> {
    using RowOf::RowOf;

    int level() const { return integer(1); }
    /// The experience that completes the level below this one.
    int levelExp() const { return integer(2); }
    /// The bonus percent for the equipment qualities that have one: 1, 3, 4 and 6.
    int qualityOnePercent() const { return integer(4); }
    /// The exp that the levels before this one took.
    int exp() const { return integer(5); }
    int qualityThreePercent() const { return integer(6); }
    int qualityFourPercent() const { return integer(7); }
    int qualitySixPercent() const { return integer(8); }
};

} // namespace zelt
