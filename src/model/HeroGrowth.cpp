/*
 * Turns selected experience or materials into the level, rank or bar a growth screen shows,
 * without keeping any state between calls. The walks take the hero's position as a LevelExp and
 * ask a caller's callback what each level or rank needs, so no table is read here. They subtract
 * the experience already held from the first need, then add up whole levels until the amount is
 * spent or the cap is met. The bag helpers read a span of stacks, and the units they return are
 * indices into that same span, valid only while it is unchanged.
 */
#include "model/HeroGrowth.h"

#include "base/Saturate.h"

#include <algorithm>

namespace zelt::growth {
namespace {

/// The grades the value 2 lets through.
constexpr int LOW_GRADES = 2;
/// What the hero's own rank needs without a row.
constexpr int DEFAULT_RANK_NEED = 20;
constexpr float GENERAL_SHARE = 0.6f;

} // namespace

bool passesQualityFilter(int filter, int quality)
{
    if (filter == 0)
        return true;
    if (filter == LOW_GRADES)
        return quality <= LOW_GRADES;
    return quality == filter;
}

// With 100 experience a level, a cap of 10 and a start of level 5 with 30, an amount of 200 first
// uses the 70 missing from level 5. Level 6 brings the sum to 170 and level 7 to 270, so the
// result is level 7 with 200 - 170 = 30.
LevelExp levelWalk(LevelExp from, int cap, int amount, const ExpOfLevel& expOfLevel)
{
    if (amount <= 0)
        return from;
    from.exp = std::max(from.exp, 0);
    const int need = saturatingSub(expOfLevel(from.level), from.exp);
    if (amount <= need)
        return {from.level, saturatingAdd(from.exp, amount)};
    // Wide enough for the experience of every level the walk passes.
    int64_t acc = need;
    for (int n = saturatingAdd(from.level, 1); n < cap; ++n) {
        const int64_t before = acc;
        acc += expOfLevel(n);
        if (acc > amount)
            return {n, clampedCast<int>(amount - before)};
    }
    // A hero already above the cap keeps its level; the preview never shows a drop.
    const int top = std::max(cap, from.level);
    return {top, expOfLevel(top)};
}

// From rank 3 with 5 held, 40 more and rows of 20 each, 45 pays for ranks 3 and 4 and gives rank
// 5. The 5 left over is dropped, as only the rank is returned.
int rankWalk(LevelExp from, int amount, const RankNeed& need)
{
    int rank = from.level;
    long long have = static_cast<long long>(from.exp) + amount;
    for (auto row = need(rank); row && *row <= have; row = need(rank)) {
        // A rank that needs nothing would never end the walk on its own.
        if (*row <= 0)
            break;
        have -= *row;
        ++rank;
    }
    return rank;
}

// With needs of 20 for rank 2 and 30 for rank 3, a start of rank 2 with 5 and a total of 40 spends
// 15 on rank 2 and shows rank 3 with 25.
LevelExp rankUpPreview(LevelExp from, int cap, int total, const RankNeed& need)
{
    if (total <= 0)
        return from;
    int needed = saturatingSub(need(from.level).value_or(DEFAULT_RANK_NEED), from.exp);
    if (total < needed)
        return {from.level, saturatingAdd(from.exp, total)};
    for (int k = saturatingAdd(from.level, 1); k < cap; ++k) {
        const auto row = need(k);
        if (!row)
            return {k, 0};
        const int before = needed;
        needed = saturatingAdd(needed, *row);
        if (total < needed)
            return {k, saturatingSub(total, before)};
    }
    const int top = std::max(cap, from.level);
    return {top, need(top).value_or(0)};
}

// Sums the same needs as rankUpPreview, including the default of 20, so both must change together.
// A missing row above the hero's own rank ends the sum early.
int rankExpToCap(LevelExp from, int cap, const RankNeed& need)
{
    int needed = saturatingSub(need(from.level).value_or(DEFAULT_RANK_NEED), from.exp);
    for (int k = saturatingAdd(from.level, 1); k < cap; ++k) {
        const auto row = need(k);
        if (!row)
            break;
        needed = saturatingAdd(needed, *row);
    }
    return std::max(needed, 0);
}

// Materials of 10, 10 and 10 against a need of 15 give 2: the sum reaches 20 at the second one.
size_t materialsConsumed(std::span<const int> exps, int toCap)
{
    int total = 0;
    for (size_t i = 0; i < exps.size(); ++i) {
        total = saturatingAdd(total, exps[i]);
        if (total >= toCap)
            return i + 1;
    }
    return exps.size();
}

int inheritedShare(int experience, bool general)
{
    if (!general)
        return experience;
    return clampedCast<int>(static_cast<float>(experience) * GENERAL_SHARE);
}

// Counts of 2, 0 and 3, all in range, give the indices 0, 0, 2, 2, 2. A negative count is raised
// to 0 first, because as a size_t it would become enormous.
std::vector<size_t> unitsOf(std::span<const Stack> stacks, int first, int last)
{
    std::vector<size_t> units;
    for (size_t i = 0; i < stacks.size(); ++i)
        if (stacks[i].tableId >= first && stacks[i].tableId <= last)
            units.insert(units.end(), static_cast<size_t>(std::max(stacks[i].count, 0)), i);
    return units;
}

int heldCount(std::span<const Stack> stacks, int tableId)
{
    int held = 0;
    for (const Stack& stack : stacks)
        if (stack.tableId == tableId)
            held = saturatingAdd(held, stack.count);
    return held;
}

// Two stacks of one item with 3 and 4 units give 3 here, while heldCount gives 7.
int firstStackCount(std::span<const Stack> stacks, int tableId)
{
    const auto first = std::ranges::find(stacks, tableId, &Stack::tableId);
    return first == stacks.end() ? 0 : first->count;
}

float barPercent(int exp, int need)
{
    if (need <= 0)
        return 100;
    return std::clamp(static_cast<float>(exp) * 100 / static_cast<float>(need), 0.0f, 100.0f);
}

} // namespace zelt::growth
