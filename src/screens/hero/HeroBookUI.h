#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "model/HeroBook.h"
#include "ui/LogicTouchItem.h"
#include "ui/PageControll.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewPage.h"

#include <memory>
#include <vector>

namespace zelt {

/// The hero book: every hero of the game as a card, six to a page, those the player holds ticked and the others
/// dimmed, with the count held. It only shows: nothing is bought or recruited here. It stands over the screen it
/// was opened from, the store or the war tree, and Back uncovers that screen again.
class HeroBookUIView : public ScreenView, public ScrollViewPageDelegate {
public:
    static constexpr int CARDS_PER_PAGE = 6;
    static constexpr int COLUMNS = 3;

    static std::shared_ptr<HeroBookUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void scrollViewDidScroll(ScrollView&) override {}
    void scrollViewDidZoom(ScrollView&) override {}
    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2, Vec2, Node*, int) override {}
    void scrollViewScrollEnd(Node* page, int index) override;

    void onButtonBack(Node*);

    /// What the last refresh listed, for those who look.
    const std::vector<HeroBookEntry>& entries() const { return m_entries; }
    LogicTouchItem* card(size_t index) const;
    ScrollViewPage* pages() const { return m_pages.get(); }
    Label* countLabel() const { return m_count.lock().get(); }

private:
    void buildPages();

    std::weak_ptr<Node> m_book;
    std::weak_ptr<Layer> m_title;
    std::weak_ptr<Label> m_count;
    std::shared_ptr<ScrollViewPage> m_pages;
    std::shared_ptr<PageControll> m_dots;
    std::vector<HeroBookEntry> m_entries;
    std::vector<std::shared_ptr<LogicTouchItem>> m_cards;
    float m_scale = 1;
};

using HeroBookUIViewLoader = ViewLoader<HeroBookUIView>;

ScreenFactory heroBookScreen();

} // namespace zelt
