/*
 * Holds what items share, such as the bind state, rule flags and price, plus table lookups by id
 * that need no item. The rule row is loaded once by SetRule and kept, whereas the static lookups
 * search at each call. The price is settled on each request against the server's date, so a sale
 * begins and ends without an update to the item.
 */
#include "model/Item.h"

#include "model/ObjectHero.h"
#include "protocol/Guid.h"
#include "protocol/ItemData.h"
#include "services/DataBaseSystem.h"
#include "services/SystemTimer.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/Gem.h"
#include "tables/rows/QuestItem.h"

namespace zelt {

Item::Item(uint64_t guid) : Object(guid)
{
    SetObjectType(OBJECT_TYPE_ITEM);
}

Item::~Item()
{
    m_saleStart = 0;
    m_saleEnd = 0;
}

void Item::SetItemData(const ItemData* data)
{
    if (data)
        m_bind = data->m_bind;
}

bool Item::isHeroBindEquip(const ObjectHero* hero) const
{
    // The NO_GUID test keeps an item without an owner from matching a hero whose own GUID is
    // NO_GUID.
    return hero && isBindEquip() && GetItemOwnerGUID() != NO_GUID && GetItemOwnerGUID() == hero->GetGuid();
}

void Item::SetRule(int ruleId)
{
    // An id without a row drops the earlier rule, after which Rule answers 0.
    m_rule = findRow<ItemRulerTable>(ruleId);
}

int Item::Rule(int rule) const
{
    if (!m_rule || rule < 0 || rule >= ItemRulerTable::RULES)
        return 0;
    return m_rule->rule(rule);
}

int Item::GetPrice() const
{
    if (m_saleStart == 0)
        return m_price;
    const SystemTimer* timer = SystemTimer::GetSingleton();
    if (!timer)
        return m_price;
    const std::tm date = timer->GetServerDate();
    // tm_year counts from 1900 and tm_mon from 0. With the year in the highest digits and the day
    // in the lowest, comparing the numbers compares the days.
    const int today = (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
    return m_saleStart <= today && today <= m_saleEnd ? m_salePrice : m_price;
}

bool Item::IsOwned() const
{
    return !m_virtual && X_GUID(GetGuid()).IsValid();
}

int Item::getExpById(int id)
{
    const auto row = findRow<CommonItemTable>(id);
    return row ? row->exp() : 0;
}

int Item::getSkillLevelUpRate(int id)
{
    const auto row = findRow<CommonItemTable>(id);
    return row ? row->skillRate() : 0;
}

namespace {

// Writes the outputs only once the row is found, so on false they keep what the caller passed.
template <class R>
bool infoOf(int id, std::string& name, std::string& color, std::string& icon)
{
    const auto row = findRow<R>(id);
    if (!row)
        return false;
    name = row->name();
    color = row->color();
    icon = row->icon();
    return true;
}

} // namespace

// Clears the texts first, so a missing row leaves them empty; the gem, quest and equipment
// versions leave them untouched. The level is not written.
bool Item::getCommonItemInfoById(int id, std::string& name, std::string& color, std::string& icon, int&)
{
    name.clear();
    color.clear();
    icon.clear();
    return infoOf<CommonItemTable>(id, name, color, icon);
}

bool Item::getGemItemInfoById(int id, std::string& name, std::string& color, std::string& icon, int&)
{
    return infoOf<GemTable>(id, name, color, icon);
}

bool Item::getQuestItemInfoById(int id, std::string& name, std::string& color, std::string& icon, int&)
{
    return infoOf<QuestItemTable>(id, name, color, icon);
}

bool Item::getEquipInfoById(int id, std::string& name, std::string& color, std::string& icon, int& level)
{
    if (!infoOf<EquipTable>(id, name, color, icon))
        return false;
    // The unchecked access relies on infoOf having just found a row for the same id.
    level = findRow<EquipTable>(id)->level();
    return true;
}

} // namespace zelt
