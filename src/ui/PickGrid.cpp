/*
 * Keeps tick state for the whole list while holding nodes just for the pages around the current
 * one. Creation, showPage and the end of a scroll lead to buildNear, which fills pages within
 * reach, empties the others and rewrites the label. Ticks live in m_ticked, so a page that is
 * rebuilt shows them again. The slots point weakly at nodes owned by their page and expire when
 * that page is emptied, unless someone else holds the node.
 */
#include "ui/PickGrid.h"

#include "base/Format.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {

std::shared_ptr<PickGrid> PickGrid::create(const Shape& shape, int count, CellBuilder build)
{
    auto grid = std::make_shared<PickGrid>();
    grid->m_shape = shape;
    // At least one column and one row, since perPage is used as a divisor.
    grid->m_shape.columns = std::max(shape.columns, 1);
    grid->m_shape.rows = std::max(shape.rows, 1);
    grid->m_count = std::max(count, 0);
    grid->m_build = std::move(build);
    grid->m_ticked.assign(static_cast<size_t>(grid->m_count), false);
    grid->m_slots.resize(static_cast<size_t>(grid->m_count));
    // pageCount reads the shape and the count, so both must be set by now.
    grid->m_built.assign(static_cast<size_t>(grid->pageCount()), false);
    grid->setContentSize(shape.pageSize);
    grid->m_view = ScrollViewPage::create();
    grid->m_view->setViewSize(shape.pageSize);
    grid->m_view->setTouchPriority(shape.priority);
    grid->m_view->createContainer(grid, grid->pageCount(), shape.pageSize);
    grid->m_view->setContentOffset({0, 0});
    grid->addChild(grid->m_view);
    grid->buildNear(0);
    return grid;
}

int PickGrid::pageCount() const
{
    // Rounds up: 25 cells at 12 a page give 36 / 12 = 3 pages, and no cells give 11 / 12 = 0.
    return (m_count + perPage() - 1) / perPage();
}

void PickGrid::showPage(int page)
{
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 0, pageCount() - 1);
    buildNear(page);
    m_view->scrollToPage(page);
}

void PickGrid::setTicked(int index, bool ticked)
{
    if (index < 0 || index >= m_count)
        return;
    m_ticked[static_cast<size_t>(index)] = ticked;
    // On an unbuilt page the lock gives null; buildPage will read the stored value instead.
    if (const NodePtr tick = m_slots[static_cast<size_t>(index)].tick.lock())
        tick->setVisible(ticked);
}

bool PickGrid::isTicked(int index) const
{
    return index >= 0 && index < m_count && m_ticked[static_cast<size_t>(index)];
}

std::vector<int> PickGrid::ticked() const
{
    std::vector<int> out;
    for (int i = 0; i < m_count; ++i)
        if (m_ticked[static_cast<size_t>(i)])
            out.push_back(i);
    return out;
}

void PickGrid::clearTicks()
{
    for (int i = 0; i < m_count; ++i)
        setTicked(i, false);
}

void PickGrid::setPageLabel(const LabelPtr& label)
{
    m_label = label;
    writeLabel();
}

Node* PickGrid::cell(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    return m_slots[static_cast<size_t>(index)].cell.lock().get();
}

int PickGrid::builtPages() const
{
    return static_cast<int>(std::count(m_built.begin(), m_built.end(), true));
}

Vec2 PickGrid::slotCentre(int slot) const
{
    const int column = slot % m_shape.columns;
    const int row = slot / m_shape.columns;
    const float w = m_shape.pageSize.width / static_cast<float>(m_shape.columns);
    const float h = m_shape.pageSize.height / static_cast<float>(m_shape.rows);
    // Rows count from the top while y grows upward: on a page of 600 by 200 with 6 columns and 2
    // rows, slot 7 is column 1, row 1, at (150, 50).
    return {(static_cast<float>(column) + 0.5f) * w, m_shape.pageSize.height - (static_cast<float>(row) + 0.5f) * h};
}

void PickGrid::scrollViewInitPage(Node&, int)
{
    // Pages are filled when they come near the view.
}

void PickGrid::scrollViewClick(Vec2, Vec2 touch, Node* page, int index)
{
    if (!page || !onTap)
        return;
    const Vec2 at = page->convertToNodeSpace(touch);
    const Size size = m_shape.pageSize;
    if (at.x < 0 || at.y < 0 || at.x >= size.width || at.y >= size.height)
        return;
    const int column = static_cast<int>(at.x / (size.width / static_cast<float>(m_shape.columns)));
    const int row = static_cast<int>((size.height - at.y) / (size.height / static_cast<float>(m_shape.rows)));
    // Page 2 with 12 cells a page, row 1 of 6 columns, column 1: 24 + 6 + 1 = 31.
    const int cellIndex = index * perPage() + row * m_shape.columns + column;
    // Filters out the unused places after the last cell and those whose builder gave null.
    if (cellIndex >= 0 && cellIndex < m_count && cell(cellIndex))
        onTap(cellIndex);
}

void PickGrid::scrollViewScrollEnd(Node*, int index)
{
    buildNear(index);
    if (onPage)
        onPage(index);
}

void PickGrid::buildNear(int page)
{
    // The inner max keeps the upper bound at 0 for an empty grid, as clamp needs its bounds in
    // order.
    m_page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    for (int p = 0; p < pageCount(); ++p) {
        const bool near = p >= m_page - NEAR_PAGES && p <= m_page + NEAR_PAGES;
        if (near && !m_built[static_cast<size_t>(p)])
            buildPage(p);
        else if (!near && m_built[static_cast<size_t>(p)])
            dropPage(p);
    }
    writeLabel();
}

Node* PickGrid::pageNode(int page) const
{
    Node* container = m_view->container();
    return container ? container->childByTag(page) : nullptr;
}

void PickGrid::buildPage(int page)
{
    Node* holder = pageNode(page);
    // Returning before the page is marked built lets the next buildNear try again.
    if (!holder)
        return;
    m_built[static_cast<size_t>(page)] = true;
    const int first = page * perPage();
    const int last = std::min(first + perPage(), m_count);
    for (int index = first; index < last; ++index) {
        const Vec2 centre = slotCentre(index - first);
        Slot& slot = m_slots[static_cast<size_t>(index)];
        if (NodePtr node = m_build ? m_build(index) : nullptr) {
            node->setPosition(centre);
            holder->addChild(node);
            slot.cell = node;
        }
        // A tick is made for unticked cells too, but hidden, so setTicked has just to change its
        // visibility.
        if (SpritePtr tick = kit::picture(m_shape.tick)) {
            tick->setPosition(centre);
            tick->setScale(kit::uiScale() * m_shape.tickScale);
            tick->setVisible(m_ticked[static_cast<size_t>(index)]);
            holder->addChild(tick, TICK_Z);
            slot.tick = tick;
        }
    }
}

void PickGrid::dropPage(int page)
{
    m_built[static_cast<size_t>(page)] = false;
    // Empties the page node but leaves it in the container, ready for buildPage to fill again.
    if (Node* holder = pageNode(page))
        holder->removeAllChildren();
}

void PickGrid::writeLabel()
{
    if (const LabelPtr label = m_label.lock())
        label->setString(pageCount() > 0 ? formatText("%d/%d", m_page + 1, pageCount()) : std::string("0/0"));
}

} // namespace zelt
