#pragma once

#include "engine/Color.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/HeroColorToCost.h"

#include <optional>
#include <string>
#include <vector>

namespace zelt {

class Item;
class ItemCommon;
class ObjectHero;
class ObjectSkill;

/// The keys of config rows in use.
enum enum_config : int32_t {
    CONFIG_FRESH_HERO_MONEY = 1,    ///< price of refreshing the recruitable heroes
    CONFIG_SKIP_BATTLE_SECONDS = 6, ///< playback seconds before the skip button shows
    CONFIG_SPEED_UP_LEVEL = 7,      ///< player level from which battles can be sped up
    CONFIG_QUJING_LEVEL = 8,        ///< minimum player level of the escort journey
    CONFIG_SHAKE_INTERVAL = 11,     ///< seconds between two shakes
    CONFIG_ADVANCED_LEVEL_MAX = 15, ///< highest hero rank-up level
};

/// A level mark of equipment: a picture file, or a frame of the loaded sheets.
struct LevelMark {
    std::string picture;
    bool fromSheet = false;
    bool operator==(const LevelMark&) const = default;
};

/// Small rule and presentation answers from the tables. It names pictures and colours; the screens apply them.
class GameHelper {
public:
    GameHelper() = delete;

    /// The exp of a hero level; 0 without a row.
    static int GetHeroExpByLevel(int level);
    /// The colour texts of a grade; a grade without a row answers the first row's.
    static std::string GetHeroColorById(int id);
    static std::string GetHeroFrameColorById(int id);
    static std::string GetHeroFighterColorById(int id);
    static std::string GetHeroEvolveColorById(int id);
    /// The highest colour grade whose bear points are reached.
    static int GetHeroColorByBear(int bearPoints);
    /// -1 without a row.
    static int GetFightMonsterIsBossById(int id);
    static std::optional<HeroAttrTable> getHeroAttrTable(int id);
    static std::optional<HeroColorToCostTable> getHeroColorCostTable(int id);
    /// -1 without a row; each reader has its own default.
    static int getConfigValue(enum_config key);
    /// False, with all three 0, without a row.
    static bool getBuyBearPointCost(int id, unsigned int& price, int& second, int& third);
    /// The success rate that skill books add to a skill's level-up.
    static int getSkillLevelRate(const ObjectSkill* skill, const std::vector<ItemCommon*>& books);
    /// Fills `heroes` with the local roster's master-school heroes.
    static int getMasterSchoolHero(std::vector<ObjectHero*>& heroes);

    /// The mark of an equipment level mark: 2 to 5, a scroll (-3) or a fragment (-2).
    static std::optional<LevelMark> getSpriteLevel(int mark);
    /// The mark of an equipment level 1 to 9 at a grade 1 to 6, or a scroll or fragment.
    static std::optional<LevelMark> getSpriteLevel(int level, int grade);
    static std::optional<LevelMark> getSpriteLevel(const Item* item);
    static void getItemFrameColor(int colour, std::string& out);
    /// The label colour of a grade.
    static Color3B getFontColor(int colour);
};

} // namespace zelt
