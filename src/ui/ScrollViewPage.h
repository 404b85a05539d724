#pragma once

#include "engine/ScrollView.h"

#include <memory>

namespace zelt {

/// The host of a paged view: it fills each page, hears taps on a page and the page the view comes to rest on.
class ScrollViewPageDelegate : public ScrollViewDelegate {
public:
    virtual void scrollViewInitPage(Node& page, int index) = 0;
    virtual void scrollViewClick(Vec2 offset, Vec2 touch, Node* page, int index) = 0;
    virtual void scrollViewScrollEnd(Node* page, int index) = 0;
};

/// A horizontally paged scroll view: a flick of a fifth of its width turns the page, a tap goes to the page.
class ScrollViewPage : public ScrollView {
public:
    /// Points a second.
    static constexpr float SCROLL_SPEED = 2000;
    /// Along one axis only, a move shorter than this is a tap.
    static constexpr float TAP_DISTANCE = 10;

    static std::shared_ptr<ScrollViewPage> create();

    /// Builds `count` pages of `pageSize` through `delegate`, which must outlive the view.
    bool createContainer(const std::shared_ptr<ScrollViewPageDelegate>& delegate, int count, Size pageSize);
    void scrollToPage(int page);
    void adjustScrollView(Vec2 start, Vec2 end);
    void scrollToNextPage();
    void scrollToPrePage();
    /// Moves the content at once, without telling anyone.
    void directToPage(int page);
    int getCurPage() const;
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    void onScrollEnd(float);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    ScrollViewPageDelegate* pageDelegate() const { return m_pageDelegate.lock().get(); }
    Node* page(int index) const;

    int m_pageCount = 0;
    int m_currentPage = 0;
    Vec2 m_start;
    Size m_pageSize;
    std::weak_ptr<ScrollViewPageDelegate> m_pageDelegate;
};

} // namespace zelt
