#pragma once

#include "model/DataPool.h"
#include "model/GetGoods.h"

#include <memory>
#include <vector>

namespace zelt {

/// A reward summary being built for the reward pop-ups, with its tip list.
class RewardSummary {
public:
    RewardSummary();

    GetGoods& goods() { return *m_goods; }
    /// The display item of `tableId`, common first, then equipment; false, with nothing added, when it has neither.
    bool addItem(int tableId, int count);
    /// Only a common item is looked for.
    bool addCommonItem(int tableId, int count);
    /// Adds the count to the entry of the same id, else appends one.
    void mergeTip(int tableId, int count);
    void appendTip(int tableId, int count) { m_tips.push_back({tableId, count}); }
    /// Hands the summary, and the tip list when `withTips`, to the data pool.
    void publish(bool withTips);

private:
    std::unique_ptr<GetGoods> m_goods;
    std::vector<tipItem> m_tips;
};

} // namespace zelt
