/*
 * Tells a drag from a tap for scroll and table views alike: a touch's start clears the flag and
 * notes the offset, and later moves are measured against it.
 */
#include "ui/ScrollViewEx.h"

#include "ui/Kit.h"

#include <cmath>

namespace zelt {

bool movedBeyondTolerance(Vec2 start, Vec2 now)
{
    // The width sets the tolerance for both axes: in a window 1000 wide, content must shift by
    // more than 20.
    const float tolerance = ScrollViewEx::TOLERANCE * kit::windowSize().width;
    return std::abs(now.x - start.x) > tolerance || std::abs(now.y - start.y) > tolerance;
}

std::shared_ptr<ScrollViewEx> ScrollViewEx::create(Size viewSize)
{
    auto view = std::make_shared<ScrollViewEx>();
    view->setViewSize(viewSize);
    return view;
}

bool ScrollViewEx::touchBegan(const Touch& touch)
{
    m_bMoved = false;
    m_start = contentOffset();
    return ScrollView::touchBegan(touch);
}

void ScrollViewEx::touchMoved(const Touch& touch)
{
    // The base moves the content first, so the new offset is compared. Dragging back to the start
    // leaves the flag set.
    ScrollView::touchMoved(touch);
    if (movedBeyondTolerance(m_start, contentOffset()))
        m_bMoved = true;
}

std::shared_ptr<TableViewEx> TableViewEx::create(std::weak_ptr<TableViewDataSource> source, Size viewSize)
{
    auto view = std::make_shared<TableViewEx>();
    view->setDataSource(std::move(source));
    view->setViewSize(viewSize);
    view->reloadData();
    return view;
}

bool TableViewEx::touchBegan(const Touch& touch)
{
    m_bMoved = false;
    m_start = contentOffset();
    return TableView::touchBegan(touch);
}

void TableViewEx::touchMoved(const Touch& touch)
{
    TableView::touchMoved(touch);
    if (movedBeyondTolerance(m_start, contentOffset()))
        m_bMoved = true;
}

} // namespace zelt
