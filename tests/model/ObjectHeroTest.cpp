/*
 * Checks the numbers and the belongings of a hero: stats grown from table rows, level caps,
 * experience totals, fight value, skills and worn equipment. Most tests start from heroRig() for
 * the tables and makeHero() for a hero whose row is loaded, then change the hero through its
 * setters or a server record and read the results back. Expected figures are worked by hand from
 * the cells in heroRig(), so changing a cell there changes what several tests must expect.
 * Equipment is worn in two ways, by the guid of an existing item or as a display copy made from a
 * table id.
 */
#include "model/ObjectHero.h"

#include "ModelRig.h"
#include "model/HeroTraining.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/ObjectSkill.h"
#include "protocol/HeroAttrData.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelt {
namespace {

using testing::ModelRig;

constexpr int KNIGHT = 5;  // grows on grow rate 2
constexpr int ARCHER = 16; // grow rate 9 has no row: no growth factor
constexpr int SWORD = 10010001;
constexpr int SHIELD = 10010003;

// The knight has growth cells and a second skill, while the archer has neither, which keeps the
// archer's figures easy to work out. Among the hero cells, column 19 is the base attack, 21 the
// defence, 23 the health, 24 the magic points, 42 the grow rate, and 38 and 40 the skills.
ModelRig heroRig()
{
    return ModelRig({
        testing::heroAttrTable({
            {{0, "5"},
             {1, "12000005"},
             {2, "Knight"},
             {4, "3"},
             {5, "1"},
             {10, "20"},
             {14, "250"},
             {19, "100"},
             {21, "50"},
             {23, "1000"},
             {24, "200"},
             {38, "501"},
             {40, "502"},
             {42, "2"},
             {45, "knight.pvr"}},
            {{0, "16"},
             {1, "12000016"},
             {4, "1"},
             {5, "1"},
             {19, "100"},
             {21, "50"},
             {23, "1000"},
             {24, "200"},
             {38, "501"},
             {40, "-1"},
             {42, "9"}},
        }),
        testing::plainTable("HeroColorToCost.tab", 6,
                            {{{0, "2"}, {4, "40"}, {5, "50"}}, {{0, "7"}, {4, "2147483647"}, {5, "2147483647"}}}),
        testing::plainTable("HeroExp.tab", 8,
                            {{{0, "1"}, {1, "100"}, {2, "10"}, {3, "20"}, {4, "30"}, {7, "60"}},
                             {{0, "2"}, {1, "200"}},
                             {{0, "3"}, {1, "0"}}}),
        testing::plainTable("Herojingjie.tab", 4, {{{0, "0"}, {2, "7"}}, {{0, "1"}, {2, "9"}, {3, "10"}}}),
        testing::skillTable({{{0, "501"}, {3, "1"}}, {{0, "502"}, {3, "4"}}}),
        testing::equipTable({
            // The sword adds half again to the attack of the archer (hero key 12000016), and 20 speed.
            {{0, std::to_string(SWORD)},
             {6, "12"},
             {7, "3"},
             {8, "40"},
             {12, "3"},
             {13, "20"},
             {14, "-1"},
             {16, "-1"},
             {18, "-1"},
             {36, "150"},
             {40, "3"},
             {42, "1"},
             {43, "50"},
             {44, "12000016|12000099"}},
            {{0, std::to_string(SHIELD)},
             {6, "8"},
             {7, "3"},
             {12, "-1"},
             {14, "-1"},
             {16, "-1"},
             {18, "-1"},
             {44, "-1"}},
        }),
        testing::plainTable("Equipbuquan.tab", 9, {{{0, "1"}, {1, "2"}, {6, "10"}}}),
        testing::commonItemTable({{{0, "12000005"}, {3, "soul_knight.png"}}}),
    });
}

// CreateObject gives back the existing object for a guid it knows, so each hero in a rig needs its
// own guid. Setting the table id loads the row, and with it the skills.
ObjectHero* makeHero(ModelRig& rig, uint64_t guid, int tableId)
{
    auto* hero = static_cast<ObjectHero*>(rig.pool->getObjectManager()->CreateObject(OBJECT_TYPE_HERO, guid));
    hero->SetTableID(tableId);
    return hero;
}

TEST(ObjectHeroTest, BaseStatsGrowWithLevelAndGrowRate)
{
    ModelRig rig = heroRig();
    ObjectHero* knight = makeHero(rig, 1, KNIGHT);
    // t = trunc(100 + (10 x 250) x 0.01 + (20 x 50) x 0.01) = 135; r = trunc(135 + (250 x 0.01) x 50) = 260.
    EXPECT_EQ(knight->getBaseAttack(11), 260);
    // At level 1: t = trunc(100 + 0 + 10) = 110, r = trunc(110 + 125) = 235.
    EXPECT_EQ(knight->getBaseAttack(0), 235);
    // The argument of the base stat getters is a level, and 0 means the hero's own.
    EXPECT_EQ(knight->getBaseHP(0), 1000);
    EXPECT_EQ(knight->getHeroMaxLevel(0), 40);
    EXPECT_EQ(knight->getHeroMaxLevel(1), 80); // grow rate 3 has no row: twice the own cap
    // Without a row for its grow rate, the hero gets a cap of 60.
    EXPECT_EQ(makeHero(rig, 2, ARCHER)->getHeroMaxLevel(0), 60);
}

TEST(ObjectHeroTest, ADisplayHeroShowsTheValuesItsFightValueIsReckonedFrom)
{
    ModelRig rig = heroRig();
    // Loading the row alone copies its columns; a display hero of the row shows the reckoned base instead, as
    // the server would hold it for a new hero of that row.
    EXPECT_EQ(makeHero(rig, 1, KNIGHT)->GetPhysicAttack(), 100);
    const ObjectHero* shown = rig.pool->getObjectManager()->CreateFakeHero(KNIGHT);
    ASSERT_NE(shown, nullptr);
    // Both attacks show the one base attack, 235 at level 1, and not the 100 of column 19.
    EXPECT_EQ(shown->GetMagicAttack(), 235);
    EXPECT_EQ(shown->GetPhysicAttack(), 235);
    EXPECT_EQ(shown->GetMagicDefence(), shown->getBaseDefense(0));
    EXPECT_EQ(shown->GetHP(), 1000);
    EXPECT_EQ(shown->GetMaxHP(), 1000);
    EXPECT_EQ(shown->GetMP(), shown->getBaseMP(0));
    const int fight = heroes::fightValue({.baseHp = shown->GetHP(),
                                          .baseMp = shown->GetMP(),
                                          .baseAttack = shown->GetMagicAttack(),
                                          .baseDefence = shown->GetMagicDefence()});
    // Ties the shown values to the shown fight value: reckoning it by hand from the four stats
    // must give what the hero reports.
    EXPECT_EQ(shown->getHeroFightValue(-1), fight);
}

TEST(ObjectHeroTest, TheFightValueAddsEquipmentSpeedAndRankUp)
{
    ModelRig rig = heroRig();
    ObjectHero* archer = makeHero(rig, 1, ARCHER);
    // A 100, D 50, H 1000, M 200, S 0: trunc(100 + 50 + 80 + 96).
    EXPECT_EQ(archer->getHeroFightValue(0), 326);

    Item* sword = rig.pool->getObjectManager()->CreateItem(SWORD, 42);
    // Star and completion are part of the sword's 48 attack, so they are set before the hero's
    // sums are read.
    static_cast<ItemEquip*>(sword)->SetStar(3);
    static_cast<ItemEquip*>(sword)->SetCompletionLvl(2);
    // With true as last argument, the number is the guid of an item that already exists, here the
    // sword made as 42.
    archer->SetEquip(0, 42, true);
    // The sword's attack is 4 + 44 = 48, half again for this hero: 72. Speed 20 makes s = 1.2.
    EXPECT_EQ(archer->getEquipAddAttack(), 72);
    EXPECT_EQ(archer->getEquipAddSpeed(), 20);
    // trunc(((172 x 1.2 + 50) + 1000 x 0.08) + (200 x 0.48) x 1.2) = trunc(451.6).
    EXPECT_EQ(archer->getHeroFightValue(0), 451);
    // Rank-up level 1 adds 10 percent to the base stats: A 182, D 55, H 1100, M 220.
    EXPECT_EQ(archer->getHeroFightValue(1), 488);
    // Another hero gets no addition from the sword.
    ObjectHero* knight = makeHero(rig, 2, KNIGHT);
    knight->SetEquip(0, 42, true);
    // The knight's key, 12000005, is not in the list in the sword's column 44, so the attack stays
    // at 48.
    EXPECT_EQ(knight->getEquipAddAttack(), 48);
    // A value set from outside replaces the reckoned one, even with the sword still worn.
    archer->setHeroFightValue(77);
    EXPECT_EQ(archer->getHeroFightValue(0), 77);
}

// Feeds the ends of int through the level, experience and training sums, where plain int
// arithmetic would overflow. Results too large stop at the largest int, and negative experience
// counts as 0.
TEST(ObjectHeroTest, ExtremeLevelsExperienceAndTrainingAreHeldToTheRange)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    ModelRig rig = heroRig();
    struct Case {
        int level, growRate, exp, trained;
        int attack, totalExp, nextCap, fight;
    };
    // In the second case the level runs far past the table: rows 1 to 3 add 100, 200 and 0, levels
    // without a row add nothing, and the hero's own 1 makes 301. In the last, grow rate and growth
    // factor are missing, and level -1 lies two below level 1: 100 - (2 x 250) x 0.01 = 95, so the
    // fight value is trunc(95 + 50 + 80 + 96) = 321.
    const Case cases[] = {
        // Grow rate 7 has the largest factor and cap a table cell holds.
        {MAX, 7, MAX, MAX, MAX, MAX, MAX, MAX},
        {MAX - 1, 2, 1, 0, MAX, 301, 80, MAX},
        // A level below 1 is the hero's own level; negative training counts nothing.
        {MIN, 2, MIN, MIN, 100, 0, 80, 326},
        {-1, MIN, -1, -1, 95, 0, 60, 321},
    };
    uint64_t guid = 10;
    for (const Case& c : cases) {
        // A new guid for each case gives a new hero, so no value carries over from the case
        // before.
        ObjectHero* knight = makeHero(rig, ++guid, KNIGHT);
        knight->SetLevel(c.level);
        knight->SetGrowRate(c.growRate);
        knight->SetExp(c.exp);
        knight->SetAdvancedLevel(c.level);
        knight->SetAdvancedExp(c.exp);
        knight->SetTrainAtt(c.trained);
        knight->SetTrainHP(c.trained);
        EXPECT_EQ(knight->getBaseAttack(0), c.attack) << c.level;
        EXPECT_EQ(knight->getHeroTotalLevelExp(), c.totalExp) << c.level;
        // Held just to a lower bound: the sum may stop at the largest int but must not wrap below
        // zero.
        EXPECT_GE(knight->getHeroTotalJinJieExp(), 0) << c.level;
        EXPECT_EQ(knight->getHeroMaxLevel(1), c.nextCap) << c.growRate;
        EXPECT_EQ(knight->getHeroFightValue(0), c.fight) << c.level;
    }
}

