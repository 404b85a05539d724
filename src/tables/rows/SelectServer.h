#pragma once

#include "tables/Row.h"

namespace zelt {

/// A game server's state: full, recommended, stopped (entering is refused); any other value is open.
enum SERVER_ZONE_STATE : int { SERVER_FULL = 0, SERVER_RECOMMENDED = 1, SERVER_STOPPED = -1 };

/// A game server the player can enter; the newest is the last row.
struct SelectServerTable : RowOf<TableId::SelectServer> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view address() const { return text(2); }
    int port() const { return integer(3); }
    /// Where this server's updates are fetched from.
    std::string_view updateHost() const { return text(5); }
    /// A `SERVER_ZONE_STATE`.
    int state() const { return integer(6); }
};

} // namespace zelt
