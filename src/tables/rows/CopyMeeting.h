#pragma once

#include "tables/Row.h"

namespace zelt {

/// An adventure encounter: the pictures of its title, icon and description.
struct CopyMeetingTable : RowOf<TableId::CopyMeeting> {
    using RowOf::RowOf;

    std::string_view title() const { return text(1); }
    std::string_view icon() const { return text(2); }
    std::string_view description() const { return text(3); }
};

} // namespace zelt
