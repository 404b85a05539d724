#pragma once

#include "model/EquipMaker.h"
#include "tables/rows/Skill.h"

#include <optional>
#include <vector>

namespace zelt {

class Item;
class ObjectHero;
class ObjectSkill;

/// The costs of raising a hero's quality, from the tables.
class HeroUpgrade {
public:
    static constexpr int RECOMMEND_SLOTS = 20; ///< four rows of five

    HeroUpgrade() = delete;

    /// The item the hero's next quality takes, how many, and how many the bag holds.
    static void getUpgradeItem(const ObjectHero* hero, stMaterialItem& out);
    static int getUpgradeNeedBearPoint(const ObjectHero* hero);
    static void getUpgradeInfo(const ObjectHero* hero, int& exp, int& value);
    /// Twenty slots, four rows of five; a slot without an item is null.
    static void getRecommendItem(const ObjectHero* hero, std::vector<Item*>& out);
    static Item* _FindItemByTableID(int tableId);

    static void Release();
    static void forget(const Item* item);

private:
    static DisplayItems sm_items;
};

/// The next level of a skill, and what a common item adds to the chance of reaching it.
class SkillUpgrade {
public:
    SkillUpgrade() = delete;

    /// The next level's row; none at the top level.
    static std::optional<SkillTable> getUpgradeInfo(const ObjectSkill* skill);
    static int getAddSucessRate(const ObjectSkill* skill, const Item* item);
};

} // namespace zelt
