/*
 * Collects gained items and tips, then hands them to the data pool in one step. Ids are resolved
 * to the object manager's display items; tips are kept separately and need no such item.
 */
#include "logic/RewardSummary.h"

#include "base/Saturate.h"
#include "logic/LogicSupport.h"
#include "model/ObjectManager.h"

namespace zelt {

// `goods()` dereferences this pointer, so it must never be left null.
RewardSummary::RewardSummary() : m_goods(std::make_unique<GetGoods>()) {}

bool RewardSummary::addCommonItem(int tableId, int count)
{
    ObjectManager* manager = logic::objects();
    Item* item = manager && tableId >= 0
                     ? manager->FindFakeItem(static_cast<unsigned>(tableId), ObjectManager::FAKE_COMMON)
                     : nullptr;
    if (!item)
        return false;
    m_goods->addResolveItem(item, count, EM_ITEM_CONTAINER_COMMON);
    return true;
}

bool RewardSummary::addItem(int tableId, int count)
{
    // Equipment is tried only after the common lookup fails, so one id is not added twice.
    if (addCommonItem(tableId, count))
        return true;
    ObjectManager* manager = logic::objects();
    Item* item = manager && tableId >= 0
                     ? manager->FindFakeItem(static_cast<unsigned>(tableId), ObjectManager::FAKE_EQUIP)
                     : nullptr;
    if (!item)
        return false;
    m_goods->addResolveItem(item, count, EM_ITEM_CONTAINER_EQUIP);
    return true;
}

void RewardSummary::mergeTip(int tableId, int count)
{
    for (tipItem& tip : m_tips)
        if (tip.tableId == tableId) {
            // The sum stops at the type's limit instead of overflowing.
            tip.count = saturatingAdd(tip.count, count);
            return;
        }
    appendTip(tableId, count);
}

void RewardSummary::publish(bool withTips)
{
    DataPool* pool = logic::pool();
    if (!pool)
        return;
    if (withTips)
        pool->setTipItems(m_tips);
    pool->setGetGoods(std::move(m_goods));
    // The move empties `m_goods`; a fresh summary keeps `goods()` valid afterwards. The tips are
    // not cleared.
    m_goods = std::make_unique<GetGoods>();
}

} // namespace zelt
