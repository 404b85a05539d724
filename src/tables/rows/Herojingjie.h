#pragma once

#include "tables/Row.h"

namespace zelt {

/// A hero rank-up (advanced) level.
struct HerojingjieTable : RowOf<TableId::Herojingjie> {
    using RowOf::RowOf;

    int exp() const { return integer(2); }
    int fightBonusPercent() const { return integer(3); }
};

} // namespace zelt
