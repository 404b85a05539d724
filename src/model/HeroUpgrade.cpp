/*
 * Looks up what a hero's next quality or a skill's next level takes, and which equipment is
 * recommended for a hero. Costs are stored on the row of the quality being reached, so the hero
 * lookups go through the row one above the current quality. Items to display come from one static
 * store shared by all callers, which Release and forget act on. Nothing here changes the hero, the
 * skill or the bag.
 */
#include "model/HeroUpgrade.h"

#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/ItemCommon.h"
#include "model/ObjectHero.h"
#include "model/ObjectSkill.h"
#include "model/SelfBagData.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/EquipRecommend.h"
#include "tables/rows/HeroExp.h"
#include "tables/rows/HeroQuality.h"

namespace zelt {

DisplayItems HeroUpgrade::sm_items;

namespace {

/// The row of the quality after `quality`.
std::optional<HeroQualityTable> nextQuality(int quality)
{
    return findRow<HeroQualityTable>(quality + 1);
}

} // namespace

// Without a hero, its table row or a display item, `out` is left untouched, so callers must
// initialise it and can test `item`. The hero's key doubles as the table id of the item that pays
// for the upgrade.
void HeroUpgrade::getUpgradeItem(const ObjectHero* hero, stMaterialItem& out)
{
    if (!hero || !hero->getTableData())
        return;
    const int itemId = hero->getTableData()->heroKey();
    Item* item = sm_items.get(itemId);
    if (!item)
        return;
    out.item = item;
    // Without the quality table `needed` keeps the caller's value; with the table but no next row
    // it becomes 0, which makes `enough` true for any bag.
    if (tableOf<HeroQualityTable>()) {
        const auto row = nextQuality(hero->GetQuality());
        out.needed = row ? row->itemCount() : 0;
    }
    const DataPool* pool = DataPool::GetSingleton();
    const SelfBagData* bag = pool ? pool->getBagData() : nullptr;
    out.owned = bag ? bag->getItemNumByTableId(itemId) : 0;
    out.enough = out.owned >= out.needed;
}

int HeroUpgrade::getUpgradeNeedBearPoint(const ObjectHero* hero)
{
    // A hero of the top quality or above has no next quality to pay for.
    if (!hero || hero->GetQuality() < 0 || hero->GetQuality() >= EM_HERO_QUALITY_TOP)
        return 0;
    const auto row = nextQuality(hero->GetQuality());
    return row ? row->bearPoints() : 0;
}

void HeroUpgrade::getUpgradeInfo(const ObjectHero* hero, int& exp, int& value)
{
    exp = 0;
    value = 0;
    if (!hero || hero->GetQuality() < EM_HERO_QUALITY_LOWEST || hero->GetQuality() > EM_HERO_QUALITY_TOP)
        return;
    const auto row = nextQuality(hero->GetQuality());
    // A loaded table without a next row leaves both results 0. With no table at all, `value` is 0
    // but the experience is still looked up.
    if (tableOf<HeroQualityTable>() && !row)
        return;
    value = row ? row->upgradeValue() : 0;
    // The experience of a quality sits one column after its bear points.
    const auto level = findRow<HeroExpTable>(hero->GetLevel());
    exp = level ? level->maxBearPoint(hero->GetQuality() + 1) : 0;
}

void HeroUpgrade::getRecommendItem(const ObjectHero* hero, std::vector<Item*>& out)
{
    out.assign(RECOMMEND_SLOTS, nullptr);
    if (!hero || hero->GetTableID() == -1)
        return;
    for (int line = 1; line <= EquipRecommendTable::ROWS; ++line) {
        const auto row = findRow<EquipRecommendTable>(EquipRecommendTable::key(hero->GetTableID(), line));
        if (!row)
            continue;
        for (int index = 0; index < EquipRecommendTable::ITEMS; ++index)
            if (const int id = row->item(index); id != -1)
                out[static_cast<size_t>((line - 1) * EquipRecommendTable::ITEMS + index)] = sm_items.get(id);
    }
}

Item* HeroUpgrade::_FindItemByTableID(int tableId)
{
    return sm_items.find(tableId);
}
void HeroUpgrade::Release()
{
    sm_items.release();
}
void HeroUpgrade::forget(const Item* item)
{
    sm_items.forget(item);
}

// Relies on the levels of a skill having consecutive table ids; IsTop must stop the step at the
// last level, or the next id could belong to another skill.
std::optional<SkillTable> SkillUpgrade::getUpgradeInfo(const ObjectSkill* skill)
{
    if (!skill || skill->IsTop())
        return std::nullopt;
    return findRow<SkillTable>(saturatingAdd(skill->GetTableId(), 1));
}

int SkillUpgrade::getAddSucessRate(const ObjectSkill* skill, const Item* item)
{
    if (!skill || !item || item->GetClass() != ITEM_CLASS_COMMON)
        return 0;
    const auto* common = dynamic_cast<const ItemCommon*>(item);
    const auto* row = common ? common->getTableData() : nullptr;
    if (!row)
        return 0;
    // A negative rate counts as 0, so an item never lowers the chance. A rate of 15 gives 15, or
    // 30 for the matching skill.
    const int bonus = std::max(row->skillRate(), 0);
    // A book made for this skill counts twice.
    return row->skillDoubleGroup() == skill->GetTableId() ? 2 * bonus : bonus;
}

} // namespace zelt
