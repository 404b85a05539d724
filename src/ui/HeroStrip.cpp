/*
 * Lays hero heads out in a strip that scrolls sideways page by page, and reports which one was
 * tapped. The list of places is fixed at creation; a page's heads are built when the pager calls
 * scrollViewInitPage, and the strip keeps only weak references to them. Touches on a head come
 * back through three hooks that share one start point and one moved flag, so a touch has to begin
 * before it moves or ends.
 */
#include "ui/HeroStrip.h"

#include "model/ObjectHero.h"
#include "tables/rows/HeroAttr.h"
#include "ui/Kit.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

/// Of the window's smaller side: a head dragged farther picks nothing.
constexpr float DRAG_SHARE = 1.0f / 50;
constexpr float HEAD_HEIGHT = 0.6f;

} // namespace

// A null hero gives a place that is not present: it still counts towards the pages but gets no
// head.
StripHero stripHeroOf(const ObjectHero* hero)
{
    StripHero place;
    if (!hero)
        return place;
    place.present = true;
    place.head = hero->GetHeadIcon();
    place.grade = static_cast<int>(hero->GetColor());
    place.level = hero->GetLevel();
    place.look.growRate = hero->GetGrowRate();
    place.look.quality = static_cast<int>(hero->GetQuality());
    place.look.advancedLevel = hero->GetAdvancedLevel();
    if (const HeroAttrTable* row = hero->getTableData())
        place.look.typeCode = row->cardCode();
    return place;
}

std::shared_ptr<HeroStrip> HeroStrip::create(std::vector<StripHero> places, Size pageSize, Picked picked)
{
    auto strip = std::make_shared<HeroStrip>();
    strip->m_places = std::move(places);
    // One slot per place, sized before the pager is set up, because filling a page writes into it
    // by position.
    strip->m_heads.resize(strip->m_places.size());
    strip->m_pageSize = pageSize;
    strip->m_picked = std::move(picked);
    strip->setContentSize(pageSize);
    strip->m_pager = ScrollViewPage::create();
    strip->m_pager->setViewSize(pageSize);
    strip->m_pager->setDirection(ScrollDirection::Horizontal);
    // Rounds up, so one place beyond a full page opens another page, and an empty list gives none.
    const int pages = (static_cast<int>(strip->m_places.size()) + PER_PAGE - 1) / PER_PAGE;
    const std::shared_ptr<ScrollViewPageDelegate> self(strip, static_cast<ScrollViewPageDelegate*>(strip.get()));
    strip->m_pager->createContainer(self, pages, pageSize);
    strip->addChild(strip->m_pager);
    return strip;
}

LogicTouchItem* HeroStrip::head(int position) const
{
    return position >= 0 && position < static_cast<int>(m_heads.size()) ? m_heads[size_t(position)].lock().get()
                                                                        : nullptr;
}

void HeroStrip::scrollViewInitPage(Node& page, int index)
{
    const float s = kit::uiScale();
    // Held weakly, so that a head's hooks neither keep the strip alive nor run once it is gone.
    const std::weak_ptr<HeroStrip> self = std::static_pointer_cast<HeroStrip>(shared_from_this());
    const auto call = [self](void (HeroStrip::*hook)(LogicTouchItem&)) {
        return [self, hook](LogicTouchItem& head) {
            if (const auto strip = self.lock())
                ((*strip).*hook)(head);
        };
    };
    // Counts only the heads put up, so a missing hero leaves no hole in the row.
    int column = 0;
    const int first = index * PER_PAGE;
    const int last = std::min(first + PER_PAGE, static_cast<int>(m_places.size()));
    for (int position = first; position < last; ++position) {
        const StripHero& place = m_places[size_t(position)];
        if (!place.present)
            continue;
        LogicTouchItem::Callbacks hooks{call(&HeroStrip::began), call(&HeroStrip::moved), call(&HeroStrip::ended)};
        auto head = HeroHeadIcon::createWithFile(place.head, std::move(hooks), place.grade, true, HEAD_PRIORITY,
                                                 place.level, &place.look, false);
        if (!head)
            continue;
        head->setScale(HEAD_SCALE_X, HEAD_SCALE_Y);
        const float w = head->contentSize().width * s;
        // Width and gap together make one PER_PAGE-th of the page, so columns keep that pitch
        // whatever the head's width.
        const float gap = (m_pageSize.width - PER_PAGE * w) / PER_PAGE;
        const float k = static_cast<float>(column++);
        head->setPosition({k * gap + w / 2 + k * w, HEAD_HEIGHT * m_pageSize.height});
        // The index in the whole list, not the column: it is what the pick reports.
        head->setTag(position);
        head->setName("hero-" + std::to_string(position));
        page.addChild(head, 1);
        m_heads[size_t(position)] = head;
    }
}

void HeroStrip::began(LogicTouchItem& head)
{
    m_touchStart = head.position();
    m_moved = false;
}

void HeroStrip::moved(LogicTouchItem&)
{
    m_moved = true;
}

void HeroStrip::ended(LogicTouchItem& head)
{
    const Size window = kit::windowSize();
    const Vec2 now = head.position();
    // The head goes back whether or not it is picked, so its dragged position is read first.
    head.setPosition(m_touchStart);
    // A 960 by 640 window gives 12.8: a head dragged by (6, 8), a distance of 10, is still picked,
    // one dragged by (12, 9), 15, is not.
    const float limit = std::min(window.width, window.height) * DRAG_SHARE;
    if (m_moved && std::hypot(now.x - m_touchStart.x, now.y - m_touchStart.y) > limit)
        return;
    if (m_picked)
        m_picked(head.tag());
}

} // namespace zelt
