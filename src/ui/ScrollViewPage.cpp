/*
 * Lays pages side by side in one layer and settles on one of them after a drag. Offsets run from 0
 * at the first page into negative values, so a page number is the absolute quotient of offset and
 * page width. A touch notes its starting offset; its end is either a tap, told to the delegate, or
 * a drag that `adjustScrollView` turns into a target for `scrollToPage`. `createContainer` comes
 * first, as it sets the page count and size.
 */
#include "ui/ScrollViewPage.h"

#include "engine/Layer.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

constexpr const char* SCROLL_END = "onScrollEnd";
constexpr float FLICK_FRACTION = 5;

} // namespace

std::shared_ptr<ScrollViewPage> ScrollViewPage::create()
{
    auto view = std::make_shared<ScrollViewPage>();
    view->setDirection(ScrollDirection::Horizontal);
    return view;
}

bool ScrollViewPage::createContainer(const std::shared_ptr<ScrollViewPageDelegate>& delegate, int count, Size pageSize)
{
    m_pageCount = count;
    m_pageSize = pageSize;
    m_pageDelegate = delegate;
    setDelegate(delegate);
    auto layer = Layer::create();
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    for (int i = 0; i < count; ++i) {
        auto pageNode = Node::create();
        pageNode->setAnchorPoint({0.5f, 0.5f});
        if (delegate)
            delegate->scrollViewInitPage(*pageNode, i);
        pageNode->setPosition(static_cast<float>(i) * pageSize.width, 0);
        // The index doubles as the tag by which `page` finds the node.
        layer->addChild(pageNode, 0, i);
    }
    setContainer(layer);
    setContentSize({static_cast<float>(count) * pageSize.width, pageSize.height});
    return true;
}

Node* ScrollViewPage::page(int index) const
{
    return container() ? container()->childByTag(index) : nullptr;
}

int ScrollViewPage::getCurPage() const
{
    if (m_pageSize.width <= 0)
        return 0;
    // The cast drops the fraction: with pages 300 wide, offset -299 is still page 0 and -300 is
    // page 1.
    return std::abs(static_cast<int>(contentOffset().x / m_pageSize.width));
}

bool ScrollViewPage::touchBegan(const Touch& touch)
{
    m_start = contentOffset();
    return ScrollView::touchBegan(touch);
}

void ScrollViewPage::touchEnded(const Touch& touch)
{
    const Vec2 release = touch.location;
    ScrollView::touchEnded(touch);
    const Vec2 now = contentOffset();
    const float dx = m_start.x - now.x;
    const float dy = m_start.y - now.y;
    // Measured on the content, not the finger: a shift of (6, 0) is a tap, (6, 1) is not.
    const bool tap =
        (dx == 0 && dy == 0) || (dy == 0 && std::abs(dx) < TAP_DISTANCE) || (dx == 0 && std::abs(dy) < TAP_DISTANCE);
    if (!tap) {
        adjustScrollView(m_start, now);
        return;
    }
    if (ScrollViewPageDelegate* delegate = pageDelegate()) {
        const int index = m_pageSize.width > 0 ? std::abs(static_cast<int>(now.x / m_pageSize.width)) : 0;
        delegate->scrollViewClick(now, release, page(index), index);
    }
}

void ScrollViewPage::touchCancelled(const Touch& touch)
{
    ScrollView::touchCancelled(touch);
    adjustScrollView(m_start, contentOffset());
}

void ScrollViewPage::adjustScrollView(Vec2 start, Vec2 end)
{
    // Counting from the page where the touch began lets one drag turn one page at most. With view
    // and pages 500 wide the flick is 100: from -500 to -620 the travel is -120, so page 1 becomes
    // 2.
    int target = m_pageSize.width > 0 ? std::abs(static_cast<int>(start.x / m_pageSize.width)) : 0;
    const int travel = static_cast<int>(end.x - start.x);
    const float flick = viewSize().width / FLICK_FRACTION;
    if (static_cast<float>(travel) < -flick)
        ++target;
    else if (static_cast<float>(travel) > flick)
        --target;
    // Taking the maximum last gives 0 even when there are no pages and the upper bound is -1.
    target = std::max(std::min(target, m_pageCount - 1), 0);
    scrollToPage(target);
}

void ScrollViewPage::scrollToPage(int pageIndex)
{
    unschedule(SCROLL_END);
    const Vec2 target{-m_pageSize.width * static_cast<float>(pageIndex), 0};
    const Vec2 from = contentOffset();
    // Constant speed: 500 points take 0.25 seconds.
    const float duration = std::hypot(target.x - from.x, target.y - from.y) / SCROLL_SPEED;
    setContentOffsetInDuration(target, duration);
    // Snapping back to the current page moves the content but schedules no report.
    if (pageIndex == m_currentPage)
        return;
    scheduleOnce(
        SCROLL_END, [this](float dt) { onScrollEnd(dt); }, duration);
    m_currentPage = pageIndex;
}

void ScrollViewPage::onScrollEnd(float)
{
    const int current = getCurPage();
    if (ScrollViewPageDelegate* delegate = pageDelegate())
        delegate->scrollViewScrollEnd(page(current), current);
}

void ScrollViewPage::scrollToNextPage()
{
    const int current = getCurPage();
    if (current < m_pageCount - 1)
        scrollToPage(current + 1);
}

void ScrollViewPage::scrollToPrePage()
{
    const int current = getCurPage();
    if (current > 0)
        scrollToPage(current - 1);
}

void ScrollViewPage::directToPage(int pageIndex)
{
    if (Node* content = container())
        content->setPosition(content->position().x - m_pageSize.width * static_cast<float>(pageIndex),
                             content->position().y);
}

} // namespace zelt
