/*
 * Maps the accessors to columns 1 to 10 in the table's own order, so a column inserted there
 * shifts the indices after it; the rewards fill columns 5 to 10.
 */
#pragma once

#include "tables/Row.h"

namespace zelt {

/// A daily task and its reward.
struct MissionTable : RowOf<TableId::Mission> {
    using RowOf::RowOf;

    int stageId() const { return integer(1); }
    int targetCount() const { return integer(2); }
    std::string_view description() const { return text(3); }
    std::string_view icon() const { return text(4); }
    int gold() const { return integer(5); }
    int actionPoints() const { return integer(6); }
    int itemId() const { return integer(7); }
    int itemCount() const { return integer(8); }
    int jewels() const { return integer(9); }
    int equipId() const { return integer(10); }
};

} // namespace zelt
