#pragma once

#include "model/Item.h"

#include <vector>

namespace zelt {

/// One item entry of a reward summary.
struct mResolveItem {
    void init()
    {
        container = EM_ITEM_CONTAINER_INVALID;
        count = 0;
        tableId = -1;
    }

    Item* item = nullptr; ///< not owned; often a display-only item
    EM_ITEM_CONTAINER_TYPE container = EM_ITEM_CONTAINER_INVALID;
    int count = 0;
    int tableId = -1;
};

/// What one server action granted: gold, jewels, experience and one entry per item table id.
class GetGoods {
public:
    virtual ~GetGoods() = default;

    void setGold(int gold) { m_gold = gold; }
    int getGold() const { return m_gold; }
    void setJewel(int jewel) { m_jewel = jewel; }
    int getJewel() const { return m_jewel; }
    void setEXP(int exp) { m_exp = exp; }
    int getEXP() const { return m_exp; }
    int getItemNum() const { return m_itemCount; }

    /// Adds to the entry of the item's table id, or appends one; a negative count is ignored.
    void addResolveItem(Item* item, const int& count, const EM_ITEM_CONTAINER_TYPE& container);
    /// A copy of entry `index`; the empty entry outside them.
    mResolveItem getResolveItem(int index) const;
    /// Empties the entries; the numbers stay.
    void Release() { m_entries.clear(); }
    /// Forgets an item that is about to be destroyed; its entry keeps its table id and count.
    void forget(const Item* item);

private:
    int m_gold = 0;
    int m_jewel = 0;
    int m_exp = 0;
    int m_itemCount = 0;
    std::vector<mResolveItem> m_entries;
};

} // namespace zelt
