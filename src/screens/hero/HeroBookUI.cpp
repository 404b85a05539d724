/*
 * Lays out the hero book as pages of cards that can be leafed through. A full onDataUpdate drops
 * the old pages, lists the entries afresh, updates the held count and calls buildPages; the scroll
 * view then has scrollViewInitPage fill each page. m_entries and m_cards share one index, so both
 * have to be ready before the pages are created.
 */
#include "screens/hero/HeroBookUI.h"

#include "base/Format.h"
#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "screens/hero/GrowthKit.h"
#include "tables/Text.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {
namespace {

// With the left edge at 0.06 from PAGES_AT, this leaves the same 0.06 of the window free on the
// right.
constexpr float PAGE_WIDTH = 0.88f;
constexpr float PAGE_HEIGHT = 0.43f;
constexpr Vec2 PAGES_AT{0.06f, 0.252f};
constexpr float DOTS_AT = 0.222f;
/// The two rows of a page, in window heights, and the room between them.
constexpr float FIRST_ROW = 0.3f;
// Rows go downwards from FIRST_ROW, so the second one stands at 0.3 - 0.2 = 0.1 window heights
// above the page's lower edge.
constexpr float ROW_STEP = 0.2f;
constexpr int CARD_PRIORITY = 10;
/// A hero not held yet is drawn in the shade.
constexpr Color3B DIMMED{92, 96, 118};
/// The tick of a held hero sits in the card's free upper left corner.
constexpr Vec2 TICK_AT{0.16f, 0.84f};
constexpr float TICK_SCALE = 0.5f;
constexpr int TICK_Z = 9;
/// The name beneath a hero card.
constexpr std::string_view HERO_NAME = "hero-name";

// Gets a hero from a table id alone, so that heroes the player does not hold can be drawn too.
// Null when the pool or its object manager is missing.
const ObjectHero* displayHero(int tableId)
{
    const DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects ? objects->CreateFakeHero(static_cast<unsigned>(tableId)) : nullptr;
}

} // namespace

std::shared_ptr<HeroBookUIView> HeroBookUIView::create()
{
    auto view = std::make_shared<HeroBookUIView>();
    return view->init() ? view : nullptr;
}

bool HeroBookUIView::init()
{
    m_scale = kit::uiScale();
    return true;
}

void HeroBookUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mBook", m_book);
    layout.member("mAction1", m_title);
    layout.member("mCount", m_count);
    layout.onTap("onButtonBack", &HeroBookUIView::onButtonBack);
}

void HeroBookUIView::onLayoutLoaded()
{
    slideIn(m_book.lock().get(), m_title.lock().get());
}

LogicTouchItem* HeroBookUIView::card(size_t index) const
{
    // Null has two meanings: the index is past the last entry, or that entry has no card, either
    // because its page has not been filled or because no card could be made.
    return index < m_cards.size() ? m_cards[index].get() : nullptr;
}

void HeroBookUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    // Done here rather than in buildPages, which returns early on an empty book and would leave
    // the old cards on display.
    for (const NodePtr& old : {NodePtr(m_pages), NodePtr(m_dots)})
        if (old)
            old->removeFromParent();
    m_pages.reset();
    m_dots.reset();
    m_entries = heroBook(growthKit::self());
    // Filled with nulls up front because scrollViewInitPage writes cards by entry index and does
    // not grow the vector.
    m_cards.assign(m_entries.size(), nullptr);
    if (const auto count = m_count.lock())
        count->setString(
            formatText(kit::text(Text::HeroBookHeld), heldCount(m_entries), static_cast<int>(m_entries.size())));
    buildPages();
}

