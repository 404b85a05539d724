/*
 * Lays out the item messages: container contents, moves, swaps, changes, removals, and the
 * requests to use, sell, open, strengthen or compound items. Most are plain sequences of members
 * or bounded lists of small entry structs. The exception is GCItemInfoPacket, where the table id
 * decides the item's class, the class decides what the mask bits mean, and the getters later ask
 * for the class again before they answer.
 */
#pragma once

#include "protocol/BitFlag.h"
#include "protocol/BoundedList.h"
#include "protocol/ItemData.h"
#include "protocol/PacketFamilies.h"

namespace zelt {

// Too large for a one-byte count, so the lists using it leave the count type at its default,
// unlike the hero lists.
inline constexpr size_t MAX_ITEMS_PER_PACKET = 512;

using CGAskItemListPacket = ValuePacket<20, -1>; // the container

/// An item at its position in a container.
struct PlacedItem {
    int16_t m_pos = 0;
    ItemData m_item;

    void fields(Wire& wire) { wire(m_pos, m_item); }
    bool operator==(const PlacedItem&) const = default;
};

/// The whole content of one container.
struct GCNewItemListPacket : PacketOf<GCNewItemListPacket, 21> {
    X_GUID m_owner;
    uint8_t m_containerType = 0xFF;
    int32_t m_containerSize = 0;
    BoundedList<PlacedItem, MAX_ITEMS_PER_PACKET> m_items;

    void fields(Wire& wire) { wire(m_owner, m_containerType, m_containerSize, m_items); }
};

struct CGMoveItemPacket : PacketOf<CGMoveItemPacket, 22> {
    uint8_t m_sourceContainerType = 0xFF;
    int16_t m_sourcePos = -1;
    X_GUID m_sourceGuid;
    uint8_t m_destContainerType = 0xFF;
    int16_t m_destPos = -1;
    // Still takes its place between position and identifier; without it m_destGuid would be looked
    // for too early.
    X_GUID m_unused; // always empty
    X_GUID m_destGuid;

    void fields(Wire& wire)
    {
        wire(m_sourceContainerType, m_sourcePos, m_sourceGuid, m_destContainerType, m_destPos, m_unused, m_destGuid);
    }
};

struct GCItemPosChangePacket : PacketOf<GCItemPosChangePacket, 23> {
    uint8_t m_sourceContainerType = 0xFF;
    int16_t m_sourcePos = -1;
    X_GUID m_guid;
    uint8_t m_destContainerType = 0xFF;
    int16_t m_destPos = -1;

    void fields(Wire& wire) { wire(m_sourceContainerType, m_sourcePos, m_guid, m_destContainerType, m_destPos); }
};

// Names the items at both ends, where a position change names the one that moved.
struct GCSwapItemPacket : PacketOf<GCSwapItemPacket, 24> {
    uint8_t m_sourceContainerType = 0xFF;
    int16_t m_sourcePos = -1;
    X_GUID m_sourceGuid;
    uint8_t m_destContainerType = 0xFF;
    int16_t m_destPos = -1;
    X_GUID m_destGuid;

    void fields(Wire& wire)
    {
        wire(m_sourceContainerType, m_sourcePos, m_sourceGuid, m_destContainerType, m_destPos, m_destGuid);
    }
};

/// The changed attributes of one item; the mask says which follow.
struct GCItemInfoPacket : PacketOf<GCItemInfoPacket, 25> {
    // Owner and Count share bit 2 on purpose: the first applies to equipment, the second to the
    // other classes. Bit 0 has no name here, as the table id travels without asking the mask.
    enum Bit { Bind = 1, Owner = 2, Count = 2, InUse = 3, Strengthen = 4, CompoundLevel = 5, CompoundExp = 6 };

    uint8_t m_containerType = 0xFF;
    X_GUID m_guid;
    BitFlag16 m_mask;
    int32_t m_tableId = -1;
    int16_t m_pos = -1;
    ItemData m_item; // the changed fields land here; its own table id and identifier stay unset

