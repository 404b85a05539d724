#pragma once

#include "model/EquipmentRules.h"

#include <string>
#include <vector>

namespace zelt {

class Item;
class ItemEquip;
class ObjectHero;

/// The equipment rules applied to the pieces of the data pool: what the screens show and send of a piece.
namespace equipment {

SortKeys sortKeysOf(const ItemEquip& piece);
SalePiece salePieceOf(const Item& item);
/// The base lines of a piece, its refine bonus included, with the additional attributes of its table row.
StatLines baseLinesOf(const ItemEquip& piece);
/// The strengthen lines of a piece.
std::string strengthenLinesOf(const ItemEquip& piece);
/// A stat's strengthened value (attack, defence, HP, MP: 0 to 3) at strengthen level `level`.
int strengthenedAt(const ItemEquip& piece, size_t stat, int level);
/// The table's base value of a stat.
int tableValueOf(const ItemEquip& piece, size_t stat);
/// The pieces a wear request for `shown` names: the hero's other pieces, and `shown` unless the hero wears it.
std::vector<const Item*> wearListFor(const ObjectHero& hero, const ItemEquip& shown);
/// The experience that completes refine level `level`, from the refine table.
int refineNeed(int level);
/// The refine bonus in percent of a level for a quality.
int refineBonus(int level, int quality);

} // namespace equipment
} // namespace zelt