void HeroBookUIView::buildPages()
{
    const auto parent = m_book.lock();
    if (!parent || m_entries.empty())
        return;
    const int count = static_cast<int>(m_entries.size());
    // Rounds up so that a part-filled page counts: 13 entries give 18 / 6 = 3 pages, 12 give 17 /
    // 6 = 2.
    const int pageCount = (count + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;
    const Size window = kit::windowSize();
    const Size page{PAGE_WIDTH * window.width, PAGE_HEIGHT * window.height};
    m_pages = ScrollViewPage::create();
    m_pages->createContainer(std::static_pointer_cast<HeroBookUIView>(shared_from_this()), pageCount, page);
    m_pages->setViewSize(page);
    m_pages->setContentOffset({0, 0}, false);
    m_pages->setPosition(PAGES_AT.x * window.width, PAGES_AT.y * window.height);
    m_pages->setName("book-pages");
    parent->addChild(m_pages, 1);

    m_dots = PageControll::create(growthKit::PAGE_DOT, growthKit::PAGE_DOT_OFF, pageCount, {page.width, 30});
    m_dots->setAnchorPoint({0.5f, 0});
    m_dots->setPosition(PAGES_AT.x * window.width, DOTS_AT * window.height);
    parent->addChild(m_dots, 1);
}

void HeroBookUIView::scrollViewInitPage(Node& page, int index)
{
    const size_t first = static_cast<size_t>(index) * CARDS_PER_PAGE;
    // Stops the last page at the last entry. With 13 entries the page of index 2 runs from 12 to
    // 13 and holds a single card.
    const size_t last = std::min(first + CARDS_PER_PAGE, m_entries.size());
    const Size window = kit::windowSize();
    for (size_t k = first; k < last; ++k) {
        const HeroBookEntry& entry = m_entries[k];
        const ObjectHero* hero = displayHero(entry.tableId);
        auto card = hero ? heroCard(*hero, {}, CARD_PRIORITY) : nullptr;
        // The slot comes from the entry's index, so a hero without a card leaves a gap and the
        // cards after it keep their places.
        if (!card)
            continue;
        // A book is looked at, not touched: a drag that starts on a card turns the page.
        card->setTouchable(false);
        // Counts across, then down: slot 4 is column 1 of row 1, the middle of the lower row.
        const int slot = static_cast<int>(k - first);
        const int column = slot % COLUMNS;
        const int row = slot / COLUMNS;
        const float w = card->contentSize().width * m_scale;
        // The free width is split into as many gaps as there are columns, which makes the step
        // from card to card exactly a third of the page. In a window 1000 wide, with cards 200
        // wide, the gap is (880 - 600) / 3, about 93, and the cards are placed at x 143, 436 and
        // 729.
        const float gap = (PAGE_WIDTH * window.width - COLUMNS * w) / COLUMNS;
        card->setPosition(static_cast<float>(column) * (gap + w) + w * 5 / 7,
                          window.height * (FIRST_ROW - static_cast<float>(row) * ROW_STEP));
        card->setScale(m_scale);
        const std::string id = std::to_string(entry.tableId);
        if (entry.held) {
            card->setName("book-held-" + id);
            if (SpritePtr tick = kit::picture(growthKit::CHECK_MARK)) {
                // The tick is a child of the card, so it is placed in the card's unscaled size and
                // shrinks or grows along with it.
                const Size size = card->contentSize();
                tick->setPosition(TICK_AT.x * size.width, TICK_AT.y * size.height);
                tick->setScale(TICK_SCALE);
                card->addChild(tick, TICK_Z);
            }
        } else {
            card->setName("book-unheld-" + id);
            // The picture and its marks go into the shade; the name stays readable beneath.
            card->setColor(DIMMED);
            // Each part is coloured by itself so that the name can be passed over; cascading
            // carries the shade on to whatever is nested in a part.
            for (const NodePtr& part : card->children())
                if (part->name() != HERO_NAME) {
                    part->setCascadeColorEnabled(true);
                    part->setColor(DIMMED);
                }
        }
        page.addChild(card, 0);
        m_cards[k] = card;
    }
}

void HeroBookUIView::scrollViewScrollEnd(Node*, int index)
{
    // The dots are null while the book is empty.
    if (m_dots)
        m_dots->setPageNum(index);
}

void HeroBookUIView::onButtonBack(Node*)
{
    kit::clickSound();
    // The description names no close event: Back goes through the show event, which is what
    // closeArgumentHides is set for.
    kit::pushClose(GAME_EVENT_HEROBOOK_SHOW);
}

namespace {

// The book stands in the group of the hero sources, over the store and the war tree, which stay beneath it.
const ScreenDescription BOOK = {
    .className = "HeroBookUI",
    .group = 4,
    .layout = "HeroBook.layout",
    .viewClass = "HeroBookUIView",
    .show = GAME_EVENT_HEROBOOK_SHOW,
    .refresh = GAME_EVENT_HEROBOOK_UPDATA,
    .closeArgumentHides = true,
    .refreshWhileShown = true,
};

} // namespace

ScreenFactory heroBookScreen()
{
    return screenOf<HeroBookUIView>(BOOK);
}

} // namespace zelt
