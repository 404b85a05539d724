#pragma once

#include "tables/Row.h"

namespace zelt {

/// A game server the player can enter; the newest is the last row.
struct SelectServerTable : RowOf<TableId::SelectServer> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view address() const { return text(2); }
    int port() const { return integer(3); }
    /// Where this server's updates are fetched from.
    std::string_view updateHost() const { return text(5); }
};

} // namespace zelt
