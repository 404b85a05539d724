#include "engine/TableView.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

#include <set>

namespace zelt {
namespace {

/// Rows of 10, 15 and 20 points in turn; counts the cells it has to make.
struct Rows : TableViewDataSource, TableViewDelegate {
    explicit Rows(unsigned n) : count(n) {}

    static float height(unsigned index) { return 10 + 5 * static_cast<float>(index % 3); }
    Size tableCellSizeForIndex(TableView&, unsigned index) override { return {40, height(index)}; }
    unsigned numberOfCellsInTableView(TableView&) override { return count; }
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override
    {
        auto cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        asked.push_back(index);
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.index()); }

    unsigned count;
    int made = 0;
    std::vector<unsigned> asked;
    std::vector<unsigned> touched;
};

/// A 40 x 40 table at (10, 4).
class TableViewTest : public testing::WidgetStage {
protected:
    std::shared_ptr<TableView> makeTable(unsigned rows)
    {
        source = std::make_shared<Rows>(rows);
        auto made = TableView::create(source, {40, 40});
        made->setTableDelegate(source);
        made->setPosition(10, 4);
        scene->addChild(made);
        return made;
    }

    /// The indices of the cells built now, checked to stand where their rows are.
    std::set<unsigned> shownRows(TableView& table)
    {
        std::set<unsigned> shown;
        for (const auto& child : table.container()->children()) {
            const auto* cell = dynamic_cast<const TableViewCell*>(child.get());
            if (!cell)
                continue;
            shown.insert(cell->index());
            float above = 0;
            for (unsigned i = 0; i < cell->index(); ++i)
                above += Rows::height(i);
            EXPECT_FLOAT_EQ(cell->position().y, table.containerSize().height - above - Rows::height(cell->index()));
        }
        return shown;
    }

    std::shared_ptr<Rows> source;
};

TEST_F(TableViewTest, BuildsOnlyTheRowsInViewFromTheTop)
{
    auto table = makeTable(10000);
    EXPECT_FLOAT_EQ(table->containerSize().height, 10000 / 3 * 45.f + 10);
    // Rows 0 to 2 take 45 points: the 40-point window shows rows 0, 1 and 2.
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{0, 1, 2}));
    EXPECT_EQ(table->builtCells(), 3u);

    // 45 points further down, rows 3 to 5 show: the same three cells, reused.
    table->setContentOffset({0, table->contentOffset().y + 45});
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{3, 4, 5}));
    EXPECT_EQ(source->made, 3);

    // Across the whole list, a handful of cells serve every row.
    table->setBounceable(false);
    for (int step = 0; step < 400; ++step)
        table->setContentOffset({0, table->contentOffset().y + 1111});
    EXPECT_LE(source->made, 5);
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{9997, 9998, 9999}));
}

TEST_F(TableViewTest, ATapTouchesTheCellUnderItAndADragDoesNot)
{
    auto table = makeTable(20);
    tap({30, 40}); // 4 points below the top: row 0
    tap({30, 20}); // 24 points below the top: row 1 (10 to 25)
    drag({30, 10}, {30, 30});
    tap({5, 30}); // beside the table
    EXPECT_EQ(source->touched, (std::vector<unsigned>{0, 1}));
}

TEST_F(TableViewTest, ReloadingAsksAgainAndAShortListStaysAtTheTop)
{
    auto table = makeTable(2);
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{0, 1}));
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->position().y + table->contentOffset().y, 30);

    source->count = 0;
    table->reloadData();
    EXPECT_EQ(table->builtCells(), 0u);
    EXPECT_EQ(table->freeCells(), 2u);

    source->count = 50;
    table->reloadData();
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{0, 1, 2}));
    // Refreshing a longer list keeps the rows in view where they were; reloading goes back to the top.
    table->setContentOffset({0, table->contentOffset().y + 45});
    source->count = 60;
    table->refreshData();
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{3, 4, 5}));
    table->reloadData();
    EXPECT_EQ(shownRows(*table), (std::set<unsigned>{0, 1, 2}));

    source->asked.clear();
    table->updateCellAtIndex(1);
    table->updateCellAtIndex(30); // out of view: nothing to build
    EXPECT_EQ(source->asked, (std::vector<unsigned>{1}));
}

} // namespace
} // namespace zelt
