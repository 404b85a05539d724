#pragma once

#include "engine/ScrollView.h"

#include <memory>
#include <vector>

namespace zelt {

class TableView;

/// One row (or column) of a table. Cells that scroll out of view are kept for reuse: a data source asks for one
/// with `TableView::dequeueCell()` before making a new one.
class TableViewCell : public Node {
public:
    static constexpr unsigned invalidIndex = static_cast<unsigned>(-1);

    static std::shared_ptr<TableViewCell> create() { return std::make_shared<TableViewCell>(); }
    unsigned index() const { return m_index; }
    void setIndex(unsigned index) { m_index = index; }

private:
    unsigned m_index = invalidIndex;
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

/// What a table shows. Sizes are along the table's direction only: a vertical table uses the heights.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    /// The size of the cell at `index`; by default every cell has `cellSizeForTable`.
    virtual Size tableCellSizeForIndex(TableView& table, unsigned index);
    virtual Size cellSizeForTable(TableView& table);
    virtual TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(TableView& table) = 0;
};

/// What a table tells about the use of its cells.
class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A cell was tapped: touched and released without dragging.
    virtual void tableCellTouched(TableView& table, TableViewCell& cell) = 0;
    virtual void tableCellHighlight(TableView& table, TableViewCell& cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView& table, TableViewCell& cell) { (void)table, (void)cell; }
    /// The cell scrolled out of view and waits for reuse.
    virtual void tableCellWillRecycle(TableView& table, TableViewCell& cell) { (void)table, (void)cell; }
};

/// A scroll view that shows a long list through the few cells in view: only those are built, each asked of the
/// data source as it scrolls in, and those that scroll out are kept for reuse. Moving costs the same for ten rows
/// or ten thousand.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    static std::shared_ptr<TableView> create(std::weak_ptr<TableViewDataSource> source, Size viewSize);

    void setDataSource(std::weak_ptr<TableViewDataSource> source) { m_source = std::move(source); }
    void setTableDelegate(std::weak_ptr<TableViewDelegate> delegate);
    void setVerticalFillOrder(FillOrder order);
    FillOrder verticalFillOrder() const { return m_order; }

    /// Asks the data source again for everything and shows the start of the list.
    void reloadData();
    /// The same, keeping the content where it stands as far as the new list allows.
    void refreshData();
    /// A reused cell, or null when none waits.
    TableViewCellPtr dequeueCell();
    /// The cell shown for `index`; null when it is out of view.
    TableViewCell* cellAtIndex(unsigned index) const;
    void updateCellAtIndex(unsigned index);
    void insertCellAtIndex(unsigned index) { (void)index, refreshData(); }
    void removeCellAtIndex(unsigned index) { (void)index, refreshData(); }
    unsigned numberOfCells() const { return static_cast<unsigned>(m_offsets.empty() ? 0 : m_offsets.size() - 1); }
    /// The cells that are built now: those in view.
    std::size_t builtCells() const { return m_used.size(); }
    /// The cells waiting for reuse.
    std::size_t freeCells() const { return m_free.size(); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void didScroll() override;
    void tapped(const Touch& touch) override;

private:
    bool vertical() const { return direction() != ScrollDirection::Horizontal; }
    void measure();
    /// The cell's lower-left corner in the container.
    Vec2 cellOrigin(unsigned index) const;
    /// The index of the cell at `along` points from the start of the list.
    unsigned indexAt(float along) const;
    std::shared_ptr<TableViewCell> cellUnder(Vec2 world) const;
    void recycle(std::size_t usedIndex);
    void build(unsigned index);
    void layout();
    void unhighlight();

    std::weak_ptr<TableViewDataSource> m_source;
    std::weak_ptr<TableViewDelegate> m_tableDelegate;
    FillOrder m_order = FillOrder::TopDown;
    std::vector<float> m_offsets;         // where each cell starts along the list, and the end of the last
    std::vector<TableViewCellPtr> m_used; // in view, by index
    std::vector<TableViewCellPtr> m_free;
    std::weak_ptr<TableViewCell> m_highlighted;
    bool m_laying = false;
};

} // namespace zelt
