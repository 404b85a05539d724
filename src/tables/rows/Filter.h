#pragma once

#include "tables/Row.h"

namespace zelt {

/// A word that names and chat lines may not contain, matched byte for byte.
struct FilterTable : RowOf<TableId::Filter> {
    using RowOf::RowOf;

    std::string_view pattern() const { return text(1); }
};

} // namespace zelt
