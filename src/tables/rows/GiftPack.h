#pragma once

#include "tables/Row.h"

namespace zelt {

/// A gift of gold and jewels.
struct GiftPackTable : RowOf<TableId::GiftPack> {
    using RowOf::RowOf;

    int gold() const { return integer(3); }
    int jewels() const { return integer(4); }
};

} // namespace zelt
