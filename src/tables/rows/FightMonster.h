#pragma once

#include "tables/Row.h"

namespace zelt {

/// A monster as it fights.
struct FightMonsterTable : RowOf<TableId::FightMonster> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    int level() const { return integer(2); }
    int quality() const { return integer(3); }
    int hp() const { return integer(4); }
    int attack() const { return integer(5); }
    int defence() const { return integer(6); }
    int speed() const { return integer(7); }
    /// Its one skill, and the Skill id of its normal hit.
    int skill() const { return integer(8); }
    int profession() const { return integer(9); }
    /// Chances in percent.
    int dodge() const { return integer(10); }
    int critical() const { return integer(11); }
    int counter() const { return integer(12); }
    int maxMp() const { return integer(13); }
    /// As a hero's card code: the last digit is the attribute type.
    int cardCode() const { return integer(24); }
    std::string_view picture() const { return text(27); }
    int boss() const { return integer(28); }
};

} // namespace zelt
