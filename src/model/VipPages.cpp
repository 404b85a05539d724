#include "model/VipPages.h"

#include <algorithm>

namespace zelt {

VipProgress vipProgress(int level, unsigned exp, int rows, std::optional<int> nextThreshold)
{
    VipProgress progress;
    // A level past the table's last row shows the last row's page rather than none.
    progress.firstLevel = std::clamp(level, 1, std::max(1, rows - 1));
    progress.pages = std::max(0, rows - progress.firstLevel);
    progress.next = nextThreshold ? *nextThreshold : VIP_NEXT_AFTER_LAST;
    const double have = static_cast<double>(exp);
    progress.fill = progress.next > 0 ? static_cast<float>(std::clamp(have / progress.next, 0.0, 1.0)) : 1.0f;
    progress.stillNeeded = static_cast<int>(std::max(0.0, static_cast<double>(progress.next) - have));
    return progress;
}

std::optional<VipStrip> vipStrip(int last, int page, int pages)
{
    // The four arrangements: the page's tab on the right, in the middle (the next to its right or to its left),
    // and on the left.
    constexpr VipStrip A{{-2, -1, 0}, 2, 1};
    constexpr VipStrip B{{-1, 0, 1}, 1, 2};
    constexpr VipStrip C{{0, 1, 2}, 0, 1};
    constexpr VipStrip D{{-1, 0, 1}, 1, 0};
    if (last < page)
        return page == pages - 1 ? A : page == pages - 2 ? B : C;
    if (last > page)
        return page == 0 ? C : page == 1 ? D : A;
    if (page == 0)
        return C;
    return std::nullopt;
}

} // namespace zelt
