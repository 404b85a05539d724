/*
 * Lays out a long list by keeping nodes only for the cells that overlap the window. measure asks
 * the data source for the sizes and turns them into running offsets; layout turns the scroll
 * offset into a range of indices, recycles the cells outside it and builds those that are absent.
 * Scrolling runs layout alone, while reloadData and refreshData first recycle the cells and
 * measure again. Built cells sit in m_used, sorted by index, and recycled ones wait in m_free.
 * Touches are mapped through the same offsets to highlight a cell or report a tap.
 */
#include "engine/TableView.h"

#include <algorithm>

namespace zelt {

Size TableViewDataSource::tableCellSizeForIndex(TableView& table, unsigned index)
{
    (void)index;
    return cellSizeForTable(table);
}

// A source overrides this or tableCellSizeForIndex; with neither, the cells have no length.
Size TableViewDataSource::cellSizeForTable(TableView& table)
{
    (void)table;
    return {};
}

std::shared_ptr<TableView> TableView::create(std::weak_ptr<TableViewDataSource> source, Size viewSize)
{
    auto table = std::make_shared<TableView>();
    // Direction and view size come before reloadData, because measuring and layout depend on both.
    table->setDirection(ScrollDirection::Vertical);
    table->setViewSize(viewSize);
    table->setDataSource(std::move(source));
    table->reloadData();
    return table;
}

void TableView::setTableDelegate(std::weak_ptr<TableViewDelegate> delegate)
{
    // One object serves as both delegates: the copy kept here gets the cell calls, and the base
    // class gets the same pointer for its own.
    m_tableDelegate = delegate;
    setDelegate(std::move(delegate));
}

void TableView::setVerticalFillOrder(FillOrder order)
{
    if (order == m_order)
        return;
    m_order = order;
    reloadData();
}

void TableView::measure()
{
    // The leading 0 is there even without a source, so m_offsets has one entry more than there are
    // cells. Heights 40 and 60 give 0, 40, 100; a negative size counts as 0.
    m_offsets.assign(1, 0);
    const auto source = m_source.lock();
    const unsigned count = source ? source->numberOfCellsInTableView(*this) : 0;
    m_offsets.reserve(count + 1);
    for (unsigned i = 0; i < count; ++i) {
        const Size size = source->tableCellSizeForIndex(*this, i);
        m_offsets.push_back(m_offsets.back() + std::max(0.0f, vertical() ? size.height : size.width));
    }
    const float total = m_offsets.back();
    const Size view = viewSize();
    ScrollView::setContentSize(vertical() ? Size{view.width, total} : Size{total, view.height});
}

Vec2 TableView::cellOrigin(unsigned index) const
{
    if (!vertical())
        return {m_offsets[index], 0};
    if (m_order == FillOrder::BottomUp)
        return {0, m_offsets[index]};
    // Positions count up from the bottom, so a top-down list is mirrored. With offsets 0, 40, 100
    // cell 0 sits at 100 - 40 = 60 and cell 1 at 0.
    return {0, m_offsets.back() - m_offsets[index + 1]};
}

unsigned TableView::indexAt(float along) const
{
    // Finds the last cell that starts at or before `along`: with offsets 0, 40, 100, 39 gives cell
    // 0 and 40 gives cell 1. Values past either end go to the nearest cell. There must be at least
    // one cell, or the subtraction below wraps round.
    const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end(), along);
    const auto index = std::max<std::ptrdiff_t>(0, after - m_offsets.begin() - 1);
    return std::min(static_cast<unsigned>(index), numberOfCells() - 1);
}

