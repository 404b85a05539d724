#pragma once

#include "ui/ScrollViewEx.h"
#include "ui/TableViewExDelegate.h"

#include <functional>
#include <memory>

namespace zelt {

/// A vertical list of equal rows, each built by a function when it scrolls into view: the node holds the table
/// and feeds it, so a screen gives only the row count and the builder. Reused rows come to the builder emptied.
class TableList : public Node, public TableViewExDelegate {
public:
    using Count = std::function<unsigned()>;
    using CellBuilder = std::function<void(TableViewCell& cell, unsigned index)>;
    using CellSize = std::function<Size(unsigned index)>;

    static std::shared_ptr<TableList> create(Size viewSize, Size cellSize, Count count, CellBuilder build);

    /// Asks for the count and every visible row again and shows the start of the list.
    void reload();
    TableViewEx* table() const { return m_table.get(); }
    /// Whether the current or last touch dragged the list: its rows ignore the release.
    bool dragged() const { return m_table && m_table->m_bMoved; }
    /// Called with the index of a row tapped without a drag.
    std::function<void(unsigned)> onTouched;
    /// Rows of sizes of their own (lines of chat); by default each has the list's cell size. Set it before
    /// `reload`.
    CellSize cellSize;

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    Size m_cellSize;
    Count m_count;
    CellBuilder m_build;
    std::shared_ptr<TableViewEx> m_table;
};

} // namespace zelt
