#pragma once

#include "tables/Row.h"

namespace zelt {

/// A tutorial tip; the tips of a sequence have consecutive ids.
struct GuideTable : RowOf<TableId::Guide> {
    using RowOf::RowOf;

    int group() const { return integer(1); }
    /// -1, or any other value when finishing the tip finishes its group.
    int finishesGroup() const { return integer(2); }
    /// "-1" for a tip without speech; any other text only switches the speech on.
    std::string_view speech() const { return text(4); }
    /// Where the arrow stands (-1 for none, 1 left, 2 above, 3 right, 4 below).
    int direction() const { return integer(5); }
    /// The screen that shows the tip.
    std::string_view screen() const { return text(6); }
    /// The place the tip points at, as fractions of the window.
    float x() const { return real(7); }
    float y() const { return real(8); }
    /// 1 when the player speaks, else the guide.
    int speaker() const { return integer(9); }
};

} // namespace zelt
