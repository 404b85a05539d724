/*
 * Applies the server's item packets to the player's bag and item objects, or turns them into a
 * reward summary for the pop-ups. The list handler creates or reuses items by identifier, places
 * them in the bag and records them in a `RewardSummary`; the move, info and delete handlers then
 * address items by container and position. The gain and box handlers leave the bag alone and only
 * build summary and tips from display items. Model changes come before the events, so that a
 * listener reads the new state.
 */
#include "logic/PacketHandler.h"

#include "logic/LogicSupport.h"
#include "logic/RewardSummary.h"
#include "model/DataPool.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/SelfBagData.h"

#include <vector>

namespace zelt {

namespace {

/// The largest container the server may announce.
constexpr int32_t MAX_CONTAINER_SIZE = 32768;

SelfBagData* bag()
{
    // The pool is null until it is ready, so a packet that comes early finds no bag.
    DataPool* pool = logic::pool();
    return pool ? pool->getBagData() : nullptr;
}

EM_ITEM_CONTAINER_TYPE containerOf(uint8_t type)
{
    return static_cast<EM_ITEM_CONTAINER_TYPE>(type);
}

/// The item the record names: the one already held under its identifier, so that it is updated in place and no
/// stale copy stays behind, or a new one. A held item of another table id is of another kind: it goes, with its slot.
Item* itemFor(ObjectManager& manager, SelfBagData& items, const ItemData& record)
{
    Item* held = manager.FindItem(record.m_guid.GetValue());
    if (held) {
        const EM_ITEM_CONTAINER_TYPE container = held->GetItemVectorType();
        const uint32_t pos = held->GetItemVectorPos();
        // The position an item remembers counts only when the bag holds this very object there;
        // otherwise clearing that slot could remove another item.
        const bool placed = items.getItem(pos, container) == held;
        if (held->GetTableID() == record.m_tableId) {
            // The old slot is emptied because the caller places the item again. An item moving
            // from slot 3 to slot 7 would otherwise stand in both.
            if (placed)
                items.AddItemToBag(pos, container, nullptr, false);
            return held;
        }
        // An item outside the bag has no slot to be deleted through, so the manager destroys it
        // directly. Both ways come before `CreateItem` takes the same identifier again.
        if (placed)
            items.DelItemFromBag(static_cast<int>(pos), container, true);
        else
            manager.DestroyItem(held);
    }
    return manager.CreateItem(record.m_tableId, record.m_guid.GetValue());
}

} // namespace

template <>
int PacketHandler<GCNewItemListPacket>::Execute(GCNewItemListPacket* packet, Player*)
{
    // Sizes from 0 to 32768 pass. The test precedes every change to the model, and a negative size
    // would become a huge one in the unsigned cast below.
    if (!packet || packet->m_containerSize < 0 || packet->m_containerSize > MAX_CONTAINER_SIZE)
        return 0;
    SelfBagData* items = bag();
    ObjectManager* manager = logic::objects();
    if (!items || !manager)
        return 0;
    const EM_ITEM_CONTAINER_TYPE container = containerOf(packet->m_containerType);
    items->SetBagSize(container, static_cast<unsigned>(packet->m_containerSize));
    RewardSummary summary;
    for (const PlacedItem& placed : packet->m_items) {
        Item* item = itemFor(*manager, *items, placed.m_item);
        // A record whose item cannot be made is skipped; the rest of the list still applies.
        if (!item)
            continue;
        // The record is written first, since the summary line below reads the count back from the
        // item.
        item->SetItemData(&placed.m_item);
        // Passing through `uint16_t` keeps a negative position from widening with its sign: -1
        // becomes 65535, not 4294967295.
        items->AddItemToBag(static_cast<unsigned>(static_cast<uint16_t>(placed.m_pos)), container, item, false);
        summary.goods().addResolveItem(item, static_cast<int>(item->GetCount()), container);
    }
    summary.publish(false);
    logic::push(GAME_EVENT_EQUIP_STRENG_UPDATA);
    logic::push(GAME_EVENT_EQUIP_HECHENG_UPDATE);
    return 1;
}

namespace {

// Serves both move packets, which share their field names. It answers 1 even without a bag and
// pushes no event itself.
template <class Move>
int swapSlots(Move* packet)
{
    if (!packet)
        return 0;
    if (SelfBagData* items = bag())
        items->SwapItem(static_cast<uint16_t>(packet->m_sourcePos), containerOf(packet->m_sourceContainerType),
                        static_cast<uint16_t>(packet->m_destPos), containerOf(packet->m_destContainerType));
    return 1;
}

} // namespace

template <>
int PacketHandler<GCItemPosChangePacket>::Execute(GCItemPosChangePacket* packet, Player*)
{
    return swapSlots(packet);
}

template <>
int PacketHandler<GCSwapItemPacket>::Execute(GCSwapItemPacket* packet, Player*)
{
    return swapSlots(packet);
}

template <>
int PacketHandler<GCItemInfoPacket>::Execute(GCItemInfoPacket* packet, Player*)
{
    // A null packet leaves `items` null and so `item` too; the single test below covers packet,
    // bag and empty slot.
    SelfBagData* items = packet ? bag() : nullptr;
    Item* item =
        items ? items->getItem(static_cast<uint16_t>(packet->m_pos), containerOf(packet->m_containerType)) : nullptr;
    if (!item)
        return 0;
    const GCItemInfoPacket& p = *packet;
    // The packet is a partial update: a field is read only when its mask bit is set, and the item
    // keeps its former value for the others.
    const auto has = [&p](int bit) { return p.m_mask.isSetBit(bit); };
    if (has(GCItemInfoPacket::Bind))
        item->SetBind(p.m_item.m_bind);
    // The item's own class, not the packet, decides which fields apply and makes the cast to
    // `ItemEquip` valid. Classes without a case take only the bind flag, yet the events below
    // still go out.
    switch (item->GetClass()) {
    case ITEM_CLASS_EQUIP: {
        auto* equip = static_cast<ItemEquip*>(item);
        if (has(GCItemInfoPacket::Strengthen)) {
            equip->SetStar(static_cast<uint8_t>(p.GetEquipStrenLevel()));
            logic::push(GAME_EVENT_EQUIP_STRENG_UPDATA);
        }
        if (has(GCItemInfoPacket::Owner))
            equip->SetItemOwnerGUID(p.m_item.m_equip.m_owner.GetValue());
        if (has(GCItemInfoPacket::InUse))
            equip->SetEquiped(p.m_item.m_equip.m_inUse);
        if (has(GCItemInfoPacket::CompoundLevel))
            equip->SetCompletionLvl(p.GetEquipCompoundLevel());
        if (has(GCItemInfoPacket::CompoundExp))
            equip->SetCompletionExp(p.GetEquipCompoundExp());
        break;
    }
    case ITEM_CLASS_GEM:
        if (has(GCItemInfoPacket::Count))
            item->SetCount(static_cast<uint32_t>(p.GetGemItemCount()));
        break;
    case ITEM_CLASS_COMMON:
        if (has(GCItemInfoPacket::Count))
            item->SetCount(static_cast<uint32_t>(p.GetCommonItemCount()));
        break;
    case ITEM_CLASS_TASK:
        if (has(GCItemInfoPacket::Count))
            item->SetCount(static_cast<uint32_t>(p.GetQuestItemCount()));
        break;
    default: break;
    }
    logic::push(GAME_EVENT_BAGOWN_UPDATA);
    logic::push(GAME_EVENT_HEROUPGRADE_UPDATA);
    logic::push(GAME_EVENT_EQUIP_STRENG_UPDATA);
    logic::push(GAME_EVENT_EQUIP_HECHENG_UPDATE);
    return 1;
}

template <>
int PacketHandler<GCItemDeletePacket>::Execute(GCItemDeletePacket* packet, Player*)
{
    if (!packet)
        return 0;
    // One container type holds for all positions in the packet. The events follow even when there
    // is no bag or the list is empty.
    if (SelfBagData* items = bag())
        for (const ItemPosition& removed : packet->m_items)
            items->DelItemFromBag(static_cast<uint16_t>(removed.m_pos), containerOf(packet->m_containerType), true);
    logic::push(GAME_EVENT_BAGOWN_UPDATA);
    logic::push(GAME_EVENT_HEROUPGRADE_UPDATA);
    logic::push(GAME_EVENT_EQUIP_STRENG_UPDATA);
    logic::push(GMAE_EVENT_EQUIP_STRENGTHEN_UPDATA);
    return 1;
}

template <>
int PacketHandler<GCItemListNotifyPacket>::Execute(GCItemListNotifyPacket* packet, Player*)
{
    if (!packet)
        return 0;
    RewardSummary summary;
    ObjectManager* manager = logic::objects();
    for (const ItemNotice& gained : packet->m_items) {
        // Every entry gets its own tip, even one with no display item; repeated ids are not merged
        // here.
        summary.appendTip(gained.m_tableId, gained.m_count);
        // The order matters: a common item is already in the summary once the first test is true,
        // and a negative id is stopped before the unsigned cast below.
        if (summary.addCommonItem(gained.m_tableId, gained.m_count) || !manager || gained.m_tableId < 0)
            continue;
        auto* equip = static_cast<ItemEquip*>(
            manager->FindFakeItem(static_cast<unsigned>(gained.m_tableId), ObjectManager::FAKE_EQUIP));
        if (!equip)
            continue;
        // Equipment is looked up here rather than through `addItem` because its completion level
        // must be set before it enters the summary.
        equip->SetCompletionLvl(gained.m_completionLevel);
        summary.goods().addResolveItem(equip, gained.m_count, EM_ITEM_CONTAINER_EQUIP);
    }
    summary.publish(true);
    logic::push(GAME_EVENT_TIPITEM_SHOW);
    return 1;
}

template <>
int PacketHandler<GCBoxItemOpenPacket>::Execute(GCBoxItemOpenPacket* packet, Player*)
{
    if (!packet)
        return 0;
    RewardSummary summary;
    // Only an id with a display item gets a tip, and equal ids merge: counts 2 and 3 of one id
    // give a single tip of 5.
    for (const ItemCount& gained : packet->m_items)
        if (summary.addItem(gained.m_tableId, gained.m_count))
            summary.mergeTip(gained.m_tableId, gained.m_count);
    summary.publish(true);
    logic::push(GAME_EVENT_MAINPAGE_UPDATA);
    logic::push(GAME_EVENT_BAGOWN_UPDATA);
    logic::push(GAME_EVENT_SECRETSTORE_UPDATA);
    logic::push(GAME_EVENT_ITEM_BOX_TIP);
    return 1;
}

template <>
int PacketHandler<GCEquipManufactureListPacket>::Execute(GCEquipManufactureListPacket* packet, Player*)
{
    if (!packet)
        return 0;
    std::vector<int> ids;
    // Negative ids are dropped and zero is kept, so -1, 7, 9 becomes 7, 9.
    for (int32_t id : packet->m_manufactureIds)
        if (id >= 0)
            ids.push_back(id);
    DataPool* pool = logic::pool();
    // With no id left the pool keeps its former list and no event is pushed; the packet still
    // counts as handled.
    if (ids.empty() || !pool)
        return 1;
    pool->setClearLockID(std::move(ids));
    logic::push(GAME_EVENT_EQUIP_STRENG_UPDATA);
    return 1;
}

} // namespace zelt
