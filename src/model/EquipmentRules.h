#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The sums and texts the equipment screens show, as pure functions of plain values, so that each is written once
/// and the client's previews and the development server's charges agree.
namespace zelt::equipment {

/// Attack, defence, HP and MP: the order every list of base values follows.
inline constexpr size_t STATS = 4;
/// A strengthen level above this reads as 0.
inline constexpr int MAX_SHOWN_STRENGTHEN = 100;
/// The highest refine level a piece reaches by feeding.
inline constexpr int MAX_REFINE_LEVEL = 9;
/// A sale gives back this percent of the money put into strengthening.
inline constexpr int64_t STRENGTHEN_REFUND_PERCENT = 60;

/// The money one strengthen from `level` costs: (level + 1) x (level + 2) / 2 x `unit`.
int64_t strengthenCost(int level, int unit);
/// The money `count` strengthens from `level` cost together.
int64_t strengthenCost(int count, int level, int unit);
/// The money put into a piece strengthened from 0 to `level`.
int64_t investedIn(int level, int unit);

/// What a sale needs to know of one piece.
struct SalePiece {
    int64_t price = 0;
    int level = 0;
    int unit = 0;
    /// Whether the item rules let it be sold: the request leaves the others out, and so does the total.
    bool sellable = true;
};
/// The money a sale brings: each sellable piece gives its price and 60 % of what was put into strengthening it.
int64_t saleTotal(std::span<const SalePiece> pieces);

/// The name, followed by "+level" for a refine level above 0.
std::string nameWithLevel(std::string_view name, int level);
/// The strengthen level as shown: 0 for a level above 100.
int shownStrengthenLevel(int level);

/// An additional attribute: its display name and value.
struct NamedValue {
    std::string name;
    int value = 0;
};
/// Two texts of attribute lines: the first four lines, and those beyond.
struct StatLines {
    std::string first;
    std::string second;
};
/// The base lines: each base value above 0 in its format ("Attack %d"), then each additional attribute above 0 as
/// "name: value"; a line ends with "\n", and lines beyond the fourth go to the second text.
StatLines baseLines(const std::array<int, STATS>& values, const std::array<std::string, STATS>& formats,
                    std::span<const NamedValue> extras);
/// The strengthen lines, joined by "\n": for each stat whose table value is above 0, its format ("Attack %d
/// (+%.1f)") with the strengthened value and the increase per level.
std::string strengthenLines(const std::array<int, STATS>& tableValues, const std::array<int, STATS>& strengthened,
                            const std::array<float, STATS>& perLevel, const std::array<std::string, STATS>& formats);

/// A piece worn in one of a hero's six slots.
struct WornPiece {
    int point = -1;
    uint64_t guid = 0;
};
/// What a wear request names: the hero's slots to keep (by index), and whether the shown piece joins them. A piece
/// not worn replaces whatever sat on its point; the worn piece itself is left out, which takes it off.
struct WearPlan {
    std::vector<size_t> keptSlots;
    bool addShown = true;
};
WearPlan wearPlan(std::span<const std::optional<WornPiece>> slots, WornPiece shown);

/// A refine level and the experience within it.
struct Refine {
    int level = 0;
    int exp = 0;
    bool operator==(const Refine&) const = default;
};
/// The experience that completes refine level `level` (0 without a row).
using RefineNeed = std::function<int(int level)>;
/// Where feeding `fed` experience takes a piece at `start`; at most level 9 with need(8).
Refine feedPreview(Refine start, int64_t fed, const RefineNeed& need);

/// What the lists sort and filter by.
struct SortKeys {
    bool equipped = false;
    int quality = 0;
    int strengthen = 0;
    int refine = 0;
    int point = -1;
};
/// The picker: worn first, then higher quality, then higher strengthen level.
bool adornFirst(const SortKeys& a, const SortKeys& b);
/// The list's strengthen mode: worn first, then higher quality, then lower equip point.
bool strengthenFirst(const SortKeys& a, const SortKeys& b);
/// The compound mode: worn first, then higher quality, refine level and strengthen level.
bool compoundFirst(const SortKeys& a, const SortKeys& b);
/// The sell mode: lower strengthen level, then lower quality, then lower equip point.
bool sellFirst(const SortKeys& a, const SortKeys& b);
/// Feeding candidates: unworn first, then the weakest: quality, strengthen and refine level ascending.
bool upgradeFirst(const SortKeys& a, const SortKeys& b);

/// The pages `count` entries fill at `perPage` a page, rounded up; at least 1.
int pageCount(size_t count, int perPage);
/// `page` within 1 .. `pages`.
int clampPage(int page, int pages);

} // namespace zelt::equipment
