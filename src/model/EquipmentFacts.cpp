/*
 * Gathers the numbers and texts of a live piece from its getters and the tables, and passes them
 * to the plain rules, which do the arithmetic and layout without knowing ItemEquip. The four stats
 * travel as arrays indexed attack, defence, HP, MP, and every getter list and text range here must
 * keep that order. The refine table serves twice, for the experience a level needs and for the
 * percentage that raises strengthened values.
 */
#include "model/EquipmentFacts.h"

#include "base/Saturate.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "services/DataBaseSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "tables/rows/AttributeData.h"
#include "tables/rows/Equipbuquan.h"

namespace zelt::equipment {
namespace {

std::array<std::string, STATS> formats(Text first)
{
    std::array<std::string, STATS> texts;
    // The four texts must have consecutive ids in stat order, because stat n is read from `first`
    // + n.
    for (size_t stat = 0; stat < STATS; ++stat)
        texts[stat] = UtilTools::GET_TEXT_FROM_LANG(static_cast<int>(first) + static_cast<int>(stat));
    return texts;
}

int strengthenValueOf(const ItemEquip& piece, size_t stat)
{
    switch (stat) {
    case 0: return piece.GetStrengAttackNum();
    case 1: return piece.GetStrengDefNum();
    case 2: return piece.GetStrengHpNum();
    default: return piece.GetStrengMpNum();
    }
}

} // namespace

SortKeys sortKeysOf(const ItemEquip& piece)
{
    return {.equipped = piece.isEquiped(),
            .quality = piece.GetstrengPinNum(),
            .strengthen = piece.GetStart(),
            .refine = piece.GetCompletionLvl(),
            .point = piece.getEquipPoint()};
}

SalePiece salePieceOf(const Item& item)
{
    SalePiece sale{.price = item.GetSalePrice(), .sellable = item.Rule(RULE_SELL) != 0};
    // Other items keep the default level and unit of SalePiece, as they have no strengthening to
    // report.
    if (const auto* piece = dynamic_cast<const ItemEquip*>(&item)) {
        sale.level = piece->GetStart();
        sale.unit = piece->GetstrengPayNum();
    }
    return sale;
}

int tableValueOf(const ItemEquip& piece, size_t stat)
{
    switch (stat) {
    case 0: return piece.getTabAttack();
    case 1: return piece.getTabDefense();
    case 2: return piece.getTabHp();
    default: return piece.getTabMp();
    }
}

int strengthenedAt(const ItemEquip& piece, size_t stat, int level)
{
    const int value = strengthenValueOf(piece, stat);
    if (value < 0 || level <= 0)
        return 0;
    // The getter's value is in hundredths per level. A value of 250 at level 3 gives 750 / 100 = 7
    // by whole division, and a refine bonus of 10 percent then makes 7.7 before the cast to int.
    // The product is taken in 64 bits so that a large value cannot overflow.
    const float factor =
        1.0f + static_cast<float>(refineBonus(piece.GetCompletionLvl(), piece.GetstrengPinNum())) / 100.0f;
    return clampedCast<int>(factor * static_cast<float>(int64_t{value} * level / 100));
}

StatLines baseLinesOf(const ItemEquip& piece)
{
    const std::array values{piece.getBAttackP(), piece.getBDefenseP(), piece.getBHpP(), piece.getBMpP()};
    std::vector<NamedValue> extras;
    // Extras need the attribute table for their names; without it the base stats are still shown,
    // and an attribute with no row is skipped.
    if (tableOf<AttributeDataTable>())
        for (const ItemEquip::Attr& attr : piece.getAttrs())
            if (const auto row = findRow<AttributeDataTable>(attr.m_id))
                extras.push_back({std::string(row->name()), attr.m_value});
    return baseLines(values, formats(Text::EquipAttackLine), extras);
}

std::string strengthenLinesOf(const ItemEquip& piece)
{
    std::array<int, STATS> table{};
    std::array<int, STATS> strengthened{};
    for (size_t stat = 0; stat < STATS; ++stat) {
        table[stat] = tableValueOf(piece, stat);
        strengthened[stat] = strengthenedAt(piece, stat, piece.GetStart());
    }
    const std::array perLevel{piece.getSAddAttNum(), piece.getSAddDefNum(), piece.getSAddHpNum(), piece.getSAddMpNum()};
    return strengthenLines(table, strengthened, perLevel, formats(Text::EquipAttackStrengthenLine));
}

std::vector<const Item*> wearListFor(const ObjectHero& hero, const ItemEquip& shown)
{
    // Both arrays are indexed by equipment slot, so the slot numbers in the plan lead straight
    // back to the pieces. The plan keeps filled slots only, hence no null reaches the list.
    std::array<std::optional<WornPiece>, ObjectHero::EQUIP_SLOTS> slots;
    std::array<const ItemEquip*, ObjectHero::EQUIP_SLOTS> pieces{};
    for (int slot = 0; slot < ObjectHero::EQUIP_SLOTS; ++slot)
        if (const ItemEquip* worn = hero.GetEquip(slot, false)) {
            pieces[size_t(slot)] = worn;
            slots[size_t(slot)] = WornPiece{worn->getEquipPoint(), worn->GetGuid()};
        }
    // If the hero wears A at point 1 and B at point 2, showing C of point 2 yields A, C; showing B
    // itself yields A alone, which leaves B out of the set.
    const WearPlan plan = wearPlan(slots, {shown.getEquipPoint(), shown.GetGuid()});
    std::vector<const Item*> list;
    for (const size_t slot : plan.keptSlots)
        list.push_back(pieces[slot]);
    if (plan.addShown)
        list.push_back(&shown);
    return list;
}

int refineNeed(int level)
{
    // The experience that completes a level stands in the row of the next one: refineNeed(2) reads
    // the row of level 3. Past the last row the answer is 0.
    const auto row = findFirstRow<EquipbuquanTable>([&](const EquipbuquanTable& r) { return r.level() == level + 1; });
    return row ? row->levelExp() : 0;
}

int refineBonus(int level, int quality)
{
    // Unlike refineNeed, this reads the row of `level` itself. Qualities without a column of their
    // own, and levels without a row, get no bonus.
    const auto row = findFirstRow<EquipbuquanTable>([&](const EquipbuquanTable& r) { return r.level() == level; });
    if (!row)
        return 0;
    switch (quality) {
    case 1: return row->qualityOnePercent();
    case 3: return row->qualityThreePercent();
    case 4: return row->qualityFourPercent();
    case 6: return row->qualitySixPercent();
    default: return 0;
    }
}

} // namespace zelt::equipment
