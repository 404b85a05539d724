/*
 * Decides and applies the feeding and training of one hero. Feeding works on a copy of the role
 * that replaces the original at the end, while training makes all its checks first and then writes
 * in place, so a refusal leaves the role untouched either way. Training uses two sets of bonuses:
 * a roll starts from the kept set and lands in the trained set, and mode KEEP copies the trained
 * set over the kept one.
 */
#include "devserver/HeroTrainingRules.h"

#include "devserver/HeroGrowthRules.h"
#include "devserver/ResultText.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/HeroAttr.h"

#include <algorithm>
#include <array>
#include <map>

namespace zelt::devserver {
namespace {

constexpr int ITEM_CLASS = 1000000;
constexpr int SUB_TYPE = 10000;

constexpr int FEW_PILLS = 5;
constexpr int MANY_PILLS = 50;
/// Gold a level of the hero, for the two gold modes.
constexpr int32_t GOLD_A_LEVEL = 500;
constexpr int32_t MUCH_GOLD_A_LEVEL = 10000;
constexpr int32_t GEMS = 10;

// Lists hp, mp, attack and defence in the same order as kept(). train() pairs the two arrays by
// index, so their orders must change together.
std::array<int32_t*, 4> trained(HeroAttrData& hero)
{
    return {&hero.m_trainHp, &hero.m_trainMp, &hero.m_trainAttack, &hero.m_trainDefence};
}

std::array<int32_t*, 4> kept(HeroAttrData& hero)
{
    return {&hero.m_hpBeforeTraining, &hero.m_mpBeforeTraining, &hero.m_attackBeforeTraining,
            &hero.m_defenceBeforeTraining};
}

// Rebuilds the bag without emptied stacks and puts it in place only after the loop, so a stack
// that is too small returns false with the role unchanged. A GUID that no stack has returns false
// too.
bool takeFromStack(Role& role, X_GUID guid, int count)
{
    Role::Items keptItems;
    bool found = false;
    for (PlacedItem item : role.m_commonItems) {
        if (item.m_item.m_guid == guid) {
            if (item.m_item.m_count < count)
                return false;
            item.m_item.m_count = uint8_t(item.m_item.m_count - count);
            found = true;
        }
        if (item.m_item.m_count > 0)
            keptItems.add(item);
    }
    role.m_commonItems = std::move(keptItems);
    return found;
}

} // namespace

// At level 30, mode 0 costs 5 pills and 15 000 gold, and mode 1 costs 50 pills and 300 000 gold.
// The gem modes cost the same at every level.
HeroTrainingRules::Cost HeroTrainingRules::trainingCost(int mode, int heroLevel)
{
    switch (mode) {
    case 0: return {FEW_PILLS, GOLD_A_LEVEL * heroLevel, 0};
    case 1: return {MANY_PILLS, MUCH_GOLD_A_LEVEL * heroLevel, 0};
    case 2: return {FEW_PILLS, 0, GEMS};
    case 3: return {MANY_PILLS, 0, GEMS};
    default: return {};
    }
}

HeroTrainingRules::Roll HeroTrainingRules::trainingRoll(int mode)
{
    // More draughts roll higher; gems never lose what was kept.
    switch (mode) {
    case 0: return {-3, 5};
    case 1: return {-2, 10};
    case 2: return {0, 6};
    case 3: return {0, 12};
    default: return {};
    }
}

// The pointer reaches into the hero list of the role passed in, so feed() has to look the hero up
// again in its copy.
PlacedHero* HeroTrainingRules::heroOf(Role& role, X_GUID guid) const
{
    for (size_t i = 0; i < role.m_heroes.size(); ++i)
        if (role.m_heroes[i].m_hero.m_guid == guid)
            return &role.m_heroes[i];
    return nullptr;
}

int HeroTrainingRules::growthOf(const HeroAttrData& hero) const
{
    const auto row = m_tables.find<HeroAttrTable>(hero.m_tableId);
    return row ? row->growthCoefficient() : 0;
}

// Level 30 with a growth of 10 and 40 points kept leaves 29 × 10 − 40 = 250. At level 1, or with a
// growth of 0 for want of a table row, the product is 0 and train() finds no room. A roll not yet
// kept does not count.
int HeroTrainingRules::potential(const HeroAttrData& hero, int growth)
{
    return (hero.m_level - 1) * growth - (hero.m_hpBeforeTraining + hero.m_mpBeforeTraining +
                                          hero.m_attackBeforeTraining + hero.m_defenceBeforeTraining);
}

int HeroTrainingRules::experienceOf(int32_t tableId) const
{
    if (tableId % ITEM_CLASS / SUB_TYPE != EXPERIENCE_ITEMS)
        return 0;
    const auto row = m_tables.find<CommonItemTable>(tableId);
    return row ? row->exp() : 0;
}

int32_t HeroTrainingRules::feed(Role& role, X_GUID heroGuid, std::span<const ItemAmount> items) const
{
    PlacedHero* placed = heroOf(role, heroGuid);
    if (!placed || items.empty())
        return ResultText::NO_HERO;
    HeroAttrData& hero = placed->m_hero;
    const HeroGrowthRules growth(m_tables);
    const int cap = growth.levelCap(hero.m_growRate);
    if (hero.m_level >= cap)
        return ResultText::AT_LEVEL_CAP;
    // The same stack may be named more than once: what counts is the sum against what the stack holds.
    std::map<uint64_t, int> wanted;
    for (const ItemAmount& entry : items) {
        if (entry.m_count <= 0)
            return ResultText::NOT_ENOUGH_MATERIALS;
        // A stack of 6 named twice with 4 units each is wanted for 8 and refused, though each
        // entry alone would fit.
        wanted[entry.m_guid.GetValue()] += entry.m_count;
    }
    long long total = 0;
    // Stacks are checked in the untouched role and taken from this copy, so a refusal halfway
    // through the loop loses nothing.
    Role changed = role;
    for (const auto& [guid, count] : wanted) {
        const auto stack = std::ranges::find_if(
            role.m_commonItems, [guid](const PlacedItem& item) { return item.m_item.m_guid.GetValue() == guid; });
        if (stack == role.m_commonItems.end() || stack->m_item.m_count < count)
            return ResultText::NOT_ENOUGH_MATERIALS;
        const int exp = experienceOf(stack->m_item.m_tableId);
        if (exp <= 0)
            return ResultText::NOT_EXPERIENCE;
        // Summed in the wider type and cut to INT32_MAX below, because walkLevels takes an int.
        total += static_cast<long long>(exp) * count;
        takeFromStack(changed, stack->m_item.m_guid, count);
    }
    PlacedHero* fed = heroOf(changed, heroGuid);
    const int amount = static_cast<int>(std::min<long long>(total, INT32_MAX));
    const auto [level, exp] = growth.walkLevels(fed->m_hero.m_level, fed->m_hero.m_exp, cap, amount);
    fed->m_hero.m_level = level;
    fed->m_hero.m_exp = exp;
    // `placed` and `hero` were found in the old role and must not be used after this.
    role = std::move(changed);
    return 0;
}

int32_t HeroTrainingRules::train(Role& role, X_GUID heroGuid, int mode, const Random& random) const
{
    PlacedHero* placed = heroOf(role, heroGuid);
    if (!placed)
        return ResultText::NO_HERO;
    HeroAttrData& hero = placed->m_hero;
    const auto newer = trained(hero);
    const auto older = kept(hero);
    if (mode == KEEP) {
        // A roll equal to what was kept keeps nothing new: there is nothing to refuse.
        for (size_t i = 0; i < newer.size(); ++i)
            *older[i] = *newer[i];
        return 0;
    }
    if (mode < 0 || mode >= MODES)
        return ResultText::NO_HERO;
    const Cost cost = trainingCost(mode, hero.m_level);
    if (HeroGrowthRules::held(role, TRAINING_PILL) < cost.pills)
        return ResultText::NOT_ENOUGH_PILLS;
    // The gold modes spend no gems, yet the role must hold 10 of them for those modes too.
    if (role.m_stone < std::max(cost.gems, GEMS))
        return ResultText::NOT_ENOUGH_GEMS;
    if (role.m_gold < cost.gold)
        return ResultText::NOT_ENOUGH_GOLD;
    int room = potential(hero, growthOf(hero));
    if (room <= 0)
        return ResultText::TOO_LOW_TO_TRAIN;

    const Roll roll = trainingRoll(mode);
    for (size_t i = 0; i < newer.size(); ++i) {
        // The four attributes share one room in array order: with 8 left, rolls of 5, 6 and 2 add
        // 5, 3 and 0. A loss gives no room back, and a bonus stops at 0, so 2 kept with a roll of
        // −3 becomes 0.
        const int change = std::min(random(roll.low, roll.high), room);
        *newer[i] = std::max(0, *older[i] + change);
        room -= std::max(0, *newer[i] - *older[i]);
    }
    // Taking the draughts cannot fail: the count was checked above.
    int pills = cost.pills;
    // The pills may lie in several stacks: 50 taken from stacks of 30 and 40 drop the first and
    // leave 20 in the second.
    Role::Items left;
    for (PlacedItem item : role.m_commonItems) {
        if (item.m_item.m_tableId == TRAINING_PILL && pills > 0) {
            const int taken = std::min<int>(pills, item.m_item.m_count);
            item.m_item.m_count = uint8_t(item.m_item.m_count - taken);
            pills -= taken;
        }
        if (item.m_item.m_count > 0)
            left.add(item);
    }
    role.m_commonItems = std::move(left);
    role.m_gold -= cost.gold;
    role.spendStone(cost.gems);
    return 0;
}

} // namespace zelt::devserver
