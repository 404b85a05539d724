#pragma once

#include "tables/Row.h"

namespace zelt {

/// A kind of server announcement, found by its line: the announcement id less 1.
struct AnnouncementTable : RowOf<TableId::Announcement> {
    using RowOf::RowOf;

    /// Printf-style; filled only through the checked formatter.
    std::string_view format() const { return text(6); }
    /// One colour code for each "|"-separated piece of the finished text.
    std::string_view colours() const { return text(7); }
};

} // namespace zelt