TEST(ObjectHeroTest, AHeroWithoutADefinitionHasBaseValuesOfZero)
{
    ModelRig rig = heroRig();
    HeroAttrData record;
    record.m_tableId = 777;
    record.m_level = 12;
    ObjectHero* stranger = makeHero(rig, 1, 777);
    // The record alone makes the hero ready. The missing row shows in the stats, which stay 0 in
    // spite of level 12, and in the empty name and icon.
    stranger->setServerData(&record, true, false);
    EXPECT_TRUE(stranger->IsDataReady());
    for (const int stat : {stranger->getBaseAttack(0), stranger->getBaseDefense(0), stranger->getBaseHP(0),
                           stranger->getBaseMP(0), stranger->getHeroFightValue(0)})
        EXPECT_EQ(stat, 0);
    EXPECT_EQ(stranger->GetName(), "");
    EXPECT_EQ(ObjectHero::getIconById(777), "");
}

TEST(ObjectHeroTest, TheServerRecordReplacesSkillsEquipmentAndTheSortedEquipment)
{
    ModelRig rig = heroRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    Item* sword = objects.CreateItem(SWORD, 42);
    Item* shield = objects.CreateItem(SHIELD, 43);
    ObjectHero* knight = makeHero(rig, 1, KNIGHT);
    knight->SetEquip(0, 42, true);
    knight->SetEquip(4, 43, true);
    EXPECT_EQ(knight->GetEquip(2, true), shield); // both go to point 3: the later slot wins

    // Slot 1 is selected on purpose: the record puts a skill without a row there, so the selection
    // must end as null and not point at the skill that was replaced.
    rig.pool->SetSelectSkill(knight->GetSkill(1));
    HeroAttrData record;
    record.m_tableId = KNIGHT;
    record.m_level = 2;
    record.m_quality = 7;
    record.m_color = 4;
    record.m_advancedLevel = 5;
    record.m_skills.add(502);
    record.m_skills.add(503); // no row: the slot empties
    // Clears the guid of each slot, so that slot 1, set below, is the one slot of the record that
    // names an item. Slots 0 and 4, filled above, have to come out empty.
    for (HeroEquipSlot& slot : record.m_equipment)
        slot.m_equip.CleanUp();
    record.m_equipment[1].m_equip = X_GUID(42);
    record.m_equipment[1].m_star = 0x103;
    knight->setServerData(&record, true, true);

    // With true, GetEquip counts by equipment point from zero, so point 3, from column 7 of both
    // items, is index 2. With false, it counts by slot.
    EXPECT_EQ(knight->GetEquip(2, true), sword); // not the shield the stale list held
    EXPECT_EQ(knight->GetEquip(4, false), nullptr);
    // Of the record's 0x103, which is 259, the item keeps the low byte, 3.
    EXPECT_EQ(static_cast<ItemEquip*>(sword)->GetStart(), 3);
    // Skill 502 moves from the second slot to the first, since the record's order decides the
    // slots.
    EXPECT_EQ(knight->GetSkill(0)->GetTableId(), 502);
    EXPECT_TRUE(knight->GetSkill(0)->IsTop());
    EXPECT_EQ(knight->GetSkill(1), nullptr);
    EXPECT_EQ(rig.pool->GetSelectSkill(), nullptr); // it followed its slot
    EXPECT_EQ(knight->GetColor(), EM_HERO_COLOR_PURPLE);
    EXPECT_EQ(knight->GetQuality(), EM_HERO_QUALITY_LOWEST); // 7 is no quality
    // The row for level 2 names no bear point cells, so they read as 0.
    EXPECT_EQ(knight->GetMaxBearPoint(), 0);
    // An advanced level does not go back down: the 5 from the record outlasts the 3.
    knight->SetAdvancedLevel(3);
    EXPECT_EQ(knight->GetAdvancedLevel(), 5);
    // The skill count is held to the two slots a hero has, and asking beyond them gives null.
    knight->SetSkillCount(4);
    EXPECT_EQ(knight->GetSkillCount(), 2);
    EXPECT_EQ(knight->GetSkill(2), nullptr);
}

