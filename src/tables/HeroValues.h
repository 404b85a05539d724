#pragma once

#include "tables/rows/Equip.h"
#include "tables/rows/Equipbuquan.h"
#include "tables/rows/HeroAttr.h"

#include <span>

/// How a hero's HP, MP, attack and defence are reckoned from the tables: the base of its level and grade, raised
/// by its rank, plus its worn equipment and its kept training. The client's hero model and the game server both
/// reckon with these, so that what one shows is what the other holds.
namespace zelt::hero_values {

/// The values a hero has, or a piece of equipment adds.
struct Values {
    int hp = 0;
    int mp = 0;
    int attack = 0;
    int defence = 0;
    int speed = 0;
    bool operator==(const Values&) const = default;
};

/// One attribute at `level` for a grade whose stat factor is `factor`; growth and bonus are hundredths of a point.
/// t = trunc(base + (level − 1) × growth / 100 + bonus × factor / 100), then trunc(t + growth / 100 × factor), in
/// floats; the base itself when that is negative.
int baseAt(int base, int growth, int bonus, int level, int factor);
/// The base HP, MP, attack and defence of a hero's row (speed is left 0).
Values baseValues(const HeroAttrTable& row, int level, int factor);

/// The refine bonus in percent of a piece of `quality` at the refine level of `row`; only qualities 1, 3, 4 and 6
/// have one.
int refinePercent(const EquipbuquanTable& row, int quality);
/// 1 + a refine bonus / 100.
float refineFactor(int percent);
/// What a piece's own value of an attribute gives, raised by the refine factor; never below 0.
int pieceBase(int value, float refine);
/// What its strengthening gives: the strengthen value × stars / 100, raised by the refine factor.
int pieceStrengthened(int strengthen, int stars, float refine);
/// The value of an additional attribute of a piece, 0 when it has none.
int extraAttribute(const EquipTable& row, int attribute);
/// Whether the piece names the hero of `heroKey` among those it raises one stat of.
bool raisesHero(const EquipTable& row, int heroKey);

/// A worn piece, as a hero's values need it.
struct Piece {
    EquipTable row;
    int stars = 0;
    /// The bonus of its refine level, in percent.
    int refinePercent = 0;
};
/// What the pieces add to the hero of `heroKey`: each piece's values, with the one stat it raises for the heroes it
/// names multiplied by 1 + its addition percent / 100.
Values equipmentOf(std::span<const Piece> pieces, int heroKey);

/// One attribute of a hero: the base raised by the rank bonus (integer percent), plus equipment and training; 0 for
/// a negative base.
int raised(int base, int rankPercent, int equipment, int trained);
/// The four attributes of a hero; speed is the equipment's.
Values heroValues(const Values& base, int rankPercent, const Values& equipment, const Values& trained);

} // namespace zelt::hero_values
