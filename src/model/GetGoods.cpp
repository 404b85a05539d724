/*
 * Merges granted items into one entry per table id, hands entries out as copies and clears the
 * pointers to items about to be destroyed.
 */
#include "model/GetGoods.h"

#include "base/Saturate.h"

#include <algorithm>

namespace zelt {

void GetGoods::addResolveItem(Item* item, const int& count, const EM_ITEM_CONTAINER_TYPE& container)
{
    if (count < 0 || !item)
        return;
    const int tableId = item->GetTableID();
    // Items with table id -1 never match, so each gets its own entry.
    const auto found = std::ranges::find_if(
        m_entries, [tableId](const mResolveItem& entry) { return entry.tableId != -1 && entry.tableId == tableId; });
    if (found != m_entries.end()) {
        // Only the count grows, 3 and then 2 making 5; the entry keeps its first item and
        // container.
        found->count = saturatingAdd(found->count, count);
        return;
    }
    m_entries.push_back({item, container, count, tableId});
    ++m_itemCount;
}

mResolveItem GetGoods::getResolveItem(int index) const
{
    if (index < 0 || index >= m_itemCount || index >= static_cast<int>(m_entries.size()))
        return {};
    return m_entries[static_cast<size_t>(index)];
}

void GetGoods::forget(const Item* item)
{
    for (mResolveItem& entry : m_entries)
        if (entry.item == item)
            entry.item = nullptr;
}

} // namespace zelt
