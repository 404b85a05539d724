/*
 * Checks the equipment rules as plain functions on numbers, strings and small structs, with no
 * tables, bag or DataPool behind them. Strengthening costs come first because the sale total
 * builds on them. After that come the display texts and page numbers, the plan for wearing or
 * taking off a piece, the preview of refining, and the sort orders. Most tests walk a table of
 * cases and print the failing one, so a new case is usually one more row.
 */
#include "model/EquipmentRules.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <map>

namespace zelt::equipment {
namespace {

TEST(EquipmentRules, StrengthenCosts)
{
    // Reaching level n costs unit * n * (n + 1) / 2. With unit 10, levels 1, 2 and 3 cost 10, 30
    // and 60, so three levels from 0 make 100, and the single step from level 4 to 5 costs 150.
    // The last row is the sum over 100 levels: 100 * 101 * 102 / 6 = 171700 units.
    const struct {
        int count, level, unit;
        int64_t cost;
    } cases[] = {
        {1, 0, 10, 10},  {1, 4, 10, 150}, {2, 0, 10, 40},
        {3, 0, 10, 100}, {0, 5, 10, 0},   {100, 0, 300, int64_t(171700) * 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strengthenCost(c.count, c.level, c.unit), c.cost) << c.count << " from " << c.level;
    // Levels and units the server or a table made up are held to the range rather than overflowing.
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(strengthenCost(3, MAX, 2), MOST);
    EXPECT_EQ(strengthenCost(MAX, 0, 1), MOST); // counted without a walk through the levels
    EXPECT_EQ(strengthenCost(1, MAX - 1, MAX), MOST);
    // A negative unit is held at the lower end of the range instead of wrapping round to a
    // positive cost.
    EXPECT_EQ(strengthenCost(1, MAX - 1, -MAX), std::numeric_limits<int64_t>::min());
    // The total is held as well: the first piece's price already fills the range, and what the
    // others add must not wrap it.
    EXPECT_EQ(saleTotal(std::vector<SalePiece>(3, {.price = MOST, .level = MAX - 1, .unit = MAX})), MOST);
    // With two arguments the result is the cost of the one step up from the given level, here 4 to
    // 5.
    EXPECT_EQ(strengthenCost(4, 10), 150);
    // What has been put into a piece is the sum of its steps from level 0: 10 + 30 + 60 = 100 at
    // level 3.
    EXPECT_EQ(investedIn(3, 10), 100);
    EXPECT_EQ(investedIn(0, 10), 0);
}

TEST(EquipmentRules, SaleTotalsCountOnlyWhatIsSoldAndDoNotOverflow)
{
    // A piece brings its price plus 60 percent of what was put into it, cut to a whole number for
    // each piece. Level 1 at unit 7 has 7 in it, 60 percent is 4.2, and so 50 + 4 = 54. Fields
    // left out of a row keep their defaults, with which a piece can be sold.
    const struct {
        const char* what;
        std::vector<SalePiece> pieces;
        int64_t total;
    } cases[] = {
        {"nothing", {}, 0},
        {"unstrengthened: its price", {{.price = 100}}, 100},
        {"level 3 unit 10: 100 + 60", {{.price = 100, .level = 3, .unit = 10}}, 160},
        {"level 1 unit 7: truncated", {{.price = 50, .level = 1, .unit = 7}}, 54},
        {"a piece the rules keep is left out",
         {{.price = 100}, {.price = 900, .level = 5, .unit = 10, .sellable = false}},
         100},
        // Level 100 at unit 209 puts 35 885 300 into a piece: times 60 that is past 32 bits already.
        {"level 100, unit 209", {{.price = 0, .level = 100, .unit = 209}}, int64_t(35885300) * 60 / 100},
        {"a hundred pieces at level 100, unit 300", std::vector<SalePiece>(100, {.level = 100, .unit = 300}),
         100 * (int64_t(51510000) * 60 / 100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saleTotal(c.pieces), c.total) << c.what;
}

TEST(EquipmentRules, NamesLevelsAndPages)
{
    // Level 0 and negative levels add no suffix to the name.
    EXPECT_EQ(nameWithLevel("Iron Sword", 0), "Iron Sword");
    EXPECT_EQ(nameWithLevel("Iron Sword", 3), "Iron Sword+3");
    EXPECT_EQ(nameWithLevel("Iron Sword", -1), "Iron Sword");
    EXPECT_EQ(shownStrengthenLevel(100), 100);
    // 100 is the highest level shown; one above it reads as 0 and is not cut down to 100.
    EXPECT_EQ(shownStrengthenLevel(101), 0);

    // Pages are rounded up, so 21 entries at 20 a page need 2, and an empty list still has one
    // page.
    const struct {
        size_t count;
        int perPage, pages;
    } pages[] = {{0, 20, 1}, {1, 20, 1}, {20, 20, 1}, {21, 20, 2}, {41, 20, 3}, {11, 12, 1}, {12, 12, 1}, {13, 12, 2}};
    for (const auto& c : pages)
        EXPECT_EQ(pageCount(c.count, c.perPage), c.pages) << c.count << " by " << c.perPage;
    EXPECT_EQ(clampPage(3, 1), 1);
    EXPECT_EQ(clampPage(0, 4), 1);
    EXPECT_EQ(clampPage(2, 4), 2);
    // A page count of 0 is treated as one page, so the result never falls below 1.
    EXPECT_EQ(clampPage(5, 0), 1);
}

TEST(EquipmentRules, BaseLinesPutTheFifthLineAndLaterIntoTheSecondText)
{
    const std::array<std::string, STATS> formats{"Attack %d", "Defence %d", "HP %d", "MP %d"};
    // "Crit" is 0 and must leave no line behind, nor take up one of the four places in the first
    // text.
    const std::vector<NamedValue> extras{{"Speed", 5}, {"Crit", 0}, {"Dodge", 7}};
    // Stats and extras share one line count, and zeros are skipped before counting. In the third
    // row three stats and "Speed" fill the first text, so "Dodge" moves to the second.
    const struct {
        std::array<int, STATS> values;
        std::string first, second;
    } cases[] = {
        {{12, 0, 0, 0}, "Attack 12\nSpeed: 5\nDodge: 7\n", ""},
        {{1, 2, 3, 4}, "Attack 1\nDefence 2\nHP 3\nMP 4\n", "Speed: 5\nDodge: 7\n"},
        {{1, 2, 3, 0}, "Attack 1\nDefence 2\nHP 3\nSpeed: 5\n", "Dodge: 7\n"},
        {{0, 0, 0, 0}, "Speed: 5\nDodge: 7\n", ""},
    };
    for (const auto& c : cases) {
        const StatLines lines = baseLines(c.values, formats, extras);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
    }
}

TEST(EquipmentRules, StrengthenLinesOnlyForStatsTheTableGives)
{
    const std::array<std::string, STATS> formats{"Attack %d (+%.1f)", "Defence %d (+%.1f)", "HP %d (+%.1f)",
                                                 "MP %d (+%.1f)"};
    // The first array decides which stats get a line, but its values 12 and 80 are not printed:
    // the text shows the second and third arrays. Lines are joined by a newline with none at the
    // end, unlike those of baseLines.
    EXPECT_EQ(strengthenLines({12, 0, 80, 0}, {3, 0, 20, 0}, {0.5f, 0, 2.0f, 0}, formats),
              "Attack 3 (+0.5)\nHP 20 (+2.0)");
    EXPECT_EQ(strengthenLines({0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, formats), "");
}

TEST(EquipmentRules, TheWearListNamesTheWholeSetToWear)
{
    // The two swords share their first number and differ in the second, which makes one a
    // replacement for the other. A piece that matches a worn one in both numbers is taken off
    // instead.
    const WornPiece sword{1, 11}, helm{2, 12}, ring{5, 15}, otherSword{1, 21};
    // The kept values are slot indexes, not positions among the worn pieces. In the first row the
    // sword is in slot 0 and the ring in slot 4, with empty slots skipped.
    const struct {
        const char* what;
        std::vector<std::optional<WornPiece>> slots;
        WornPiece shown;
        std::vector<size_t> kept;
        bool addShown;
    } cases[] = {
        {"take off the worn helm: the two others stay",
         {sword, std::nullopt, helm, std::nullopt, ring},
         helm,
         {0, 4},
         false},
        {"the only worn piece taken off: an empty list", {std::nullopt, sword}, sword, {}, false},
        {"a new sword replaces the worn one", {sword, helm}, otherSword, {1}, true},
        {"nothing worn: the piece alone", {}, helm, {}, true},
    };
    for (const auto& c : cases) {
        const WearPlan plan = wearPlan(c.slots, c.shown);
        EXPECT_EQ(plan.keptSlots, c.kept) << c.what;
        EXPECT_EQ(plan.addShown, c.addShown) << c.what;
    }
}

TEST(EquipmentRules, FeedingPreviewsTheLevelItReaches)
{
    // The experience needed to leave each level from 0 to 8. Level 9 has no entry, so the lambda
    // below answers 0 for it, and that marks the top.
    const std::map<int, int> needs{{0, 10}, {1, 20}, {2, 40}, {3, 80}, {4, 80}, {5, 80}, {6, 80}, {7, 80}, {8, 100}};
    const RefineNeed need = [&](int level) {
        const auto found = needs.find(level);
        return found == needs.end() ? 0 : found->second;
    };
    // Adds up to 570, exactly what takes a new piece to level 9.
    const int toNine = 10 + 20 + 40 + 80 * 5 + 100;
    // Feeding 35 from nothing spends 10 and then 20 and leaves 5 at level 2. At level 9 the
    // experience shows as 100, the need of the last step, and whatever was fed beyond that is
    // dropped, so five times the amount gives the same preview.
    const struct {
        Refine start;
        int64_t fed;
        Refine preview;
    } cases[] = {
        {{0, 0}, 0, {0, 0}},  {{0, 0}, 9, {0, 9}},   {{0, 0}, 10, {1, 0}},       {{0, 0}, 35, {2, 5}},
        {{1, 15}, 5, {2, 0}}, {{1, 15}, 4, {1, 19}}, {{0, 0}, toNine, {9, 100}}, {{0, 0}, toNine * 5, {9, 100}},
        {{3, 5}, 0, {3, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feedPreview(c.start, c.fed, need), c.preview)
            << c.start.level << "/" << c.start.exp << " + " << c.fed;
}

TEST(EquipmentRules, SortOrders)
{
    const SortKeys wornWhite{.equipped = true, .quality = 1, .strengthen = 0, .refine = 0, .point = 3};
    const SortKeys purple7{.quality = 4, .strengthen = 7, .refine = 1, .point = 2};
    const SortKeys purple3{.quality = 4, .strengthen = 3, .refine = 2, .point = 1};
    const SortKeys red{.quality = 6, .strengthen = 0, .refine = 0, .point = 5};
    const std::vector all{purple3, red, wornWhite, purple7};
    // Sorts a copy and names each key by quality * 10 + strengthen: 10 is the worn white piece, 60
    // the red one, 47 and 43 the purple ones. The sort is stable, so keys that a rule treats as
    // equal stay in the order of the list above.
    const auto order = [&](bool (*first)(const SortKeys&, const SortKeys&)) {
        std::vector<SortKeys> sorted = all;
        std::stable_sort(sorted.begin(), sorted.end(), first);
        std::vector<int> strengths;
        for (const SortKeys& k : sorted)
            strengths.push_back(k.quality * 10 + k.strengthen);
        return strengths;
    };
    // The worn piece leads despite the lowest quality. Then quality falls, and within the same
    // quality the higher strengthening comes first.
    EXPECT_EQ(order(adornFirst), (std::vector{10, 60, 47, 43}));
    EXPECT_EQ(order(strengthenFirst), (std::vector{10, 60, 43, 47})); // equal grade: lower equip point first
    EXPECT_EQ(order(compoundFirst), (std::vector{10, 60, 43, 47}));   // equal grade: higher refine first
    EXPECT_EQ(order(sellFirst), (std::vector{10, 60, 43, 47}));
    // The reverse of the others: quality rises and the worn piece goes last, although its quality
    // is the lowest.
    EXPECT_EQ(order(upgradeFirst), (std::vector{43, 47, 60, 10}));
    // The standard sorts require that an element never comes before itself. A comparison that used
    // <= would break this and make the sort undefined.
    for (const auto first : {adornFirst, strengthenFirst, compoundFirst, sellFirst, upgradeFirst})
        EXPECT_FALSE(first(red, red));
}

} // namespace
} // namespace zelt::equipment
