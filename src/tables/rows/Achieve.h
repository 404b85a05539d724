#pragma once

#include "tables/Row.h"

namespace zelt {

/// An achievement: what it asks and what it awards.
struct AchieveTable : RowOf<TableId::Achieve> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view icon() const { return text(2); }
    /// The key by which achievement groups list it.
    int groupKey() const { return integer(3); }
    int type() const { return integer(6); }
    int targetCount() const { return integer(7); }
    /// The target count of the types that count something else.
    int otherTargetCount() const { return integer(8); }
    int gold() const { return integer(9); }
    std::vector<int> itemIds() const { return integers(10); }
    std::vector<int> itemCounts() const { return integers(11); }
    /// What the game server counts towards the target.
    int counter() const { return integer(12); }
    std::string_view description() const { return text(13); }
    /// The hours the award is open, as YYYYMMDDHH; 0 for always.
    int start() const { return integer(14); }
    int end() const { return integer(15); }
    int jewels() const { return integer(16); }
    /// A gift bag's price in jewels, and the full price it is shown against.
    int price() const { return integer(18); }
    int fullPrice() const { return integer(19); }
    std::vector<int> equipSetIds() const { return integers(20); }
    std::vector<int> equipSetCounts() const { return integers(21); }
    std::vector<int> equipSetStages() const { return integers(22); }
};

} // namespace zelt
