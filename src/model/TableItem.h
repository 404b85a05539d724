/*
 * Ties an item to a row of its table: setting the table id fetches the row into m_row, and the
 * getters read from there. Rule and price are instead pushed into the Item base at that moment.
 * Without a row the getters give empty texts, 0 for the sale price and -1 for the maximum count.
 */
#pragma once

#include "model/Item.h"
#include "protocol/ItemData.h"
#include "services/DataBaseSystem.h"

namespace zelt {

/// An item that is a stack of its table's row: gems, common items and quest items differ only in their table.
template <class R>
class TableItem : public Item {
public:
    using Item::Item;

    void SetItemData(const ItemData* data) override
    {
        Item::SetItemData(data);
        if (data)
            SetCount(data->m_count);
    }
    void SetTableId(int id) override
    {
        Item::SetTableId(id);
        m_row = findRow<R>(id);
        if (!m_row)
            return;
        SetRule(m_row->rule());
        // Decided at compile time, so a row type without price() still compiles and the base keeps
        // its price.
        if constexpr (requires(const R& row) { row.price(); })
            SetPrice(m_row->price());
    }
    std::string GetIcon() const override { return m_row ? std::string(m_row->icon()) : std::string(); }
    std::string GetName() const override { return m_row ? std::string(m_row->name()) : std::string(); }
    std::string GetColor() const override { return m_row ? std::string(m_row->color()) : std::string(); }
    std::string GetType() const override { return m_row ? std::string(m_row->type()) : std::string(); }
    std::string GetInfo() const override { return m_row ? std::string(m_row->info()) : std::string(); }
    int GetMaxCount() const override { return m_row ? m_row->maxCount() : -1; }
    int GetSalePrice() const override
    {
        if constexpr (requires(const R& row) { row.salePrice(); })
            return m_row ? m_row->salePrice() : 0;
        else
            return 0;
    }

    // Points into this item, so it holds only until the next SetTableId or the item's end.
    const R* getTableData() const { return m_row ? &*m_row : nullptr; }

private:
    std::optional<R> m_row;
};

} // namespace zelt
