#pragma once

#include "tables/Row.h"

namespace zelt {

/// A hero's definition: its starting values, growth and picture.
struct HeroAttrTable : RowOf<TableId::HeroAttr> {
    using RowOf::RowOf;

    /// The CommonItem id of the hero's soul item; equipment names heroes by it.
    int heroKey() const { return integer(1); }
    std::string_view name() const { return text(2); }
    int quality() const { return integer(4); }
    int level() const { return integer(5); }
    int exp() const { return integer(8); }
    int attackBonus() const { return integer(10); }
    int defenceBonus() const { return integer(11); }
    int hpBonus() const { return integer(12); }
    int mpBonus() const { return integer(13); }
    int attackGrowth() const { return integer(14); }
    int defenceGrowth() const { return integer(15); }
    int hpGrowth() const { return integer(16); }
    int mpGrowth() const { return integer(17); }
    int speed() const { return integer(18); }
    int physicAttack() const { return integer(19); }
    int magicAttack() const { return integer(20); }
    int physicDefence() const { return integer(21); }
    int magicDefence() const { return integer(22); }
    int hp() const { return integer(23); }
    int mp() const { return integer(24); }
    int hit() const { return integer(25); }
    int dodge() const { return integer(26); }
    /// Chances in percent of a critical hit and of striking back, in the game server's fights.
    int critical() const { return integer(27); }
    int counter() const { return integer(28); }
    /// The Skill id of its normal hit.
    int profession() const { return integer(29); }
    int firstSkill() const { return integer(38); }
    int secondSkill() const { return integer(40); }
    /// The key of its HeroColorToCost row.
    int growRate() const { return integer(42); }
    int bearPoint() const { return integer(43); }
    int growthCoefficient() const { return integer(44); }
    /// The base of its picture names, such as "knight.pvr".
    std::string_view picture() const { return text(45); }
    std::string_view revealSound() const { return text(46); }
    /// The attribute type is the code's last digit (1 agility, 2 strength), its variant the code / 10.
    int cardCode() const { return integer(48); }
    /// The exclusive equipment types; the first counts.
    std::vector<int> exclusiveTypes() const { return integers(49); }
    /// The HeroDower keys of its talents; -1 first for none.
    std::vector<int> talents() const { return integers(53); }
    /// The rank experience the hero gives as a rank-up material.
    int rankExp() const { return integer(54); }
};

} // namespace zelt
