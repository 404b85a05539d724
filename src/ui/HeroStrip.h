#pragma once

#include "ui/HeroHeadIcon.h"
#include "ui/ScrollViewPage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

class ObjectHero;

/// One place of a hero strip: a roster position and, when it holds a hero, what its head shows.
struct StripHero {
    bool present = false;
    std::string head;
    int grade = 0;
    int level = 0;
    HeroLook look;
};

/// What a strip place shows of a hero; an empty place for null.
StripHero stripHeroOf(const ObjectHero* hero);

/// A strip of hero heads, five to a page: a tap on a head picks its roster position, a touch that dragged the head
/// farther than a fiftieth of the window's smaller side picks nothing.
class HeroStrip : public Node, public ScrollViewPageDelegate {
public:
    static constexpr int PER_PAGE = 5;
    static constexpr int HEAD_PRIORITY = 10;
    static constexpr float HEAD_SCALE_X = 0.6f;
    static constexpr float HEAD_SCALE_Y = 0.55f;

    using Picked = std::function<void(int position)>;

    /// `places` by roster position; `pageSize` is one page of five.
    static std::shared_ptr<HeroStrip> create(std::vector<StripHero> places, Size pageSize, Picked picked);

    ScrollViewPage* pager() const { return m_pager.get(); }
    int pages() const { return m_pager ? m_pager->pageCount() : 0; }
    /// The head of a roster position, when it is built.
    LogicTouchItem* head(int position) const;

    void scrollViewDidScroll(ScrollView&) override {}
    void scrollViewDidZoom(ScrollView&) override {}
    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2, Vec2, Node*, int) override {}
    void scrollViewScrollEnd(Node*, int) override {}

private:
    void began(LogicTouchItem& head);
    void moved(LogicTouchItem& head);
    void ended(LogicTouchItem& head);

    std::vector<StripHero> m_places;
    std::vector<std::weak_ptr<LogicTouchItem>> m_heads;
    Size m_pageSize;
    Picked m_picked;
    std::shared_ptr<ScrollViewPage> m_pager;
    Vec2 m_touchStart;
    bool m_moved = false;
};

} // namespace zelt
