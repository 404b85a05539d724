/*
 * Turns table ids, qualities and reward summaries into what screens show. The quality functions
 * pass on to the shared grade helpers, and rewardListOf resolves each entry through lookUpItem.
 */
#include "ui/ItemLookup.h"

#include "model/GetGoods.h"
#include "model/ItemEquip.h"
#include "ui/Grades.h"

namespace zelt {
namespace {

constexpr Color3B WHITE_NAME{220, 220, 220};

} // namespace

std::optional<ItemLook> lookUpItem(int tableId)
{
    const GameData& data = GameData::shared();
    // Common items are asked first, so an id found in both tables shows the common item.
    if (auto common = data.findCommonItem(tableId))
        return common;
    return data.findEquipment(tableId);
}

Color3B qualityColour(int quality)
{
    return gradeColour(quality, WHITE_NAME);
}

std::string qualityFrame(int quality)
{
    return gradeFrame(quality);
}

RewardList rewardListOf(const GetGoods& goods)
{
    RewardList rewards{.gold = goods.getGold(), .gems = goods.getJewel(), .exp = goods.getEXP()};
    for (int i = 0; i < goods.getItemNum(); ++i) {
        const mResolveItem entry = goods.getResolveItem(i);
        RewardList::Entry shown{.container = entry.container == EM_ITEM_CONTAINER_EQUIP ? RewardList::EQUIPMENT
                                                                                        : RewardList::COMMON,
                                .count = entry.count};
        if (const auto look = lookUpItem(entry.tableId))
            shown.item = *look;
        else
            shown.hasItem = false;
        // The cast gives null for a null item or one that is no ItemEquip, and completionLevel
        // then keeps its default.
        if (const auto* piece = dynamic_cast<const ItemEquip*>(entry.item))
            shown.completionLevel = piece->GetCompletionLvl();
        rewards.items.push_back(std::move(shown));
    }
    return rewards;
}

} // namespace zelt
