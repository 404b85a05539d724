#pragma once

#include "tables/Row.h"

namespace zelt {

/// A recipe: a product from up to five materials.
struct EquipManufactureTable : RowOf<TableId::EquipManufacture> {
    using RowOf::RowOf;

    static constexpr int SLOTS = 5;
    int product() const { return integer(2); }
    /// -1 for an empty slot.
    int material(int slot) const { return integer(3 + 2 * slot); }
    int materialCount(int slot) const { return integer(4 + 2 * slot); }
    int woodCost() const { return integer(13); }
    /// Non-zero when the recipe may start from a piece of equipment in the bag.
    int fromBag() const { return integer(14); }
};

} // namespace zelt
