#pragma once

#include "tables/Row.h"

namespace zelt {

/// A monster as it fights.
struct FightMonsterTable : RowOf<TableId::FightMonster> {
    using RowOf::RowOf;

    std::string_view picture() const { return text(27); }
    int boss() const { return integer(28); }
};

} // namespace zelt
