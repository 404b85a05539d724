/*
 * Works out a hero's hp, mp, attack and defence anew from its table row, level, grow rate, rank,
 * worn equipment and kept training bonuses. reckonHero gathers these inputs, passes them through
 * the hero_values functions and writes the results into the hero; reckonHeroes does so for the
 * whole roster. Nothing here notices a change, so the values must be reckoned again once an input
 * has changed.
 */
#include "devserver/HeroValues.h"

#include "tables/HeroValues.h"
#include "tables/rows/HeroColorToCost.h"
#include "tables/rows/Herojingjie.h"

#include <algorithm>
#include <vector>

namespace zelt::devserver {
namespace {

// Matches the level column row by row. For a level without a row, worn() counts a refinement of 0
// percent.
std::optional<EquipbuquanTable> refineRow(const GameTables& tables, int level)
{
    for (const EquipbuquanTable row : tables.rows<EquipbuquanTable>())
        if (row.level() == level)
            return row;
    return std::nullopt;
}

/// The pieces the hero wears, found among the role's equipment.
std::vector<hero_values::Piece> worn(const GameTables& tables, const Role& role, const HeroAttrData& hero)
{
    std::vector<hero_values::Piece> pieces;
    for (const HeroEquipSlot& slot : hero.m_equipment) {
        if (!slot.m_equip.IsValid())
            continue;
        // A slot names its item by GUID alone; the table id and state come from the role's
        // equipment. A slot whose item or table row is not found adds nothing, and the other
        // pieces still count.
        const auto item = std::ranges::find_if(
            role.m_equipment, [&](const PlacedItem& placed) { return placed.m_item.m_guid == slot.m_equip; });
        if (item == role.m_equipment.end())
            continue;
        const auto row = tables.find<EquipTable>(item->m_item.m_tableId);
        if (!row)
            continue;
        // The compound level picks the refine row, while the strengthen level gives the stars. Cut
        // to a byte, 260 stars would count as 4.
        const EquipData& state = item->m_item.m_equip;
        const auto refine = refineRow(tables, state.m_compoundLevel);
        // The client keeps the stars in a byte.
        pieces.push_back({*row, static_cast<uint8_t>(state.m_strengthenLevel),
                          refine ? hero_values::refinePercent(*refine, std::max(row->quality(), 0)) : 0});
    }
    return pieces;
}

} // namespace

void reckonHero(const GameTables& tables, const Role& role, HeroAttrData& hero)
{
    const auto row = tables.find<HeroAttrTable>(hero.m_tableId);
    // Without its own row the hero keeps the values it had, whereas a missing grow-rate or rank
    // row only counts as 0 below.
    if (!row)
        return;
    const auto cost = tables.find<HeroColorToCostTable>(hero.m_growRate);
    const auto rank = tables.find<HerojingjieTable>(std::max(hero.m_advancedLevel, 0));
    const hero_values::Values base = hero_values::baseValues(*row, hero.m_level, cost ? cost->statFactor() : 0);
    // Only kept bonuses count, so a new roll does not show in the values until it is kept.
    const hero_values::Values trained{.hp = std::max(hero.m_hpBeforeTraining, 0),
                                      .mp = std::max(hero.m_mpBeforeTraining, 0),
                                      .attack = std::max(hero.m_attackBeforeTraining, 0),
                                      .defence = std::max(hero.m_defenceBeforeTraining, 0)};
    const std::vector<hero_values::Piece> pieces = worn(tables, role, hero);
    const hero_values::Values values = hero_values::heroValues(
        base, rank ? rank->fightBonusPercent() : 0, hero_values::equipmentOf(pieces, row->heroKey()), trained);
    // Current hp and mp are set to the new maximum, so reckoning also refills them.
    hero.m_hp = hero.m_maxHp = values.hp;
    hero.m_mp = hero.m_maxMp = values.mp;
    hero.m_physicAttack = hero.m_magicAttack = values.attack;
    hero.m_physicDefence = hero.m_magicDefence = values.defence;
}

void reckonHeroes(const GameTables& tables, Role& role)
{
    for (size_t i = 0; i < role.m_heroes.size(); ++i) {
        PlacedHero hero = role.m_heroes[i];
        reckonHero(tables, role, hero.m_hero);
        role.m_heroes[i] = hero;
    }
}

} // namespace zelt::devserver
