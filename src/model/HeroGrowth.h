#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

/// The rules the hero growth screens preview, as pure functions of the numbers the tables and the heroes give.
/// The game server decides the outcome; these say what the player is shown beforehand.
namespace zelt::growth {

/// The quality filter of hero lists: 0 passes every hero, 2 passes qualities 1 and 2, any other value v passes
/// quality v only.
bool passesQualityFilter(int filter, int quality);

/// A level and the experience within it.
struct LevelExp {
    int level = 0;
    int exp = 0;
    bool operator==(const LevelExp&) const = default;
};

/// The experience that completes a level (0 for a level without a row).
using ExpOfLevel = std::function<int(int level)>;
/// The experience a rank needs to reach the next one; nothing for a rank without a row.
using RankNeed = std::function<std::optional<int>(int rank)>;

/// Where `amount` more experience takes a hero at `from`, never past `cap`. An amount that exactly finishes a
/// level below the cap shows the next level with 0; one that reaches the cap or goes beyond shows the cap with a
/// full bar.
LevelExp levelWalk(LevelExp from, int cap, int amount, const ExpOfLevel& expOfLevel);

/// The rank that `amount` more rank experience gives, walking every rank whose row exists; no cap applies (the
/// inheritance preview).
int rankWalk(LevelExp from, int amount, const RankNeed& need);

/// The rank-up preview: where `total` selected rank experience takes a hero at `from`, never past `cap`. A rank
/// without a row needs 20 when it is the hero's own and ends the walk otherwise. Reaching the cap, exactly or
/// beyond, shows the cap with a full bar.
LevelExp rankUpPreview(LevelExp from, int cap, int total, const RankNeed& need);

/// The rank experience that takes a hero at `from` to `cap`.
int rankExpToCap(LevelExp from, int cap, const RankNeed& need);

/// How many of the selected materials, each giving the rank experience at its place, are consumed: the shortest
/// leading part that reaches `toCap`, or all of them when they do not reach it.
size_t materialsConsumed(std::span<const int> exps, int toCap);

/// The share of a giver's experience that an inheritance passes: 60 % for the general kind (in single precision,
/// truncated), all of it for the perfect one.
int inheritedShare(int experience, bool general);

/// One stack of a bag: its item's table id and its count.
struct Stack {
    int tableId = 0;
    int count = 0;
};

/// The units of every stack whose table id lies in [`first`, `last`], one entry a unit, each the index of its
/// stack, in bag order.
std::vector<size_t> unitsOf(std::span<const Stack> stacks, int first, int last);
/// What the bag holds of a table id, over all its stacks.
int heldCount(std::span<const Stack> stacks, int tableId);
/// The count of the first stack of a table id (0 without one): what the inheritance screen counts its pills by.
int firstStackCount(std::span<const Stack> stacks, int tableId);

/// A bar's filled share, in percent: a need of 0 or less is a full bar.
float barPercent(int exp, int need);

} // namespace zelt::growth
