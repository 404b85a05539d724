#pragma once

#include "engine/LayoutBinder.h"
#include "engine/TableView.h"
#include "tables/rows/GetHero.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableViewExDelegate.h"

#include <memory>
#include <vector>

namespace zelt {

class MenuItem;

/// The hero sources: one row for each row of the sources table, each with its framed icon, title, description
/// and a button that goes to the recruit store or the campaign, or trades a stock of soul stones for a hero.
class GainHeroUIView : public ScreenView, public TableViewExDelegate {
public:
    /// What a row's button does is fixed by its place in the table, from 1.
    enum Action : int { STORE = 1, CAMPAIGN = 2, FIRST_TRADE = 3, LAST_TRADE = 7 };
    static constexpr int FIRST_SOUL_STONE = 12051166;

    static std::shared_ptr<GainHeroUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    /// Whether the button of a row's action may be pressed: a trade needs its stock.
    static bool setButtonstatus(int action);
    void menuActivity(MenuItem& button);
    void onButtonClose(Node* sender);

    TableView* list() const { return mTableView.get(); }
    size_t rowCount() const { return mSourceRows.size(); }

private:
    std::weak_ptr<Node> mAction;
    std::weak_ptr<Layer> mAction1;
    std::shared_ptr<TableView> mTableView;
    std::vector<GetHeroTable> mSourceRows;
    float mScale = 1;
};

using GainHeroUIViewLoader = ViewLoader<GainHeroUIView>;

ScreenFactory heroSourcesScreen();

} // namespace zelt
