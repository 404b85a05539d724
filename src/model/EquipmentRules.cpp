/*
 * Computes equipment costs, sale totals, display lines, wear plans, refine previews, sort orders
 * and pages from plain values, with no access to the data pool or tables. Callers supply the
 * numbers, the format texts and the function that tells each refine level's need. Money is kept in
 * 64 bits and stops at the limits instead of wrapping.
 */
#include "model/EquipmentRules.h"

#include "base/Format.h"
#include "base/Saturate.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace zelt::equipment {

int64_t strengthenCost(int level, int unit)
{
    // One step from `level` costs the triangular number of level + 1 times the unit: from level 2
    // at unit 10 it is 3 * 4 / 2 = 6, so 60. The triangular number fits 64 bits for any int level;
    // only the last product can saturate.
    const int64_t next = int64_t(level) + 1;
    return saturatingMul(next * (next + 1) / 2, int64_t{unit});
}

int64_t strengthenCost(int count, int level, int unit)
{
    if (count <= 0)
        return 0;
    // The levels from `level` cost the triangular numbers T(level + 1) ... T(level + count) times the unit; their
    // sum is the difference of two tetrahedral numbers, n (n + 1) (n + 2) / 6, which 128 bits hold for any level.
    const auto tetrahedral = [](__int128 n) { return n * (n + 1) * (n + 2) / 6; };
    // Three levels from 0 at unit 10 cost (1 + 3 + 6) * 10 = 100, and tetrahedral(3) = 3 * 4 * 5 /
    // 6 = 10 agrees.
    const __int128 levels = tetrahedral(__int128{level} + count) - tetrahedral(level);
    const __int128 cost = levels * unit;
    constexpr __int128 most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(cost > most ? most : cost < least ? least : cost);
}

int64_t investedIn(int level, int unit)
{
    return strengthenCost(level, 0, unit);
}

int64_t saleTotal(std::span<const SalePiece> pieces)
{
    int64_t total = 0;
    // The refund is taken per piece and its fraction dropped before it joins the price. Unsellable
    // pieces add nothing.
    for (const SalePiece& piece : pieces)
        if (piece.sellable)
            total = saturatingAdd(total, saturatingAdd(piece.price, saturatingMul(investedIn(piece.level, piece.unit),
                                                                                  STRENGTHEN_REFUND_PERCENT) /
                                                                        100));
    return total;
}

std::string nameWithLevel(std::string_view name, int level)
{
    std::string shown(name);
    if (level > 0)
        shown += "+" + std::to_string(level);
    return shown;
}

int shownStrengthenLevel(int level)
{
    // A level above the maximum becomes 0 rather than the maximum, so nameWithLevel would then add
    // no suffix.
    return level > MAX_SHOWN_STRENGTHEN ? 0 : level;
}

StatLines baseLines(const std::array<int, STATS>& values, const std::array<std::string, STATS>& formats,
                    std::span<const NamedValue> extras)
{
    StatLines lines;
    int count = 0;
    for (size_t stat = 0; stat < STATS; ++stat)
        if (values[stat] > 0) {
            lines.first += formatText(formats[stat], values[stat]) + "\n";
            ++count;
        }
    for (const NamedValue& extra : extras) {
        if (extra.value <= 0)
            continue;
        // The first block takes four lines, stats included. With three positive stats and two
        // extras, the first extra is the fourth line and the second opens the other block.
        const std::string line = extra.name + ": " + std::to_string(extra.value) + "\n";
        (count < 4 ? lines.first : lines.second) += line;
        ++count;
    }
    return lines;
}

std::string strengthenLines(const std::array<int, STATS>& tableValues, const std::array<int, STATS>& strengthened,
                            const std::array<float, STATS>& perLevel, const std::array<std::string, STATS>& formats)
{
    std::string text;
    for (size_t stat = 0; stat < STATS; ++stat) {
        // The table value decides whether a stat appears, so a piece at strengthen level 0 still
        // lists its stats with a strengthened value of 0.
        if (tableValues[stat] <= 0)
            continue;
        if (!text.empty())
            text += "\n";
        text += formatText(formats[stat], strengthened[stat], static_cast<double>(perLevel[stat]));
    }
    return text;
}

WearPlan wearPlan(std::span<const std::optional<WornPiece>> slots, WornPiece shown)
{
    WearPlan plan;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot])
            continue;
        // A piece at the same point with another guid is neither kept nor blocks `shown`: it is
        // the one being replaced.
        if (slots[slot]->point != shown.point)
            plan.keptSlots.push_back(slot);
        else if (slots[slot]->guid == shown.guid)
            plan.addShown = false;
    }
    return plan;
}

Refine feedPreview(Refine start, int64_t fed, const RefineNeed& need)
{
    if (fed <= 0)
        return start;
    // `rest` is the total still to be fed to finish the level under test. From level 1 with 30
    // experience and needs of 100 and 200, feeding 150 passes the first 70 and leaves 80 in level
    // 2, if that is below the maximum. Feeding exactly 70 gives level 2 with 0.
    int64_t rest = int64_t(need(start.level)) - start.exp;
    if (fed < rest)
        return {start.level, int(start.exp + fed)};
    for (int level = start.level + 1; level < MAX_REFINE_LEVEL; ++level) {
        const int64_t step = need(level);
        rest += step;
        if (fed < rest)
            return {level, int(fed - (rest - step))};
    }
    // Surplus beyond the last step is dropped, and the experience shown is that step's full need.
    return {MAX_REFINE_LEVEL, need(MAX_REFINE_LEVEL - 1)};
}

bool adornFirst(const SortKeys& a, const SortKeys& b)
{
    return std::tuple(a.equipped, a.quality, a.strengthen) > std::tuple(b.equipped, b.quality, b.strengthen);
}

bool strengthenFirst(const SortKeys& a, const SortKeys& b)
{
    // Negating the point turns the descending comparison round for that key alone: among equals,
    // point 1 comes before point 2.
    return std::tuple(a.equipped, a.quality, -a.point) > std::tuple(b.equipped, b.quality, -b.point);
}

bool compoundFirst(const SortKeys& a, const SortKeys& b)
{
    return std::tuple(a.equipped, a.quality, a.refine, a.strengthen) >
           std::tuple(b.equipped, b.quality, b.refine, b.strengthen);
}

bool sellFirst(const SortKeys& a, const SortKeys& b)
{
    // All keys ascend, so the least strengthened pieces lead; being worn plays no part here.
    return std::tuple(a.strengthen, a.quality, a.point) < std::tuple(b.strengthen, b.quality, b.point);
}

bool upgradeFirst(const SortKeys& a, const SortKeys& b)
{
    return std::tuple(a.equipped, a.quality, a.strengthen, a.refine) <
           std::tuple(b.equipped, b.quality, b.strengthen, b.refine);
}

int pageCount(size_t count, int perPage)
{
    if (perPage <= 0 || count == 0)
        return 1;
    // Rounds up: 9 entries at 4 per page give 12 / 4 = 3 pages, and 8 give 11 / 4 = 2.
    return int((count + size_t(perPage) - 1) / size_t(perPage));
}

int clampPage(int page, int pages)
{
    // std::clamp needs an upper bound not below the lower one, so a page count of 0 is raised to 1
    // first.
    return std::clamp(page, 1, std::max(pages, 1));
}

} // namespace zelt::equipment
