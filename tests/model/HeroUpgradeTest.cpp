/*
 * Checks what a hero's or a skill's next upgrade costs by loading a few hand-written table rows
 * and comparing the results with those cells. The fixture's rig holds the tables and the object
 * pool; hero() makes a hero of a chosen quality, and the HeroUpgrade functions find their rows
 * from its table id and quality. The rows lean on each other: the hero row names the upgrade item
 * and the key of the experience row, so an id changed in one table has to change in the others.
 */
#include "model/HeroUpgrade.h"

#include "ModelRig.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSkill.h"
#include "model/SelfBagData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

constexpr int HERO = 44;
constexpr int SOUL = 12000044; // the hero's upgrade item
constexpr int BOOK = 12000070;
constexpr int SKILL = 3001;

TableText heroes()
{
    return {"HeroAttr.tab", 50, {{2, "STRING"}, {45, "STRING"}}, {{{0, "44"}, {1, "12000044"}, {2, "Orin"}, {5, "9"}}}};
}

TableText qualities()
{
    // key = quality + 1: bear points, value, item count
    TableText table{"HeroQuality.tab", 5, {}, {}};
    for (int key = 2; key <= 6; ++key)
        table.rows.push_back({{0, std::to_string(key)},
                              {2, std::to_string(key * 100)},
                              {3, std::to_string(key * 10)},
                              {4, std::to_string(key)}});
    return table;
}

// The column follows the quality: quality 1 reads column 3 (310), quality 2 column 4 (410) and
// quality 5 column 7 (710).
TableText levels()
{
    return {"HeroExp.tab", 8, {}, {{{0, "9"}, {3, "310"}, {4, "410"}, {7, "710"}}}};
}

TableText recommendations()
{
    // Row 442 serves hero 44 at quality 1. Its five cells from column 2 on land in grid slots 5 to
    // 9, and -1 leaves a slot empty.
    return {"EquipRecommend.tab",
            7,
            {},
            {{{0, "442"}, {2, std::to_string(SOUL)}, {3, "-1"}, {4, std::to_string(BOOK)}, {5, "-1"}, {6, "5"}}}};
}

TableText books()
{
    return {"CommonItem.tab",
            23,
            {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}},
            {{{0, std::to_string(BOOK)}, {12, "7"}, {13, std::to_string(SKILL)}},
             {{0, std::to_string(BOOK + 1)}, {12, "-3"}, {13, "0"}}}};
}

// Upgrading 3001 leads to the next id, 3002, from which there is no further step.
TableText skills()
{
    return {"Skill.tab",
            5,
            {{2, "STRING"}, {4, "STRING"}},
            {{{0, std::to_string(SKILL)}, {3, "1"}}, {{0, std::to_string(SKILL + 1)}, {3, "4"}}}};
}

class HeroUpgradeTest : public ::testing::Test {
protected:
    // Each call takes a fresh guid, so heroes of several qualities can exist side by side in one
    // test.
    ObjectHero& hero(int quality)
    {
        auto* made = dynamic_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, ++guid));
        made->SetTableID(HERO);
        made->SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(quality));
        return *made;
    }

    testing::ModelRig rig{{heroes(), qualities(), levels(), recommendations(), books(), skills()}};
    // Bound through rig.pool, so rig has to be declared first: members are initialised in
    // declaration order.
    ObjectManager& objects = *rig.pool->getObjectManager();
    uint64_t guid = 500;
};

