/*
 * Answers small rule questions from the table rows and turns equipment levels and grades into
 * picture names and colours. Nothing is kept between calls: a lookup that finds no row gives a
 * fallback value or an empty result. The hero colour texts share one lookup with the first row as
 * fallback, and the getSpriteLevel overloads share one check for scrolls and fragments.
 */
#include "model/GameHelper.h"

#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/ObjectSkill.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/BuyBearPointHuoDong.h"
#include "tables/rows/Config.h"
#include "tables/rows/FightMonster.h"
#include "tables/rows/HeroColor.h"
#include "tables/rows/HeroExp.h"
#include "tables/rows/Skill.h"

#include <array>

namespace zelt {

namespace {

constexpr int SCROLL_MARK = -3;
constexpr int FRAGMENT_MARK = -2;
constexpr int LOWEST_PLAIN_MARK = 2;
constexpr int HIGHEST_PLAIN_MARK = 5;
constexpr int HIGHEST_EQUIP_LEVEL = 9;
constexpr int DEFAULT_LEVEL_UP_DIVISOR = 100;
/// Skill ids of one family share their hundreds.
constexpr int SKILL_FAMILY = 100;

// Both numeric getSpriteLevel overloads ask this, so the two negative marks give the same picture
// file with or without a grade.
std::optional<LevelMark> scrollOrFragment(int mark)
{
    if (mark == SCROLL_MARK)
        return LevelMark{"zb_juanzhou.png", false};
    if (mark == FRAGMENT_MARK)
        return LevelMark{"zb_suipian.png", false};
    return std::nullopt;
}

/// The row of a colour grade, else the first row.
std::optional<HeroColorTable> colorRow(int id)
{
    if (auto row = findRow<HeroColorTable>(id))
        return row;
    return rowAt<HeroColorTable>(0);
}

// `read` picks the column. The text is copied into a string while the row is still in scope, and
// it is empty without a row only when the table has no first row either.
template <class Read>
std::string colorText(int id, Read read)
{
    const auto row = colorRow(id);
    return row ? std::string(read(*row)) : std::string();
}

} // namespace

int GameHelper::GetHeroExpByLevel(int level)
{
    const auto row = findRow<HeroExpTable>(level);
    return row ? row->exp() : 0;
}

std::string GameHelper::GetHeroColorById(int id)
{
    return colorText(id, [](const HeroColorTable& row) { return row.color(); });
}

std::string GameHelper::GetHeroFrameColorById(int id)
{
    return colorText(id, [](const HeroColorTable& row) { return row.frameColor(); });
}

std::string GameHelper::GetHeroFighterColorById(int id)
{
    return colorText(id, [](const HeroColorTable& row) { return row.fighterColor(); });
}

std::string GameHelper::GetHeroEvolveColorById(int id)
{
    return colorText(id, [](const HeroColorTable& row) { return row.evolveColor(); });
}

int GameHelper::GetHeroColorByBear(int bearPoints)
{
    const RowRange<HeroColorTable> rows = rowsOf<HeroColorTable>();
    if (rows.empty())
        return EM_HERO_COLOR_WHITE;
    // Walking from the last line up makes the first match the highest grade, which relies on bear
    // points rising with the line. With thresholds 0, 10 and 30, for example, 15 points fail at 30
    // and stop at 10.
    for (int line = rows.size() - 1; line >= 0; --line) {
        const auto row = rowAt<HeroColorTable>(line);
        if (row && row->bearPoints() <= bearPoints)
            return row->id();
    }
    // Points below the lowest threshold, such as a negative number, end at the first row; the
    // check for an empty table above has to come before this dereference.
    return rowAt<HeroColorTable>(0)->id();
}

int GameHelper::GetFightMonsterIsBossById(int id)
{
    const auto row = findRow<FightMonsterTable>(id);
    return row ? row->boss() : -1;
}

std::optional<HeroAttrTable> GameHelper::getHeroAttrTable(int id)
{
    return findRow<HeroAttrTable>(id);
}

std::optional<HeroColorToCostTable> GameHelper::getHeroColorCostTable(int id)
{
    return findRow<HeroColorToCostTable>(id);
}

int GameHelper::getConfigValue(enum_config key)
{
    const auto row = findRow<ConfigTable>(key);
    return row ? row->value() : -1;
}

bool GameHelper::getBuyBearPointCost(int id, unsigned int& price, int& second, int& third)
{
    const auto row = findRow<BuyBearPointHuoDongTable>(id);
    if (!row) {
        price = 0;
        second = 0;
        third = 0;
        return false;
    }
    // A negative price would wrap to a huge unsigned number, so it becomes 0; the other two values
    // are passed on unchanged.
    price = row->price() < 0 ? 0u : static_cast<unsigned>(row->price());
    second = row->second();
    third = row->third();
    return true;
}

int GameHelper::getSkillLevelRate(const ObjectSkill* skill, const std::vector<ItemCommon*>& books)
{
    if (!skill || books.empty())
        return 0;
    // The divisor is read from the row of the following skill id, not from the skill's own. The
    // saturating add keeps the largest id from overflowing.
    const auto next = findRow<SkillTable>(saturatingAdd(skill->GetTableId(), 1));
    const int divisor = next ? next->levelUpDivisor() : DEFAULT_LEVEL_UP_DIVISOR;
    int sum = 0;
    for (const ItemCommon* book : books) {
        if (!book)
            continue;
        // Integer division drops the last two digits: skill 1234 belongs to family 12, so a book
        // whose double group is 12 counts twice.
        const bool doubled = book->getSkillDoubleGroup() == skill->GetTableId() / SKILL_FAMILY;
        sum = saturatingAdd(sum, doubled ? saturatingMul(2, book->getSkillRate()) : book->getSkillRate());
    }
    // A sum of 30 with divisor 200 gives 30 x 0.5 = 15, and the default divisor 100 leaves the sum
    // as it is. The factor is worked out in float because 100 / 200 in integers would be 0.
    return clampedCast<int>(static_cast<float>(sum) * (100.0f / static_cast<float>(divisor)));
}

int GameHelper::getMasterSchoolHero(std::vector<ObjectHero*>& heroes)
{
    // Clearing comes before the lookups, so the caller gets an empty list rather than old entries
    // when there is no player. The result is 1 on every path; only the list tells whether a hero
    // was found.
    heroes.clear();
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    if (!self)
        return 1;
    for (unsigned pos = 0; pos < self->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos)
        if (ObjectHero* hero = self->getHero(pos, EM_HERO_CONTAINER_ROSTER); hero && hero->IsSkillMasterSchool())
            heroes.push_back(hero);
    return 1;
}

std::optional<LevelMark> GameHelper::getSpriteLevel(int mark)
{
    // Mark 3 gives "zb_level3.png" as a picture file, while 0, 1 and 6 give no mark.
    if (mark >= LOWEST_PLAIN_MARK && mark <= HIGHEST_PLAIN_MARK)
        return LevelMark{"zb_level" + std::to_string(mark) + ".png", false};
    return scrollOrFragment(mark);
}

std::optional<LevelMark> GameHelper::getSpriteLevel(int level, int grade)
{
    // Scrolls and fragments are checked first because the range check below would reject their
    // negative levels. They need no valid grade.
    if (auto mark = scrollOrFragment(level))
        return mark;
    if (level < 1 || level > HIGHEST_EQUIP_LEVEL || grade < EM_HERO_COLOR_WHITE || grade > EM_HERO_COLOR_RED)
        return std::nullopt;
    // The grade decides only whether there is a mark and is not part of the name: level 7 gives
    // "QV_EquipJie_7.png" at each valid grade.
    return LevelMark{"QV_EquipJie_" + std::to_string(level) + ".png", true};
}

std::optional<LevelMark> GameHelper::getSpriteLevel(const Item* item)
{
    if (!item)
        return std::nullopt;
    const auto* equip = dynamic_cast<const ItemEquip*>(item);
    // An item that is not an ItemEquip passes grade 0, which lies below the accepted grades, so it
    // can only get a scroll or fragment mark.
    return getSpriteLevel(item->GetLevel(), equip ? equip->GetstrengPinNum() : 0);
}

void GameHelper::getItemFrameColor(int colour, std::string& out)
{
    // Indexed directly by grade; entry 0 repeats white so that the grades need no offset.
    static constexpr std::array<const char*, 7> FRAMES{
        "QV_equip_white_bg.png",  "QV_equip_white_bg.png",  "QV_equip_green_bg.png", "QV_equip_blue_bg.png",
        "QV_equip_purple_bg.png", "QV_equip_orange_bg.png", "QV_equip_red_bg.png"};
    out = colour >= EM_HERO_COLOR_GREEN && colour <= EM_HERO_COLOR_RED ? FRAMES[static_cast<size_t>(colour)]
                                                                       : FRAMES[EM_HERO_COLOR_WHITE];
}

Color3B GameHelper::getFontColor(int colour)
{
    static constexpr std::array<Color3B, 7> COLOURS{
        Color3B{220, 220, 220}, Color3B{220, 220, 220}, Color3B{50, 220, 50}, Color3B{0, 140, 190},
        Color3B{225, 0, 225},   Color3B{255, 165, 0},   Color3B{225, 0, 0}};
    // The range is tested before the cast, so a negative or too large grade takes the white entry
    // instead of reading outside the array.
    return colour >= EM_HERO_COLOR_GREEN && colour <= EM_HERO_COLOR_RED ? COLOURS[static_cast<size_t>(colour)]
                                                                        : COLOURS[EM_HERO_COLOR_WHITE];
}

} // namespace zelt
