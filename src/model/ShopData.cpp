/*
 * Turns the rows of two shop tables into display items, grouped by shop id. `Initial` drops the
 * old lists and builds both shops; the getters then only read the map and answer 0 or null for an
 * unknown shop.
 */
#include "model/ShopData.h"

#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectManager.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/Shop.h"

#include <algorithm>

namespace zelt {

void ShopData::Initial()
{
    m_shops.clear();
    build<ShopprestigeTable>(EM_SHOP_PRESTIGE);
    build<ShopnewTable>(EM_SHOP_NEW);
}

template <class Offer>
void ShopData::build(EM_SHOP_IDTYPE shop)
{
    const DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    // Returning before the map is touched leaves such a shop without an entry.
    if (!objects || !tableOf<Offer>())
        return;
    std::vector<Item*>& goods = m_shops[shop];
    for (const Offer offer : rowsOf<Offer>()) {
        // Skipped rows leave no gap, so an index into the goods is not a row number.
        if (offer.itemId() < 0)
            continue;
        Item* item = objects->CreateItem(offer.itemId(), NO_GUID);
        if (!item)
            continue;
        item->SetPrice(offer.price());
        item->SetFloatPrice(offer.salePrice());
        goods.push_back(item);
    }
}

unsigned ShopData::GetShopSize(EM_SHOP_IDTYPE shop) const
{
    const auto found = m_shops.find(shop);
    return found == m_shops.end() ? 0 : static_cast<unsigned>(found->second.size());
}

Item* ShopData::getItem(EM_SHOP_IDTYPE shop, unsigned index) const
{
    const auto found = m_shops.find(shop);
    return found == m_shops.end() || index >= found->second.size() ? nullptr : found->second[index];
}

void ShopData::forget(const Item* item)
{
    // Places become null instead of closing up, so indexes hold and `getItem` can return null
    // inside the size.
    for (auto& [shop, goods] : m_shops)
        std::ranges::replace(goods, item, static_cast<Item*>(nullptr));
}

} // namespace zelt
