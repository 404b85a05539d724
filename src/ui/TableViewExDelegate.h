#pragma once

#include "engine/TableView.h"

#include <memory>

namespace zelt {

/// What every list view implements to feed and answer a table: each list gives the size of each cell.
class TableViewExDelegate : public TableViewDataSource, public TableViewDelegate {
public:
    Size tableCellSizeForIndex(TableView& table, unsigned index) override = 0;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override = 0;
    unsigned numberOfCellsInTableView(TableView& table) override = 0;
    void tableCellTouched(TableView& table, TableViewCell& cell) override = 0;

    /// A table fed and answered by `owner`, a node that mixes this interface in.
    template <class Owner>
    static std::shared_ptr<TableView> tableFor(const std::shared_ptr<Owner>& owner, Size viewSize)
    {
        const std::shared_ptr<TableViewExDelegate> self(owner, static_cast<TableViewExDelegate*>(owner.get()));
        auto table = TableView::create(std::shared_ptr<TableViewDataSource>(self, self.get()), viewSize);
        table->setTableDelegate(std::shared_ptr<TableViewDelegate>(self, self.get()));
        return table;
    }
};

} // namespace zelt
