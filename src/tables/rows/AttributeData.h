#pragma once

#include "tables/Row.h"

namespace zelt {

/// An additional attribute that equipment can carry.
struct AttributeDataTable : RowOf<TableId::AttributeData> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
};

} // namespace zelt
