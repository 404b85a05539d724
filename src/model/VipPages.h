#pragma once

#include <optional>

namespace zelt {

/// The VIP privileges' pages and the way to the next level, as the VIP screen shows them.
struct VipProgress {
    /// The VIP.tab position (file order) shown on the first page, and the number of pages from it.
    int firstLevel = 1;
    int pages = 0;
    /// The experience the next level needs; 60000 past the last level.
    int next = 0;
    /// How full the bar is, 0 to 1.
    float fill = 0;
    /// The experience still needed, never below 0.
    int stillNeeded = 0;
};

inline constexpr int VIP_NEXT_AFTER_LAST = 60000;

/// For a player of VIP `level` with `exp` experience, when VIP.tab has `rows` rows and the row of the next level
/// needs `nextThreshold` (none past the last): the pages start at the player's level (at 1 without VIP, at the last
/// row for a level past it); the bar and the text stay within their bounds, whatever the threshold.
VipProgress vipProgress(int level, unsigned exp, int rows, std::optional<int> nextThreshold);

/// Which levels the three tabs of the strip name for page `page` of `pages`, after the strip was last drawn for
/// `last`: each tab's offset from the page's own level. Nothing when the strip stays as it is.
struct VipStrip {
    int offsets[3];
    /// The tab (0 to 2) of the page itself, and the one called "next".
    int current;
    int next;
};
std::optional<VipStrip> vipStrip(int last, int page, int pages);

} // namespace zelt
