#pragma once

#include "tables/Row.h"

namespace zelt {

/// A consumable or material item.
struct CommonItemTable : RowOf<TableId::CommonItem> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view color() const { return text(2); }
    std::string_view icon() const { return text(3); }
    std::string_view type() const { return text(4); }
    std::string_view info() const { return text(5); }
    /// The grade, 1 white to 6 red, that frames and names show.
    int quality() const { return integer(21); }
    /// The experience the item gives when it is fed.
    int exp() const { return integer(11); }
    /// What a skill book adds to a skill level-up's chance.
    int skillRate() const { return integer(12); }
    /// The skill family (skill id / 100) for which the book counts twice.
    int skillDoubleGroup() const { return integer(13); }
    int maxCount() const { return integer(14); }
    int price() const { return integer(15); }
    int salePrice() const { return integer(17); }
    int rule() const { return integer(18); }
    int dropSource() const { return integer(22); }
};

} // namespace zelt
