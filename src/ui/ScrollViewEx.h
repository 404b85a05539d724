#pragma once

#include "engine/ScrollView.h"
#include "engine/TableView.h"

#include <memory>

namespace zelt {

/// A scroll view that remembers whether its content moved noticeably during the current or last touch, so that
/// the buttons inside it can ignore the release that ends a drag.
class ScrollViewEx : public ScrollView {
public:
    /// Of the window width: a smaller move is no drag.
    static constexpr float TOLERANCE = 0.02f;

    static std::shared_ptr<ScrollViewEx> create(Size viewSize = {});

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

    bool m_bMoved = false;

private:
    Vec2 m_start;
};

/// The table view with the same drag flag, cleared when a new touch begins.
class TableViewEx : public TableView {
public:
    static std::shared_ptr<TableViewEx> create(std::weak_ptr<TableViewDataSource> source, Size viewSize);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

    bool m_bMoved = false;

private:
    Vec2 m_start;
};

/// Whether the content has left `start` by more than the drag tolerance.
bool movedBeyondTolerance(Vec2 start, Vec2 now);

} // namespace zelt