TEST(ObjectHeroTest, AnotherPlayersHeroWearsDisplayCopiesThatGoWithTheirSlot)
{
    ModelRig rig = heroRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    ObjectHero* visitor = makeHero(rig, 1, KNIGHT);
    // With false, the number is a table id. Its high bits are dropped, which leaves SWORD, and the
    // 5 is the star the copy gets.
    visitor->SetEquip(2, 0xABCD000000000000ull | SWORD, 5, false);
    ItemEquip* copy = visitor->GetEquip(2, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTableID(), SWORD);
    // A display copy has no guid of its own, which sets it apart from an item somebody owns.
    EXPECT_EQ(copy->GetGuid(), NO_GUID);
    EXPECT_EQ(copy->GetStart(), 5);
    // The item count includes display copies, so it shows whether a replaced copy was really
    // destroyed.
    EXPECT_EQ(objects.itemCount(), 1u);
    visitor->SetEquip(2, SHIELD, false);
    EXPECT_EQ(objects.itemCount(), 1u); // the sword's copy went
    visitor->SetEquip(2, NO_GUID, false);
    EXPECT_EQ(visitor->GetEquip(2, false), nullptr);
    visitor->SetEquip(3, 12000005, false); // no equipment: nothing is worn, nothing is kept
    EXPECT_EQ(visitor->GetEquip(3, false), nullptr);
    EXPECT_EQ(objects.itemCount(), 0u);
}

