/*
 * Serves three requests of a playing client: buying goods, opening key chests and asking for a
 * recharge order. The first two share one path: settle the activity day, check the request and the
 * purse, change the role in memory, save it, and only then tell the client about its items and
 * remaining stone. When the save fails, none of those updates is sent. A recharge order leaves the
 * role unchanged, so it needs no save.
 */
#include "devserver/ActivityRules.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"
#include "devserver/StageRules.h"

#include "base/Log.h"
#include "protocol/packets/Charge.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "tables/rows/Charge.h"
#include "tables/rows/Shop.h"

#include <array>
#include <map>
#include <set>

// The store: the item shop's goods for jewels, the key chests, and the recharge orders, which this server only
// writes out: a purchase through the platform's store credits nothing here.

namespace zelt::devserver {
namespace {

constexpr int32_t ITEM_SHOP = 1;
/// The most of one good that one purchase may ask for.
constexpr int32_t MOST_PER_PURCHASE = 99;

/// A kind of key chest: its key, the jewels that stand in for a missing key, and what a chest may hold.
struct ChestKind {
    // Matched against the box type in the client's request.
    int32_t boxType;
    int32_t keyId;
    int32_t keyPrice;
    // One place of this list is drawn for each chest.
    std::array<int32_t, 5> contents;
};
constexpr std::array<ChestKind, 2> CHESTS{{
    {1, 12051018, 5, {12021001, 12021002, 12042001, 12045001, 12021001}},
    {2, 12051019, 10, {12021002, 12042001, 12051004, 12045001, 10010002}},
}};
constexpr int KEYS_FOR_ONE = 5;
// Ten chests at once need 45 keys, where ten single openings would need 50.
constexpr int KEYS_FOR_TEN = 45;
constexpr int CHESTS_AT_ONCE = 10;

// Counts days as StageRules does, from the world's clock.
int32_t dayOf(GameSession& session)
{
    return StageRules::dayOf(session.world().now());
}

void buyItem(GameSession& session, Role& role, CGBuyShopItemPacket& request)
{
    GameWorld& world = session.world();
    // The day is settled before the purchase is counted below, so the purchase counts towards the
    // day it is made on.
    activity_rules::startDay(role.m_activity, dayOf(session));
    if (request.m_shopId != ITEM_SHOP)
        return session.refuse(ResultText::NOT_SOLD_HERE);
    std::optional<ShopnewTable> offer;
    // The first row with the item sets the price. Rows with a negative item id are never for sale,
    // even when the request names the same number.
    for (const ShopnewTable row : world.tables.rows<ShopnewTable>())
        if (row.itemId() >= 0 && row.itemId() == request.m_itemId) {
            offer = row;
            break;
        }
    if (!offer || request.m_itemCount < 1 || request.m_itemCount > MOST_PER_PURCHASE)
        return session.refuse(ResultText::NOT_SOLD_HERE);
    // The product is made in 64 bits: a price of 30,000,000 times 99 is 2,970,000,000, which no
    // longer fits in 32. A negative price counts as 0.
    const int64_t total = int64_t(std::max(0, offer->price())) * request.m_itemCount;
    if (role.m_stone < total)
        return session.refuse(ResultText::NOT_ENOUGH_STONE);
    // The goods go in before the stone is taken, so a full bag costs the player nothing.
    const auto changed = giveItem(world, role, offer->itemId(), request.m_itemCount);
    if (!changed)
        return session.refuse(ResultText::BAG_FULL);
    // The total is known to be no more than the role's stone, so the narrowing does not change it.
    role.spendStone(static_cast<int32_t>(total));
    role.m_activity.m_itemsBought += request.m_itemCount;
    if (!session.save())
        return;
    for (const Role::Container container : *changed)
        tellItems(session, role, container);
    tellAttributes(session, {AttributeBit::STONE});
}

// Keys may lie in several stacks, so all of them are added up.
int keysHeld(const Role& role, int32_t keyId)
{
    int held = 0;
    for (const PlacedItem& stack : role.m_commonItems)
        if (stack.m_item.m_tableId == keyId)
            held += stack.m_item.m_count;
    return held;
}

/// Takes `count` of the item from the role's stacks; the places of the stacks it empties.
std::vector<ItemPosition> takeItems(Role& role, int32_t tableId, int count)
{
    // Works through the stacks in bag order. Taking 5 from stacks of 3 and 4 empties the first,
    // whose place is returned, and leaves 2 in the second. If the stacks hold less than asked,
    // what is there is taken, so callers check the number first.
    std::vector<ItemPosition> emptied;
    Role::Items kept;
    for (PlacedItem stack : role.m_commonItems) {
        if (stack.m_item.m_tableId == tableId && count > 0) {
            const int taken = std::min<int>(count, stack.m_item.m_count);
            count -= taken;
            stack.m_item.m_count = uint8_t(stack.m_item.m_count - taken);
            if (stack.m_item.m_count == 0) {
                emptied.push_back({stack.m_pos, stack.m_item.m_guid});
                // An emptied stack is left out of the kept list, which is what removes it from the
                // bag.
                continue;
            }
        }
        kept.add(stack);
    }
    role.m_commonItems = kept;
    return emptied;
}

void openChests(GameSession& session, Role& role, CGBoxItemOpenPacket& request)
{
    GameWorld& world = session.world();
    activity_rules::startDay(role.m_activity, dayOf(session));
    const ChestKind* kind = nullptr;
    for (const ChestKind& chest : CHESTS)
        if (chest.boxType == request.m_boxType)
            kind = &chest;
    if (!kind)
        return session.refuse(ResultText::NOT_SOLD_HERE);
    const bool ten = request.m_tenTimes != 0;
    const int needed = ten ? KEYS_FOR_TEN : KEYS_FOR_ONE;
    const int used = std::min(keysHeld(role, kind->keyId), needed);
    // Only the missing keys are paid for. Ten chests of the second kind with 40 keys held need 45,
    // so 40 keys are used and the other 5 cost 10 each, 50 in all. With enough keys the cost is 0.
    const int32_t cost = (needed - used) * kind->keyPrice;
    if (role.m_stone < cost)
        return session.refuse(ResultText::NOT_ENOUGH_STONE);
    // The keys leave first, so the places they free are there for what the chests hold.
    const std::vector<ItemPosition> emptied = takeItems(role, kind->keyId, used);
    role.spendStone(cost);
    std::map<int32_t, int32_t> found; // one unit a chest, by item, in the order of the table ids
    // The common items are listed from the start because the keys came out of them, wherever the
    // finds go.
    std::set<Role::Container> changed{Role::CommonItems};
    const int chests = ten ? CHESTS_AT_ONCE : 1;
    for (int chest = 0; chest < chests; ++chest) {
        const int32_t item = kind->contents[size_t(world.random(0, int(kind->contents.size()) - 1))];
        const auto into = giveItem(world, role, item, 1);
        if (!into)
            return session.refuse(ResultText::BAG_FULL);
        changed.insert(into->begin(), into->end());
        ++found[item];
    }
    role.m_activity.m_boxesOpened += chests;
    if (!session.save())
        return;
    // Key stacks that ran out are reported by place and identifier, and only when there are some.
    // A stack that was partly used shows up in the container update that follows.
    if (!emptied.empty()) {
        GCItemDeletePacket gone;
        gone.m_containerType = Role::CommonItems;
        for (const ItemPosition& place : emptied)
            gone.m_items.add(place);
        session.send(gone);
    }
    for (const Role::Container container : changed)
        tellItems(session, role, container);
    GCBoxItemOpenPacket opened;
    // Equal finds share one entry: three chests with the same item give a single line with the
    // count 3.
    for (const auto& [item, count] : found)
        opened.m_items.add({item, count});
    session.send(opened);
    tellAttributes(session, {AttributeBit::STONE});
}

/// The order the platform's store is asked to take; this server never hears that it was paid.
void orderRecharge(GameSession& session, Role& role, CGAskChargePacket& request)
{
    const auto offer = session.world().tables.find<ChargeTable>(request.m_value);
    if (!offer)
        return session.refuse(ResultText::NO_SUCH_OFFER);
    GCRetChargePacket order;
    // The mask keeps the low 31 bits, so the bill number is never negative: 0xFFFFFFFF becomes
    // 0x7FFFFFFF.
    order.m_billNo = static_cast<int32_t>(session.world().roles.newGuid().low() & 0x7FFFFFFF);
    order.m_chargeId = offer->id();
    order.m_groupId = 0;
    order.m_userId.set(session.userId());
    log::debug("recharge {} ordered for {} ({}); nothing is credited", offer->id(), session.userId(),
               role.m_name.view());
    session.send(order);
}

} // namespace

void fileStore(GameRequests& requests)
{
    // The wood shop registers for this same packet under a condition on its own shop id; buyItem
    // refuses any shop other than ITEM_SHOP.
    requests.onPlaying<CGBuyShopItemPacket>(buyItem);
    requests.onPlaying<CGBoxItemOpenPacket>(openChests);
    requests.onPlaying<CGAskChargePacket>(orderRecharge);
}

} // namespace zelt::devserver
