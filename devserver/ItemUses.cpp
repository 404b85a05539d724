/*
 * Sorts one kind of packet, the request to use items, into four uses and hands it to the handler
 * of each. The choice reads the request and the bag and changes nothing.
 */
#include "devserver/ItemUses.h"

#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/HeroGrowthRules.h"

#include <algorithm>

namespace zelt::devserver {

// The tests run in order and the first that holds wins: a request on the equipment container is
// Wear even when it names a hero.
ItemUse itemUseOf(const Role& role, const CGUseItemPacket& request)
{
    // Equipment is worn and taken off, on the hero named or on none (which is refused).
    if (request.m_containerType == Role::Equipment)
        return ItemUse::Wear;
    // Bag items used on a hero are its experience.
    if (request.m_targetGuid.IsValid())
        return ItemUse::Feed;
    const X_GUID first = request.m_items.empty() ? X_GUID() : request.m_items[0].m_guid;
    const auto stack = std::ranges::find_if(role.m_commonItems,
                                            [first](const PlacedItem& item) { return item.m_item.m_guid == first; });
    // Only the first item named decides. One that is not in the bag falls through to BagItem.
    if (stack != role.m_commonItems.end() && HeroGrowthRules::tradeStock(stack->m_item.m_tableId) > 0)
        return ItemUse::SoulStoneTrade;
    return ItemUse::BagItem;
}

void fileItemUses(GameRequests& requests)
{
    requests.onPlaying<CGUseItemPacket>([](GameSession& session, Role& role, CGUseItemPacket& request) {
        switch (itemUseOf(role, request)) {
        case ItemUse::Feed: return feedHero(session, role, request);
        case ItemUse::SoulStoneTrade: return tradeSoulStones(session, role, request);
        case ItemUse::Wear: return wearEquipment(session, role, request);
        case ItemUse::BagItem: return useBagItem(session, role, request);
        }
    });
}

} // namespace zelt::devserver
