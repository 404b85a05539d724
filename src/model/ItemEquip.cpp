/*
 * Combines two inputs into the bonuses of a piece of equipment: SetTableId copies the table
 * values, and SetItemData takes the star, owner and refine state from the server. The two write
 * separate fields, so either may come first. Bonuses are not stored: each getter derives them from
 * the current fields, going from refine level and quality to a percent, then to a factor applied
 * to the base or strengthening value. The drop source and the wearing hero are looked up on
 * request as well.
 */
#include "model/ItemEquip.h"

#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/ItemCommon.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "protocol/ItemData.h"
#include "services/UtilTools.h"
#include "tables/HeroValues.h"
#include "tables/Text.h"
#include "tables/rows/AttributeData.h"
#include "tables/rows/Equipbuquan.h"

#include <algorithm>
#include <array>

namespace zelt {

namespace {

int notNegative(int value)
{
    return value < 0 ? 0 : value;
}

/// The levels of materials and of rank-up equipment.
constexpr int LOWEST_MATERIAL_LEVEL = -4;
constexpr int HIGHEST_MATERIAL_LEVEL = -2;
constexpr int LOWEST_JINJIE_LEVEL = 2;
constexpr int HIGHEST_JINJIE_LEVEL = 5;

// The refine level is matched against a column, not the row id, so this searches the table instead
// of using findRow. The first matching row wins.
std::optional<EquipbuquanTable> refineRow(int completionLevel)
{
    return findFirstRow<EquipbuquanTable>([&](const EquipbuquanTable& row) { return row.level() == completionLevel; });
}

} // namespace

void ItemEquip::SetItemData(const ItemData* data)
{
    // The base class takes the bind flag and accepts null itself, so the null check can follow.
    Item::SetItemData(data);
    if (!data)
        return;
    const EquipData& equip = data->m_equip;
    SetStar(static_cast<uint8_t>(equip.m_strengthenLevel));
    SetItemOwnerGUID(equip.m_owner.GetValue());
    // Only a value of exactly 1 makes isEquiped true.
    SetEquiped(equip.m_inUse);
    SetCompletionLvl(equip.m_compoundLevel);
    SetCompletionExp(equip.m_compoundExp);
}

void ItemEquip::SetTableId(int id)
{
    Item::SetTableId(id);
    m_row = findRow<EquipTable>(id);
    // Without a row the id stays stored, but the stats, rule and price are not touched.
    if (!m_row)
        return;
    // Negative cells are stored as 0, so the sums and display lines built on them need no check of
    // their own. The load cost is the exception and is kept as the table has it.
    m_attack = notNegative(m_row->attack());
    m_defence = notNegative(m_row->defence());
    m_hp = notNegative(m_row->hp());
    m_mp = notNegative(m_row->mp());
    m_loadCost = m_row->loadCost();
    m_strengthenAttack = notNegative(m_row->strengthenAttack());
    m_strengthenDefence = notNegative(m_row->strengthenDefence());
    m_strengthenHp = notNegative(m_row->strengthenHp());
    m_strengthenMp = notNegative(m_row->strengthenMp());
    m_quality = notNegative(m_row->quality());
    m_pay = notNegative(m_row->pay());
    for (int pair = 0; pair < EquipTable::EXTRA_ATTRIBUTES; ++pair) {
        const int attribute = m_row->extraAttribute(pair);
        const int value = m_row->extraValue(pair);
        // A pair counts only when both halves are set; -1 in either one drops it.
        if (attribute != -1 && value != -1)
            m_attrs.push_back({static_cast<EM_ATTRIBUTE>(attribute), value});
    }
    // The rule and price live in the base class, where Rule and GetPrice read them.
    SetRule(m_row->rule());
    SetPrice(m_row->price());
}

std::string ItemEquip::GetIcon() const
{
    return m_row ? std::string(m_row->icon()) : std::string();
}

std::string ItemEquip::GetName() const
{
    return m_row ? std::string(m_row->name()) : std::string();
}

std::string ItemEquip::GetColor() const
{
    return m_row ? std::string(m_row->color()) : std::string();
}

std::string ItemEquip::GetInfo() const
{
    return m_row ? std::string(m_row->info()) : std::string();
}

// Orders by hero slot, not by strength. The right side is a pointer, so the left must be
// dereferenced: `*a < b`. A null or a missing row on either side answers false.
bool ItemEquip::operator<(const ItemEquip* other) const
{
    return other && m_row && other->m_row && getEquipPoint() < other->getEquipPoint();
}

// Level -3 is a material and level 4 a rank-up piece. The levels from -1 to 1 and those outside
// both ranges are normal, and so is an item without a row, whose level reads 0.
int ItemEquip::GetSubClass() const
{
    const int level = GetLevel();
    if (level >= LOWEST_MATERIAL_LEVEL && level <= HIGHEST_MATERIAL_LEVEL)
        return SUB_CLASS_MATERIAL;
    if (level >= LOWEST_JINJIE_LEVEL && level <= HIGHEST_JINJIE_LEVEL)
        return SUB_CLASS_JINJIE;
    return SUB_CLASS_NORMAL;
}

int ItemEquip::getAddAttr(EM_ATTRIBUTE id) const
{
    // If two pairs name the same attribute, only the first counts here, while the display lines
    // show both.
    const auto found = std::find_if(m_attrs.begin(), m_attrs.end(), [&](const Attr& attr) { return attr.m_id == id; });
    return found == m_attrs.end() ? 0 : found->m_value;
}

std::vector<std::string> ItemEquip::getAddAttr() const
{
    struct BaseLine {
        int value;
        Text label;
    };
    const std::array lines{BaseLine{m_attack, Text::EquipAttack}, BaseLine{m_defence, Text::EquipDefence},
                           BaseLine{m_hp, Text::EquipHp}, BaseLine{m_mp, Text::EquipMp}};
    std::vector<std::string> shown;
    // Base stats come first, in the order attack, defence, HP, MP, and those at 0 get no line.
    for (const BaseLine& line : lines)
        if (line.value > 0)
            shown.push_back(std::string(UtilTools::GET_TEXT_FROM_LANG(line.label)) +
                            UtilTools::GET_TEXT_FROM_LANG(Text::EquipValueSeparator) +
                            UtilTools::IntToString(line.value));
    for (const Attr& attr : m_attrs)
        if (const auto row = findRow<AttributeDataTable>(attr.m_id))
            shown.push_back(std::string(row->name()) + "+" + UtilTools::IntToString(attr.m_value));
    return shown;
}

bool ItemEquip::isAdditionForHero(int heroKey) const
{
    return m_row && hero_values::raisesHero(*m_row, heroKey);
}

int ItemEquip::getEquipProperty(int completionLevel, int quality) const
{
    const auto row = refineRow(completionLevel);
    return row ? hero_values::refinePercent(*row, quality) : 0;
}

void ItemEquip::getDropInfo(DROP_TYPE& type, int& source) const
{
    // The type is reset before the row check, so without a row the caller gets DROP_NONE and its
    // source unchanged.
    type = DROP_NONE;
    if (!m_row)
        return;
    source = m_row->dropSource();
    type = dropTypeOf(source);
}

const ObjectHero* ItemEquip::getEquipIsHero(int lowGuid) const
{
    // Any link of this chain may be null, and then no hero is found.
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    if (!self)
        return nullptr;
    for (unsigned pos = 0; pos < self->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos) {
        const ObjectHero* hero = self->getHero(pos, EM_HERO_CONTAINER_ROSTER);
        // A roster position may hold no hero; the search goes on with the next one.
        if (!hero)
            continue;
        for (int slot = 0; slot < ObjectHero::EQUIP_SLOTS; ++slot) {
            const ItemEquip* worn = hero->GetEquip(slot, false);
            // Both sides are cut to 32 unsigned bits, so a negative `lowGuid` still matches: -1
            // stands for a low half of 0xFFFFFFFF.
            if (worn && static_cast<uint32_t>(worn->GetGuid()) == static_cast<uint32_t>(lowGuid))
                return hero;
        }
    }
    return nullptr;
}

int ItemEquip::getEquipAddCommondExp() const
{
    const auto row = refineRow(m_completionLevel);
    // The level's row adds its exp plus one to the exp held now: a row value of 99 with 20 held
    // gives 120. Without a row only the held exp counts.
    return row ? saturatingAdd(saturatingAdd(row->exp(), 1), m_completionExp) : m_completionExp;
}

int ItemEquip::refinePercent() const
{
    return getEquipProperty(m_completionLevel, m_quality);
}

float ItemEquip::refineFactor() const
{
    return hero_values::refineFactor(refinePercent());
}

// Takes an EEquipAddType value; any other number answers 0, which getSAddNum then turns into 0.
int ItemEquip::strengthenOf(int type) const
{
    switch (type) {
    case ADD_HP: return m_strengthenHp;
    case ADD_MP: return m_strengthenMp;
    case ADD_ATTACK: return m_strengthenAttack;
    case ADD_DEFENCE: return m_strengthenDefence;
    default: return 0;
    }
}

int ItemEquip::baseOf(int type) const
{
    switch (type) {
    case ADD_HP: return m_hp;
    case ADD_MP: return m_mp;
    case ADD_ATTACK: return m_attack;
    case ADD_DEFENCE: return m_defence;
    default: return 0;
    }
}

float ItemEquip::getSAddNum(int type) const
{
    // A strengthening value of 250 with a refine bonus of 20 percent gives 250 * 1.2 / 100 = 3.
    return static_cast<float>(strengthenOf(type)) * refineFactor() / 100.0f;
}

int ItemEquip::getSEquipP(int type) const
{
    // The star enters only here; the base part depends on the table value and the refine factor
    // alone.
    return hero_values::pieceStrengthened(strengthenOf(type), m_star, refineFactor());
}

int ItemEquip::getBEquipP(int type) const
{
    return hero_values::pieceBase(baseOf(type), refineFactor());
}

} // namespace zelt
