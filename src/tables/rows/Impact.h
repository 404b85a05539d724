#pragma once

#include "tables/Row.h"

namespace zelt {

/// A buff, debuff or damage over time, and how it is shown on a fighter.
struct ImpactTable : RowOf<TableId::Impact> {
    using RowOf::RowOf;

    /// Below 2 the effect plays once instead of looping.
    int playMode() const { return integer(2); }
    /// The rounds it stays on a target after the blow; 0 for a blow only.
    int rounds() const { return integer(3); }
    /// Of the caster's attack, lost by the target at the start of each of those rounds; negative heals.
    int percentPerRound() const { return integer(4); }
    /// Mana the target gains at the start of each of those rounds.
    int manaPerRound() const { return integer(5); }
    std::string_view icon() const { return text(7); }
    std::string_view name() const { return text(14); }
    std::string_view desc() const { return text(15); }
    std::string_view effect() const { return text(16); }
    std::string_view hitEffect() const { return text(17); }
    /// The three parameters of the effect (index 0 to 2).
    float effectParam(int index) const { return real(18 + index); }
    std::string_view effectSound() const { return text(21); }
    float hitEffectParam(int index) const { return real(22 + index); }
    std::string_view hitEffectSound() const { return text(25); }
    float effectPlaySpeed() const { return real(26); }
    float hitEffectPlaySpeed() const { return real(27); }
    int type() const { return integer(28); }
};

} // namespace zelt