TEST_F(HeroUpgradeTest, TheTopQualitiesHaveNoBearPointsToPay)
{
    const struct {
        int quality;
        int bear;
        int exp;
        // Quality 5 still finds row 6, so its value is 60 although its bear points are 0 rather
        // than the row's 600. Quality 6 would need row 7, which the table lacks, and gets zeros.
        int value;
    } cases[] = {{1, 200, 310, 20}, {2, 300, 410, 30}, {5, 0, 710, 60}, {6, 0, 0, 0}};
    for (const auto& c : cases) {
        const ObjectHero& h = hero(c.quality);
        // Starting from -1 proves that both outputs are written, even when the result is 0.
        int exp = -1;
        int value = -1;
        HeroUpgrade::getUpgradeInfo(&h, exp, value);
        EXPECT_EQ(HeroUpgrade::getUpgradeNeedBearPoint(&h), c.bear) << c.quality;
        EXPECT_EQ(exp, c.exp) << c.quality;
        EXPECT_EQ(value, c.value) << c.quality;
    }
    EXPECT_EQ(HeroUpgrade::getUpgradeNeedBearPoint(nullptr), 0);
}

TEST_F(HeroUpgradeTest, TheUpgradeItemIsCountedInTheBag)
{
    SelfBagData& bag = *rig.pool->getBagData();
    bag.SetBagSize(EM_ITEM_CONTAINER_COMMON, 1);
    Item* souls = objects.CreateItem(SOUL, 9);
    souls->SetCount(3);
    bag.AddItemToBag(0, EM_ITEM_CONTAINER_COMMON, souls, 0);

    stMaterialItem line;
    HeroUpgrade::getUpgradeItem(&hero(2), line); // the row of quality 3 asks 3
    ASSERT_NE(line.item, nullptr);
    EXPECT_EQ(line.item->GetTableID(), SOUL);
    EXPECT_TRUE(line.item->IsVirtual());
    EXPECT_EQ(line.needed, 3);
    EXPECT_EQ(line.owned, 3);
    EXPECT_TRUE(line.enough);
    // Reuses the same line, so the call has to overwrite the earlier result. Quality 4 reads row
    // 5, which asks for 5, and the bag holds 3.
    HeroUpgrade::getUpgradeItem(&hero(4), line);
    EXPECT_EQ(line.needed, 5);
    EXPECT_FALSE(line.enough);
}

TEST_F(HeroUpgradeTest, RecommendationsFillTheirRowOfTheGrid)
{
    std::vector<Item*> grid;
    HeroUpgrade::getRecommendItem(&hero(1), grid);
    ASSERT_EQ(grid.size(), 20u);
    for (size_t slot = 0; slot < grid.size(); ++slot) {
        const bool filled = slot == 5 || slot == 7;
        EXPECT_EQ(grid[slot] != nullptr, filled) << slot; // 5: id 5 makes no item
    }
    EXPECT_EQ(grid[5]->GetTableID(), SOUL);
    EXPECT_EQ(grid[7]->GetTableID(), BOOK);
}

TEST_F(HeroUpgradeTest, ABookForTheSkillCountsTwice)
{
    ObjectSkill skill(NO_GUID);
    skill.SetTableId(SKILL);
    ObjectSkill other(NO_GUID);
    other.SetTableId(SKILL + 1);
    Item* book = objects.FindFakeItem(BOOK, ObjectManager::FAKE_COMMON);
    Item* weak = objects.FindFakeItem(BOOK + 1, ObjectManager::FAKE_COMMON);
    // The book's rate is 7 and its column 13 names SKILL, hence 2 x 7 = 14 there and plain 7 for
    // the other skill. The weak book's -3 counts as 0.
    EXPECT_EQ(SkillUpgrade::getAddSucessRate(&skill, book), 14);
    EXPECT_EQ(SkillUpgrade::getAddSucessRate(&other, book), 7);
    EXPECT_EQ(SkillUpgrade::getAddSucessRate(&skill, weak), 0);
    EXPECT_EQ(SkillUpgrade::getAddSucessRate(&skill, nullptr), 0);

    EXPECT_EQ(SkillUpgrade::getUpgradeInfo(&skill)->id(), SKILL + 1);
    EXPECT_FALSE(SkillUpgrade::getUpgradeInfo(&other)); // at the top
}

} // namespace
} // namespace zelt
