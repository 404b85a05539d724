#pragma once

#include "tables/Row.h"

namespace zelt {

/// A piece of equipment.
struct EquipTable : RowOf<TableId::Equip> {
    using RowOf::RowOf;

    static constexpr int EXTRA_ATTRIBUTES = 4;

    std::string_view name() const { return text(1); }
    std::string_view color() const { return text(2); }
    std::string_view info() const { return text(3); }
    std::string_view icon() const { return text(4); }
    int needLevel() const { return integer(5); }
    /// The hero's bear points it takes.
    int loadCost() const { return integer(6); }
    /// The hero slot it goes to, 1 to 6.
    int equipPoint() const { return integer(7); }
    int attack() const { return integer(8); }
    int defence() const { return integer(9); }
    int hp() const { return integer(10); }
    int mp() const { return integer(11); }
    /// The additional attributes, `index` 0 to 3: an AttributeData id and its value, -1 when unused.
    int extraAttribute(int index) const { return integer(12 + 2 * index); }
    int extraValue(int index) const { return integer(13 + 2 * index); }
    int price() const { return integer(24); }
    int salePrice() const { return integer(26); }
    int rule() const { return integer(27); }
    int dropSource() const { return integer(33); }
    /// The equipment level; -4 to -2 are materials, 2 to 5 rank-up equipment.
    int level() const { return integer(34); }
    /// -1 when it cannot be levelled up.
    int levelUp() const { return integer(35); }
    int strengthenAttack() const { return integer(36); }
    int strengthenDefence() const { return integer(37); }
    int strengthenHp() const { return integer(38); }
    int strengthenMp() const { return integer(39); }
    int quality() const { return integer(40); }
    int pay() const { return integer(41); }
    /// The stat it raises for the heroes of `heroKeys`: 1 attack, 2 defence, 3 HP.
    int heroAdditionPart() const { return integer(42); }
    int heroAdditionPercent() const { return integer(43); }
    std::vector<int> heroKeys() const { return integers(44); }
    /// The text of the set the piece belongs to; "-1" for none.
    std::string_view setText() const { return text(45); }
    int equipType() const { return integer(48); }
};

} // namespace zelt
