#pragma once

#include "tables/Row.h"

namespace zelt {

/// A hero talent: it is active when every hero it needs stands in the line-up.
struct HeroDowerTable : RowOf<TableId::HeroDower> {
    using RowOf::RowOf;

    static constexpr int NEEDS = 4;
    std::string_view name() const { return text(1); }
    std::string_view desc() const { return text(2); }
    /// The heroes it needs, by their HeroAttr hero key (index 0 to 3); -1 for none.
    int need(int index) const { return integer(7 + index); }
};

} // namespace zelt
