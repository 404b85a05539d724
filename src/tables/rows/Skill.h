#pragma once

#include "tables/Row.h"

namespace zelt {

/// One level of a skill: its texts, and how its use is cast, flies and hits.
struct SkillTable : RowOf<TableId::Skill> {
    using RowOf::RowOf;

    /// The level of a skill at the top.
    static constexpr int TOP_LEVEL = 4;

    std::string_view name() const { return text(2); }
    int level() const { return integer(3); }
    std::string_view desc() const { return text(4); }
    /// Whom the game server's fights strike with it: one of the values below.
    int reach() const { return integer(5); }
    static constexpr int ONE_FOE = 0;
    /// The row of the first foe still standing, the front row first.
    static constexpr int ROW_OF_FOES = 1;
    static constexpr int ALL_FOES = 2;
    /// The weakest ally still standing, whose damages are gains.
    static constexpr int WEAKEST_ALLY = 3;
    /// Of the caster's attack, for each hit.
    int damagePercent() const { return integer(6); }
    /// The mana a cast costs at level 1.
    int mpCost() const { return integer(7); }
    /// The hits on each target beyond the first.
    int extraHits() const { return integer(8); }
    /// The Impact that carries its blow.
    int impactId() const { return integer(9); }
    int effectLogicType() const { return integer(11); }
    /// What the books of a level-up to this level are divided by.
    int levelUpDivisor() const { return integer(31); }
    /// What the mana cost grows by per hero level, in tenths.
    int mpGrowth() const { return integer(35); }
    int castAction() const { return integer(36); }
    std::string_view effect() const { return text(37); }
    std::string_view beHurtEffect() const { return text(38); }
    std::string_view icon() const { return text(39); }
    int castPosition() const { return integer(40); }
    int beHurtAction() const { return integer(41); }
    std::string_view castEffect() const { return text(42); }
    int effectType() const { return integer(43); }
    /// The three parameters of the shot (index 0 to 2).
    float shotEffectParam(int index) const { return real(44 + index); }
    std::string_view shotEffectSound() const { return text(47); }
    float effectParam(int index) const { return real(48 + index); }
    float effectSpeed() const { return real(51); }
    std::string_view effectSound() const { return text(52); }
    float hitEffectParam(int index) const { return real(53 + index); }
    std::string_view hitEffectSound() const { return text(56); }
    float shotEffectPlaySpeed() const { return real(57); }
    float effectPlaySpeed() const { return real(58); }
    float hitEffectPlaySpeed() const { return real(59); }
    int shotOffsetX() const { return integer(60); }
    int shotOffsetY() const { return integer(61); }
    int hitOffsetX() const { return integer(62); }
    int hitOffsetY() const { return integer(63); }
};

} // namespace zelt