TEST(ObjectHeroTest, DefinitionGivesPicturesBearPointsAndExp)
{
    ModelRig rig = heroRig();
    ObjectHero* knight = makeHero(rig, 1, KNIGHT);
    // Each picture name is built from the "knight.pvr" of column 45 with its own prefix, and the
    // body picture also swaps the ending for .png.
    EXPECT_EQ(knight->GetBody(), "zhp_knight.png");
    EXPECT_EQ(knight->GetHeadIcon(), "zhf_knight.pvr");
    EXPECT_EQ(ObjectHero::getIconById(KNIGHT), "zhfx_knight.pvr");
    // Found through a second table: column 1 of the hero names item 12000005, whose column 3 holds
    // the picture.
    EXPECT_EQ(knight->getHeroSoul(), "soul_knight.png");
    // Columns 2 to 4 of the level's row hold 10, 20 and 30, and quality 3 takes the third.
    EXPECT_EQ(knight->GetMaxBearPoint(), 30); // quality 3 at level 1
    knight->SetLevel(3);
    knight->SetExp(50);
    EXPECT_EQ(knight->getHeroTotalLevelExp(), 100 + 200 + 50);
    // -1 asks for the hero's own level, 3 here. A cell of 0 comes back as 1, so a caller can
    // divide by the result.
    EXPECT_EQ(knight->GetMaxExpWithLevel(-1), 1); // level 3's row holds 0
    EXPECT_EQ(knight->GetMaxExpWithLevel(2), 200);
    knight->SetAdvancedLevel(2);
    knight->SetAdvancedExp(4);
    // Advanced levels count from 0, so level 2 has rows 0 and 1 behind it, 7 and 9, plus the 4
    // gathered since.
    EXPECT_EQ(knight->getHeroTotalJinJieExp(), 7 + 9 + 4);
    EXPECT_EQ(ObjectHero::getAdvancedLevelMax(), 30);
    EXPECT_TRUE(knight->IsSkillMasterSchool()); // its second skill is at level 4
    ObjectHero* archer = makeHero(rig, 2, ARCHER);
    EXPECT_FALSE(archer->IsSkillMasterSchool());
    EXPECT_EQ(archer->GetSkill(1), nullptr); // skill -1 has no row
    // Filling the empty second slot with 502, a skill at level 4, is enough to change the answer.
    archer->SetSkill(1, 502);
    EXPECT_TRUE(archer->IsSkillMasterSchool());
}

} // namespace
} // namespace zelt
