#pragma once

#include "tables/Row.h"

namespace zelt {

/// The price of one recruit, keyed by the recruit's number.
struct HeroRecruitTable : RowOf<TableId::HeroRecruit> {
    using RowOf::RowOf;

    int gold() const { return integer(1); }
};

} // namespace zelt
