#pragma once

#include "tables/Row.h"

namespace zelt {

/// A timed activity and its daily window.
struct HuoDongTable : RowOf<TableId::HuoDong> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view weekday() const { return text(2); }
    /// Hour, minute and second, "|"-separated.
    std::string_view startTime() const { return text(3); }
    int minutes() const { return integer(4); }
};

} // namespace zelt
