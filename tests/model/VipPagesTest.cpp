#include "model/VipPages.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(VipPages, PagesStartAtThePlayersLevelAndTheWayToTheNextStaysInBounds)
{
    struct Case {
        int level;
        unsigned exp;
        int rows;
        std::optional<int> next;
        int first, pages, shownNext;
        float fill;
        int stillNeeded;
    } cases[] = {
        {0, 50, 11, 200, 1, 10, 200, 0.25f, 150},                 // without VIP: one page less, from position 1
        {3, 800, 11, 1600, 3, 8, 1600, 0.5f, 800},                // VIP 3 of 11 rows: 8 pages from position 3
        {10, 1000, 11, {}, 10, 1, 60000, 1000.0f / 60000, 59000}, // past the last level
        {5, 9000, 11, 6400, 5, 6, 6400, 1.0f, 0},   // more than the next needs: a full bar, nothing needed
        {12, 0, 11, {}, 10, 1, 60000, 0.0f, 60000}, // a level past the table's rows: the last row's page
        {32767, 0, 11, {}, 10, 1, 60000, 0.0f, 60000},
        {0, 0, 1, {}, 1, 0, 60000, 0.0f, 60000}, // a table of VIP 0 alone has no page to show
        {2, 10, 11, 0, 2, 9, 0, 1.0f, 0},        // a threshold of 0 divides nothing
    };
    for (const Case& c : cases) {
        const VipProgress p = vipProgress(c.level, c.exp, c.rows, c.next);
        EXPECT_EQ(p.firstLevel, c.first) << c.level;
        EXPECT_EQ(p.pages, c.pages) << c.level;
        EXPECT_EQ(p.next, c.shownNext) << c.level;
        EXPECT_FLOAT_EQ(p.fill, c.fill) << c.level;
        EXPECT_EQ(p.stillNeeded, c.stillNeeded) << c.level;
    }
}

TEST(VipPages, TheStripNamesThePageAndItsNeighboursByTheWayItCame)
{
    struct Case {
        int last, page, pages;
        int first; // the offset of the first tab, or 99 for no change
        int current;
    } cases[] = {
        {-1, 0, 1, -2, 2}, // a fresh run with one page: the two levels below
        {-1, 0, 8, 0, 0},  {0, 3, 8, 0, 0},  {0, 6, 8, -1, 1}, {0, 7, 8, -2, 2},
        {2, 0, 8, 0, 0}, // back to the first page, as on reopening after page 2
        {2, 1, 8, -1, 1},  {5, 3, 8, -2, 2}, {0, 0, 8, 0, 0},  {3, 3, 8, 99, 0},
    };
    for (const Case& c : cases) {
        const auto strip = vipStrip(c.last, c.page, c.pages);
        if (c.first == 99) {
            EXPECT_FALSE(strip) << c.last << " " << c.page;
            continue;
        }
        ASSERT_TRUE(strip) << c.last << " " << c.page;
        EXPECT_EQ(strip->offsets[0], c.first) << c.last << " " << c.page;
        EXPECT_EQ(strip->current, c.current) << c.last << " " << c.page;
    }
}

} // namespace
} // namespace zelt
