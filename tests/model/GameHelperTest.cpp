/*
 * Checks the static lookups that turn table rows and plain numbers into colours, picture names,
 * costs and rates, with the stress on what comes back when a row is missing. The lookups take no
 * table argument: they read what the ModelRig of the running test has set up, so the rig has to be
 * built before the first call.
 */
#include "model/GameHelper.h"

#include "ModelRig.h"
#include "model/ItemCommon.h"
#include "model/ObjectManager.h"
#include "model/ObjectSkill.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::ModelRig;

// Column 2 is the number of points from which a grade applies: 0, 10 and 30. Columns 3, 4 and 6
// are the colour, frame and evolve names that the lookups return.
const testing::TableText COLORS{"HeroColor.tab",
                                7,
                                {{3, "STRING"}, {4, "STRING"}, {5, "STRING"}, {6, "STRING"}},
                                {{{0, "1"}, {2, "0"}, {3, "white"}, {4, "frame1"}},
                                 {{0, "2"}, {2, "10"}, {3, "green"}},
                                 {{0, "3"}, {2, "30"}, {3, "blue"}, {6, "evolve3"}}}};

TEST(GameHelperTest, ColourGradesFallBackOnTheFirstRow)
{
    ModelRig rig({COLORS});
    EXPECT_EQ(GameHelper::GetHeroColorById(3), "blue");
    EXPECT_EQ(GameHelper::GetHeroColorById(9), "white");
    EXPECT_EQ(GameHelper::GetHeroFrameColorById(9), "frame1");
    EXPECT_EQ(GameHelper::GetHeroEvolveColorById(3), "evolve3");
    // The highest grade whose threshold is reached wins: 29 is past 10 but short of 30, so it
    // gives 2. Points below every threshold, such as -1, still give grade 1.
    const std::vector<std::pair<int, int>> byBear{{-1, 1}, {0, 1}, {29, 2}, {30, 3}, {500, 3}};
    for (const auto& [points, colour] : byBear)
        EXPECT_EQ(GameHelper::GetHeroColorByBear(points), colour) << points;
}

TEST(GameHelperTest, MissingRowsGiveEachLookupsOwnFallback)
{
    // Only the config table has a row here. Its row 15 answers the first config key with 40, and
    // the other key finds nothing and gives -1.
    ModelRig rig({testing::plainTable("config.tab", 3, {{{0, "15"}, {2, "40"}}})});
    EXPECT_EQ(GameHelper::GetHeroColorById(1), "");
    EXPECT_EQ(GameHelper::GetHeroColorByBear(5), 1);
    EXPECT_EQ(GameHelper::getConfigValue(CONFIG_ADVANCED_LEVEL_MAX), 40);
    EXPECT_EQ(GameHelper::getConfigValue(CONFIG_SKIP_BATTLE_SECONDS), -1);
    EXPECT_EQ(GameHelper::GetHeroExpByLevel(3), 0);
    EXPECT_EQ(GameHelper::GetFightMonsterIsBossById(1), -1);
    EXPECT_FALSE(GameHelper::getHeroAttrTable(5));
    // The outputs start at 9 so that the zeros below prove they are written even when the call
    // returns false.
    unsigned price = 9;
    int second = 9, third = 9;
    EXPECT_FALSE(GameHelper::getBuyBearPointCost(1, price, second, third));
    EXPECT_EQ(price + static_cast<unsigned>(second + third), 0u);
}

TEST(GameHelperTest, NamesLevelMarksAndFrames)
{
    using Mark = std::optional<LevelMark>;
    EXPECT_EQ(GameHelper::getSpriteLevel(1), Mark{});
    EXPECT_EQ(GameHelper::getSpriteLevel(6), Mark{});
    EXPECT_EQ(GameHelper::getSpriteLevel(2), (Mark{{"zb_level2.png", false}}));
    EXPECT_EQ(GameHelper::getSpriteLevel(-3), (Mark{{"zb_juanzhou.png", false}}));
    // With 0 as second argument a negative level keeps its mark, while the positive level 3 loses
    // it.
    EXPECT_EQ(GameHelper::getSpriteLevel(-2, 0), (Mark{{"zb_suipian.png", false}}));
    EXPECT_EQ(GameHelper::getSpriteLevel(3, 0), Mark{});
    EXPECT_EQ(GameHelper::getSpriteLevel(10, 3), Mark{});
    EXPECT_EQ(GameHelper::getSpriteLevel(9, 6), (Mark{{"QV_EquipJie_9.png", true}}));

    std::string frame;
    // Grades 0 and 7 get the same white frame as grade 1.
    for (const int colour : {0, 1, 7}) {
        GameHelper::getItemFrameColor(colour, frame);
        EXPECT_EQ(frame, "QV_equip_white_bg.png") << colour;
    }
    GameHelper::getItemFrameColor(5, frame);
    EXPECT_EQ(frame, "QV_equip_orange_bg.png");
    EXPECT_EQ(GameHelper::getFontColor(4), (Color3B{225, 0, 225}));
    EXPECT_EQ(GameHelper::getFontColor(9), (Color3B{220, 220, 220}));
}

TEST(GameHelperTest, SkillBooksOfTheSkillsFamilyCountTwice)
{
    // Column 13 of a book is its skill family: 301 matches skill 30101, 999 does not. Column 12 is
    // what the book is worth. The need of 80 stands in the row of the next level, 30102.
    ModelRig rig({testing::skillTable({{{0, "30101"}, {3, "1"}}, {{0, "30102"}, {31, "80"}}}),
                  testing::commonItemTable(
                      {{{0, "12000001"}, {12, "10"}, {13, "301"}}, {{0, "12000002"}, {12, "15"}, {13, "999"}}})});
    ObjectManager& objects = *rig.pool->getObjectManager();
    auto* skill = static_cast<ObjectSkill*>(objects.CreateObject(OBJECT_TYPE_SKILL, NO_GUID));
    skill->SetTableId(30101);
    auto* family = static_cast<ItemCommon*>(objects.CreateItem(12000001, 1));
    auto* other = static_cast<ItemCommon*>(objects.CreateItem(12000002, 2));
    // (2 x 10 + 15) x (100 / 80) = 43.75.
    EXPECT_EQ(GameHelper::getSkillLevelRate(skill, {family, nullptr, other}), 43);
    // Without books or without a skill the rate is 0. The null entry in the list above is skipped,
    // and 43.75 is cut to 43.
    EXPECT_EQ(GameHelper::getSkillLevelRate(skill, {}), 0);
    EXPECT_EQ(GameHelper::getSkillLevelRate(nullptr, {family}), 0);
    skill->SetTableId(30102); // the next level has no row: 2 x 10 divided by 100, times 100
    EXPECT_EQ(GameHelper::getSkillLevelRate(skill, {family}), 20);
}

} // namespace
} // namespace zelt
