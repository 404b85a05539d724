/*
 * Names the columns of an item row: its texts in 1 to 5, then two numbers in 10 and 11; columns 6
 * to 9 have no accessor.
 */
#pragma once

#include "tables/Row.h"

namespace zelt {

struct QuestItemTable : RowOf<TableId::QuestItem> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view color() const { return text(2); }
    std::string_view icon() const { return text(3); }
    std::string_view type() const { return text(4); }
    std::string_view info() const { return text(5); }
    int maxCount() const { return integer(10); }
    int rule() const { return integer(11); }
};

} // namespace zelt
