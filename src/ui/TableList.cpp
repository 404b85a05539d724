/*
 * Wraps a table so that the list node is both its data source and its delegate: the table asks for
 * count, size and cell, and the list answers from the functions given to `create`.
 */
#include "ui/TableList.h"

namespace zelt {

std::shared_ptr<TableList> TableList::create(Size viewSize, Size cellSize, Count count, CellBuilder build)
{
    auto list = std::make_shared<TableList>();
    list->m_cellSize = cellSize;
    list->m_count = std::move(count);
    list->m_build = std::move(build);
    list->setContentSize(viewSize);
    // These pointers share the list's own reference count but point at its interface base, so no
    // second owner arises.
    const std::shared_ptr<TableViewExDelegate> self(list, static_cast<TableViewExDelegate*>(list.get()));
    list->m_table = TableViewEx::create(std::shared_ptr<TableViewDataSource>(self, self.get()), viewSize);
    list->m_table->setTableDelegate(std::shared_ptr<TableViewDelegate>(self, self.get()));
    list->m_table->setDirection(ScrollDirection::Vertical);
    list->m_table->setVerticalFillOrder(TableView::FillOrder::TopDown);
    list->addChild(list->m_table);
    list->m_table->reloadData();
    return list;
}

void TableList::reload()
{
    if (m_table)
        m_table->reloadData();
}

Size TableList::tableCellSizeForIndex(TableView&, unsigned index)
{
    return cellSize ? cellSize(index) : m_cellSize;
}

TableViewCellPtr TableList::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    // A reused cell still carries the children of the row it showed before; left in, they would
    // lie under the new row's.
    if (cell)
        cell->removeAllChildren();
    else
        cell = TableViewCell::create();
    cell->setContentSize(cellSize ? cellSize(index) : m_cellSize);
    if (m_build)
        m_build(*cell, index);
    return cell;
}

unsigned TableList::numberOfCellsInTableView(TableView&)
{
    return m_count ? m_count() : 0;
}

void TableList::tableCellTouched(TableView&, TableViewCell& cell)
{
    if (onTouched && !dragged())
        onTouched(cell.index());
}

} // namespace zelt
