#pragma once

#include "tables/Row.h"

namespace zelt {

/// One text of the game, in the player's language, keyed by its text id.
struct LangTable : RowOf<TableId::Lang> {
    using RowOf::RowOf;

    std::string_view text() const { return text(1); }
    /// A text is shown only while this is not 0.
    int enabled() const { return integer(2); }

private:
    using RowOf::text;
};

} // namespace zelt