    // Each answers its fallback for an item of another class.
    int GetGemItemCount() const { return isClass(ItemData::Gem) ? m_item.m_count : 255; }
    // The class comes from the packet's m_tableId, not from the one inside m_item. The mask is not
    // consulted, so test the Count bit to learn whether the number arrived with this packet; a
    // real count of 255 reads like the fallback.
    int GetCommonItemCount() const { return isClass(ItemData::Common) ? m_item.m_count : 255; }
    int GetQuestItemCount() const { return isClass(ItemData::Quest) ? m_item.m_count : 255; }
    int GetEquipStrenLevel() const
    {
        // The cast keeps the low byte, so the level comes back between 0 and 255 even if the
        // stored value is negative.
        return isClass(ItemData::Equipment) ? static_cast<uint8_t>(m_item.m_equip.m_strengthenLevel) : 255;
    }
    int32_t GetEquipCompoundLevel() const { return isClass(ItemData::Equipment) ? m_item.m_equip.m_compoundLevel : -1; }
    int32_t GetEquipCompoundExp() const { return isClass(ItemData::Equipment) ? m_item.m_equip.m_compoundExp : -1; }

    void fields(Wire& wire)
    {
        // The table id has to come before the optional part, which is laid out by the class it
        // names.
        wire(m_containerType, m_guid, m_mask, m_tableId, m_pos);
        m_mask.optional(wire, Bind, m_item.m_bind);
        // A throwaway item holding just the table id, made to borrow ItemData's class tests while
        // m_item's own id stays unset.
        ItemData kind{.m_tableId = m_tableId};
        EquipData& equip = m_item.m_equip;
        // Equipment is tested first, leaving the other valid classes to the next branch. Mask
        // 0x0014, bits 2 and 4, brings owner, spare and strengthen level for equipment. For a gem
        // the same mask brings the count alone, as bits 3 to 6 carry nothing there.
        if (kind.isEquipment()) {
            m_mask.optional(wire, Owner, equip.m_owner);
            m_mask.optional(wire, InUse, equip.m_inUse);
            // One bit brings two values, the spare one ahead of the level.
            m_mask.optional(wire, Strengthen, equip.m_spare, equip.m_strengthenLevel);
            m_mask.optional(wire, CompoundLevel, equip.m_compoundLevel);
            m_mask.optional(wire, CompoundExp, equip.m_compoundExp);
        } else if (kind.IsValid()) {
            m_mask.optional(wire, Count, m_item.m_count);
        } else {
            // Without a class, bit 2 could mean an owner or a count, so the rest cannot be laid
            // out and the wire is failed instead.
            wire.fail("an item's table id names no item class");
        }
    }

private:
    // Table ids below a class's base wrap around to large numbers, so they fail the test too.
    bool isClass(ItemData::Class itemClass) const
    {
        // One unsigned comparison checks both ends of the class's range. An id equal to the base
        // gives 0 and passes; an id one below it gives 4294967295 and fails.
        const uint32_t base = static_cast<uint32_t>(itemClass) * ItemData::CLASS_DIVISOR;
        return static_cast<uint32_t>(m_tableId) - base < static_cast<uint32_t>(ItemData::CLASS_DIVISOR);
    }
};

struct CGDropItemPacket : PacketOf<CGDropItemPacket, 26> {
    uint8_t m_sourceContainerType = 0xFF;
    int16_t m_sourcePos = -1;
    X_GUID m_sourceGuid;

    void fields(Wire& wire) { wire(m_sourceContainerType, m_sourcePos, m_sourceGuid); }
};

/// An item at a position, as removals name it.
struct ItemPosition {
    int16_t m_pos = -1;
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_pos, m_guid); }
    bool operator==(const ItemPosition&) const = default;
};

struct GCItemDeletePacket : PacketOf<GCItemDeletePacket, 27> {
    uint8_t m_containerType = 0xFF;
    BoundedList<ItemPosition, MAX_ITEMS_PER_PACKET> m_items;

    void fields(Wire& wire) { wire(m_containerType, m_items); }
};

