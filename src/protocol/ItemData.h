#pragma once

#include "protocol/Guid.h"

#include <stdexcept>

namespace zelt {

/// What only equipment carries.
struct EquipData {
    X_GUID m_owner; // the player it is bound to
    uint8_t m_inUse = 0;
    uint8_t m_spare = 0;
    int32_t m_strengthenLevel = 0; // shown as stars
    int32_t m_compoundLevel = 0;
    int32_t m_compoundExp = 0;

    void fields(Wire& wire) { wire(m_owner, m_inUse, m_spare, m_strengthenLevel, m_compoundLevel, m_compoundExp); }
    bool operator==(const EquipData&) const = default;
};

/// One item as the server sends it. Its table id chooses its class, and the class what follows the identifier.
struct ItemData {
    enum Class : int32_t { Equipment = 10, Gem = 11, Common = 12, Quest = 13 };
    static constexpr int32_t CLASS_DIVISOR = 1000000;

    int32_t m_tableId = -1;
    uint8_t m_bind = 0;
    X_GUID m_guid;
    EquipData m_equip;   // equipment only
    uint8_t m_count = 0; // every other class

    int32_t GetItemTableID() const { return m_tableId; }
    int32_t GetItemClass() const { return m_tableId / CLASS_DIVISOR; }
    bool IsValid() const { return GetItemClass() >= Equipment && GetItemClass() <= Quest; }
    bool isEquipment() const { return GetItemClass() == Equipment; }

    /// 1 for equipment, else the count byte. Throws for an item of no class.
    int GetCount() const
    {
        requireClass();
        return isEquipment() ? 1 : m_count;
    }

    /// Equipment has no count; any other class keeps the low byte of `count`.
    void SetItemCount(int count)
    {
        changeCount(count, [&] { m_count = static_cast<uint8_t>(count); });
    }
    void IncCount(int count)
    {
        changeCount(count, [&] { m_count = static_cast<uint8_t>(m_count + count); });
    }
    void DecCount(int count)
    {
        changeCount(count, [&] { m_count = static_cast<uint8_t>(m_count - count); });
    }

    /// Everything but the table id and the identifier, as the server keeps it: 23 bytes for equipment, else 2.
    void attributes(Wire& wire)
    {
        wire(m_bind);
        classFields(wire);
    }

    void fields(Wire& wire)
    {
        wire(m_tableId, m_bind, m_guid);
        classFields(wire);
    }

    bool operator==(const ItemData&) const = default;

private:
    void classFields(Wire& wire)
    {
        if (isEquipment())
            wire(m_equip);
        else if (IsValid())
            wire(m_count);
        else
            wire.fail("an item's table id names no item class");
    }

    void requireClass() const
    {
        if (!IsValid())
            throw std::logic_error("an item's table id names no item class");
    }

    template <class Change>
    void changeCount(int count, Change change)
    {
        if (count <= 0)
            throw std::invalid_argument("an item count must be positive");
        requireClass();
        if (!isEquipment())
            change();
    }
};

} // namespace zelt
