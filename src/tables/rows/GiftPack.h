#pragma once

#include "tables/Row.h"

#include <string_view>
#include <vector>

namespace zelt {

/// A gift pack: the arena's prize, or what a gift code or a pack opens.
struct GiftPackTable : RowOf<TableId::GiftPack> {
    using RowOf::RowOf;

    int gems() const { return integer(3); }
    /// The gold of the arena's prize; the arena names a pack by its gems and this.
    int prizeGold() const { return integer(4); }
    /// The second currency, shown with the cheese picture.
    int cheese() const { return integer(5); }
    /// The items' table ids, and the count of each at the same place.
    std::vector<int> itemIds() const { return integers(6); }
    std::vector<int> itemCounts() const { return integers(7); }
    /// The gold a gift code or a pack grants.
    int rewardGold() const { return integer(8); }
};

} // namespace zelt