void TableView::recycle(std::size_t usedIndex)
{
    // This copy keeps the cell alive while it leaves m_used and its parent. The delegate hears of
    // the unhighlight before the recycling, and the cell still has its index for both calls.
    auto cell = m_used[usedIndex];
    m_used.erase(m_used.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    if (m_highlighted.lock() == cell)
        unhighlight();
    if (auto delegate = m_tableDelegate.lock())
        delegate->tableCellWillRecycle(*this, *cell);
    container()->removeChild(cell.get(), true);
    cell->setIndex(TableViewCell::invalidIndex);
    m_free.push_back(std::move(cell));
}

TableViewCellPtr TableView::dequeueCell()
{
    if (m_free.empty())
        return nullptr;
    auto cell = std::move(m_free.back());
    m_free.pop_back();
    return cell;
}

void TableView::build(unsigned index)
{
    const auto source = m_source.lock();
    if (!source)
        return;
    auto cell = source->tableCellAtIndex(*this, index);
    if (!cell)
        return;
    // A source that hands back a waiting cell without dequeuing it takes it out of the queue too.
    m_free.erase(std::remove(m_free.begin(), m_free.end(), cell), m_free.end());
    cell->setIndex(index);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(cellOrigin(index));
    // Only a cell without a size of its own is given one: its measured extent along the list and
    // the view's full size across it.
    if (cell->contentSize().empty()) {
        const float extent = m_offsets[index + 1] - m_offsets[index];
        cell->setContentSize(vertical() ? Size{viewSize().width, extent} : Size{extent, viewSize().height});
    }
    if (cell->parent() != container())
        container()->addChild(cell);
    // Inserting in index order keeps m_used sorted, which the binary search here and in
    // cellAtIndex relies on.
    const auto at = std::lower_bound(m_used.begin(), m_used.end(), index,
                                     [](const TableViewCellPtr& c, unsigned i) { return c->index() < i; });
    m_used.insert(at, std::move(cell));
}

void TableView::layout()
{
    // Callbacks made while cells are recycled or built may scroll the table and come back here; a
    // nested pass would change m_used under the loops below.
    if (m_laying || m_offsets.empty())
        return;
    m_laying = true;
    const float total = m_offsets.back();
    const Vec2 offset = contentOffset();
    const Size view = viewSize();
    float start = 0;
    float end = 0;
    if (!vertical()) {
        start = -offset.x, end = -offset.x + view.width;
    } else if (m_order == FillOrder::BottomUp) {
        start = -offset.y, end = -offset.y + view.height;
    } else {
        // Top-down, the window is measured from the top of the list. With total 1000, view 300 and
        // offset -700 it covers 0 to 300.
        start = total + offset.y - view.height, end = total + offset.y;
    }
    // False for an empty list or a window wholly outside it; then every built cell is recycled and
    // indexAt is not called.
    const bool any = numberOfCells() > 0 && end > 0 && start < total && end > start;
    const unsigned first = any ? indexAt(std::max(0.0f, start)) : 1;
    // The last cell that starts before the window's far edge.
    const unsigned last = any ? indexAt(std::min(total, end) - 0.001f) : 0;
    // Runs backwards because recycle erases entry k, which shifts those after it.
    for (std::size_t k = m_used.size(); k-- > 0;)
        if (!any || m_used[k]->index() < first || m_used[k]->index() > last)
            recycle(k);
    if (any)
        for (unsigned i = first; i <= last; ++i)
            if (!cellAtIndex(i))
                build(i);
    m_laying = false;
}

TableViewCell* TableView::cellAtIndex(unsigned index) const
{
    const auto at = std::lower_bound(m_used.begin(), m_used.end(), index,
                                     [](const TableViewCellPtr& c, unsigned i) { return c->index() < i; });
    return at != m_used.end() && (*at)->index() == index ? at->get() : nullptr;
}

void TableView::didScroll()
{
    layout();
    ScrollView::didScroll();
}

void TableView::reloadData()
{
    while (!m_used.empty())
        recycle(m_used.size() - 1);
    measure();
    const bool topDown = vertical() && m_order == FillOrder::TopDown;
    // The container's lowest offset brings the top of a top-down list into view; the other layouts
    // start at 0.
    setContentOffset(topDown ? Vec2{0, minContainerOffset().y} : Vec2{0, 0});
    layout();
}

void TableView::refreshData()
{
    const Vec2 offset = contentOffset();
    // Taken before measuring, while the container still has its old height. At height 1000 and
    // offset -600 this is 400; if the list grows to 1200, the new offset is 400 - 1200 = -800, and
    // the same distance from the top stays in view.
    const float fromTop = m_offsets.empty() ? 0 : containerSize().height + offset.y;
    while (!m_used.empty())
        recycle(m_used.size() - 1);
    measure();
    // A top-down list keeps the row at the top of the window where it was.
    Vec2 kept = offset;
    if (vertical() && m_order == FillOrder::TopDown)
        kept.y = fromTop - containerSize().height;
    setContentOffset(clamped(kept));
    layout();
}

void TableView::updateCellAtIndex(unsigned index)
{
    if (index >= numberOfCells())
        return;
    for (std::size_t k = 0; k < m_used.size(); ++k)
        if (m_used[k]->index() == index) {
            // Once recycled the cell is absent from m_used, so layout asks the source for it again
            // if it is in view. Sizes are not measured again here.
            recycle(k);
            break;
        }
    layout();
}

std::shared_ptr<TableViewCell> TableView::cellUnder(Vec2 world) const
{
    if (numberOfCells() == 0)
        return nullptr;
    const Vec2 p = container()->convertToNodeSpace(world);
    const float total = m_offsets.back();
    float along = p.x;
    if (vertical())
        along = m_order == FillOrder::TopDown ? total - p.y : p.y;
    // The end is exclusive, and a point beyond the list must not reach indexAt, which would give
    // it the nearest cell.
    if (along < 0 || along >= total)
        return nullptr;
    const unsigned index = indexAt(along);
    for (const auto& cell : m_used)
        if (cell->index() == index)
            return cell;
    return nullptr;
}

void TableView::unhighlight()
{
    auto cell = m_highlighted.lock();
    // Reset before the delegate is told, so a call back into this method finds nothing to do.
    // Calling it with no highlight is harmless.
    m_highlighted.reset();
    if (auto delegate = m_tableDelegate.lock(); cell && delegate)
        delegate->tableCellUnhighlight(*this, *cell);
}

bool TableView::touchBegan(const Touch& touch)
{
    // The base class decides first; a touch it refuses highlights nothing.
    if (!ScrollView::touchBegan(touch))
        return false;
    if (auto cell = cellUnder(touch.location)) {
        m_highlighted = cell;
        if (auto delegate = m_tableDelegate.lock())
            delegate->tableCellHighlight(*this, *cell);
    }
    return true;
}

void TableView::touchMoved(const Touch& touch)
{
    ScrollView::touchMoved(touch);
    // Once the touch counts as a drag it can't be a tap, so the highlight goes.
    if (isTouchMoved())
        unhighlight();
}

void TableView::touchEnded(const Touch& touch)
{
    unhighlight();
    ScrollView::touchEnded(touch);
}

void TableView::touchCancelled(const Touch& touch)
{
    unhighlight();
    ScrollView::touchCancelled(touch);
}

void TableView::tapped(const Touch& touch)
{
    // Looked up afresh from the touch, since touchEnded clears m_highlighted before it passes the
    // touch on.
    auto cell = cellUnder(touch.location);
    if (auto delegate = m_tableDelegate.lock(); cell && delegate)
        delegate->tableCellTouched(*this, *cell);
}

} // namespace zelt