/// Some of an item, chosen by position: what using or selling names.
struct ItemAmount {
    int32_t m_pos = -1;
    X_GUID m_guid;
    int32_t m_count = -1;

    void fields(Wire& wire) { wire(m_pos, m_guid, m_count); }
    bool operator==(const ItemAmount&) const = default;
};

struct CGUseItemPacket : PacketOf<CGUseItemPacket, 28> {
    uint8_t m_containerType = 0xFF;
    BoundedList<ItemAmount, MAX_ITEMS_PER_PACKET> m_items;
    // Comes after the list, so its place in the packet moves with the number of items.
    X_GUID m_targetGuid; // the hero it is used on

    // Hands back the list's answer, so the caller can notice an entry that was not taken.
    bool AddItem(int32_t pos, X_GUID guid, int32_t count) { return m_items.add({pos, guid, count}); }

    void fields(Wire& wire) { wire(m_containerType, m_items, m_targetGuid); }
};

/// An item kind with its count and completion level.
struct ItemNotice {
    int32_t m_tableId = -1;
    int32_t m_count = -1;
    int32_t m_completionLevel = -1;

    void fields(Wire& wire) { wire(m_tableId, m_count, m_completionLevel); }
    bool operator==(const ItemNotice&) const = default;
};

struct GCItemListNotifyPacket : PacketOf<GCItemListNotifyPacket, 29> {
    BoundedList<ItemNotice, MAX_ITEMS_PER_PACKET> m_items;

    void fields(Wire& wire) { wire(m_items); }
};

struct CGBoxItemOpenPacket : PacketOf<CGBoxItemOpenPacket, 30> {
    int32_t m_tenTimes = 0; // 1 opens ten at once
    int32_t m_boxType = -1;

    void fields(Wire& wire) { wire(m_tenTimes, m_boxType); }
};

/// An item table id with a count, as rewards list them.
struct ItemCount {
    int32_t m_tableId = 0;
    int32_t m_count = 0;

    void fields(Wire& wire) { wire(m_tableId, m_count); }
    bool operator==(const ItemCount&) const = default;
};

struct GCBoxItemOpenPacket : PacketOf<GCBoxItemOpenPacket, 31> {
    BoundedList<ItemCount, MAX_ITEMS_PER_PACKET> m_items;

    void fields(Wire& wire) { wire(m_items); }
};

struct CGSellItemPacket : PacketOf<CGSellItemPacket, 71> {
    uint8_t m_container = 0xFF;
    BoundedList<ItemAmount, MAX_ITEMS_PER_PACKET> m_items;

    bool AddItem(int32_t pos, X_GUID guid, int32_t count) { return m_items.add({pos, guid, count}); }

    void fields(Wire& wire) { wire(m_container, m_items); }
};

struct CGEquipStrenPacket : PacketOf<CGEquipStrenPacket, 440> {
    X_GUID m_guid;
    uint16_t m_addStren = 0;

    void fields(Wire& wire) { wire(m_guid, m_addStren); }
};

/// Has no factory: the client never reads it.
struct GCEquipStrenPacket : PacketOf<GCEquipStrenPacket, 441> {
    uint8_t m_result = 0;

    void fields(Wire& wire) { wire(m_result); }
};

/// A material of a compound; its count travels before its identifier.
struct CompoundMaterial {
    int32_t m_pos = -1;
    int32_t m_count = -1;
    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_pos, m_count, m_guid); }
    bool operator==(const CompoundMaterial&) const = default;
};

struct CGEquipCompoundPacket : PacketOf<CGEquipCompoundPacket, 453> {
    int32_t m_targetPos = -1;
    X_GUID m_targetGuid;
    BoundedList<CompoundMaterial, MAX_ITEMS_PER_PACKET> m_materials;

    // The arguments follow the other add helpers, identifier before count, but the braces fill
    // CompoundMaterial in its declared order, so the two change places here.
    bool AddMaterial(int32_t pos, X_GUID guid, int32_t count) { return m_materials.add({pos, count, guid}); }

    void fields(Wire& wire) { wire(m_targetPos, m_targetGuid, m_materials); }
};

} // namespace zelt
