// What a new role meets on the server while it plays the tutorial's first seven groups, on the published tables:
// the purse and the stock the lessons spend, the recruit they train, the material fight of the evolve lesson, and
// the three level-ups the first three stages bring.
#include "devserver/HeroGrowthRules.h"
#include "devserver/HeroTrainingRules.h"
#include "devserver/NewRole.h"
#include "devserver/StageRules.h"
#include "devserver/Tutorial.h"

#include "engine/TempFolder.h"

#include "protocol/RecruitPrices.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/HeroColorItem.h"
#include "tables/rows/HeroColorToCost.h"

#include <gtest/gtest.h>

namespace zelt::devserver {
namespace {

constexpr int32_t FOREST_GATE = 100101;
constexpr int32_t WOLF_DEN = 100102;
constexpr int32_t GOBLIN_CAMP = 100103;
constexpr int32_t TOBIN_SOUL = 12050003;

class TutorialLessonsTest : public ::testing::Test {
protected:
    TutorialLessonsTest() : world(ZELT_CONTENT_DIR, (folder.path() / "roles.sqlite").string(), 0)
    {
        auto made = makeNewRole(world, "Pupil", STARTER_HEROES.front());
        if (made)
            role = *made;
    }

    /// Recruits once by gold at `now`, the way the server's answer does; the recruited ids, or the refusal.
    std::pair<int32_t, std::vector<int32_t>> recruit(int64_t now)
    {
        std::vector<int32_t> recruited;
        const auto random = [this](int low, int high) { return world.random(low, high); };
        const auto make = [this](int32_t id, int16_t pos) { return makeHero(world, id, pos, 1); };
        const int32_t result = HeroGrowthRules(world.tables)
                                   .recruit(role, HeroGrowthRules::BY_GOLD, now, random, make, recruited,
                                            tutorialRecruit(role, HeroGrowthRules::BY_GOLD));
        return {result, recruited};
    }

    PlacedHero& heroOf(int32_t tableId)
    {
        for (size_t i = 0; i < role.m_heroes.size(); ++i)
            if (role.m_heroes[i].m_hero.m_tableId == tableId)
                return role.m_heroes[i];
        throw std::out_of_range("no such hero");
    }

    zelt::testing::TempFolder folder;
    GameWorld world;
    Role role;
};

TEST_F(TutorialLessonsTest, TheFirstRecruitIsFreeAndFindsTheLessonsHeroOnlyBeforeTheRecruitLessonIsBehind)
{
    // The store asks the purse for the price before it asks the server, so the new role can pay it.
    ASSERT_FALSE(role.m_heroes.empty());
    EXPECT_GE(role.m_gold, RecruitPrices::GOLD);
    const int32_t gold = role.m_gold;
    const auto [first, heroes] = recruit(1000);
    ASSERT_EQ(first, 0);
    EXPECT_EQ(heroes, std::vector<int32_t>{TutorialLessons::RECRUITED_HERO});
    EXPECT_EQ(role.m_gold, gold);
    EXPECT_EQ(tutorialRecruit(role, HeroGrowthRules::BY_GOLD), std::nullopt) << "the free recruit is spent";

    Role later = role;
    later.m_freeRecruitAt = 0;
    later.m_freshGuideGroup = TutorialLessons::RECRUIT_GROUP;
    EXPECT_EQ(tutorialRecruit(later, HeroGrowthRules::BY_GOLD), std::nullopt) << "the lesson is behind";
    later.m_freshGuideGroup = 0;
    EXPECT_EQ(tutorialRecruit(later, HeroGrowthRules::BY_GEMS), std::nullopt) << "only the ordinary recruit";
}

TEST_F(TutorialLessonsTest, TheStockLevelsTheRecruitToItsEvolutionAndTheMaterialFightBringsTheRestOnlyInItsLesson)
{
    ASSERT_EQ(recruit(1000).first, 0);
    const X_GUID tobin = heroOf(TutorialLessons::RECRUITED_HERO).m_hero.m_guid;
    role.m_lineUp[1] = tobin;

    // The tonic the lesson feeds brings him to the level his evolution needs.
    X_GUID tonic;
    for (const PlacedItem& item : role.m_commonItems)
        if (item.m_item.m_tableId == TutorialLessons::TONIC)
            tonic = item.m_item.m_guid;
    ASSERT_TRUE(tonic.IsValid());
    const ItemAmount feed[] = {{0, tonic, 1}};
    ASSERT_EQ(HeroTrainingRules(world.tables).feed(role, tobin, feed), 0);
    const auto cost = world.tables.find<HeroColorToCostTable>(0);
    ASSERT_TRUE(cost);
    EXPECT_GE(heroOf(TutorialLessons::RECRUITED_HERO).m_hero.m_level, cost->requireLevel());

    // His souls drop in the Goblin Camp, and before the lesson its win gives none of them for sure.
    const auto soul = world.tables.find<CommonItemTable>(TOBIN_SOUL);
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->dropSource(), GOBLIN_CAMP);
    StageRules::Reward reward;
    role.m_freshGuideGroup = TutorialLessons::EVOLVE_GROUP - 2;
    tutorialSpoils(world, role, GOBLIN_CAMP, reward);
    EXPECT_TRUE(reward.items.empty());
    EXPECT_EQ(HeroGrowthRules::held(role, TOBIN_SOUL), 0);

    // In the lesson, another stage gives nothing; the camp gives what is lacking, and then the evolution goes
    // through with the resin of the stock.
    role.m_freshGuideGroup = TutorialLessons::EVOLVE_GROUP - 1;
    tutorialSpoils(world, role, WOLF_DEN, reward);
    EXPECT_TRUE(reward.items.empty());
    const auto recipe = world.tables.find<HeroColorItemTable>(TutorialLessons::RECRUITED_HERO);
    ASSERT_TRUE(recipe);
    const int needed = recipe->counts(0).front();
    tutorialSpoils(world, role, GOBLIN_CAMP, reward);
    ASSERT_EQ(reward.items.size(), 1u);
    EXPECT_EQ(reward.items.front().m_itemId, TOBIN_SOUL);
    EXPECT_EQ(reward.items.front().m_count, needed);
    EXPECT_EQ(HeroGrowthRules::held(role, TOBIN_SOUL), needed);
    StageRules::Reward again;
    tutorialSpoils(world, role, GOBLIN_CAMP, again);
    EXPECT_TRUE(again.items.empty()) << "nothing is lacking any more";
    EXPECT_EQ(HeroGrowthRules(world.tables).evolve(role, tobin), 0);
    EXPECT_EQ(heroOf(TutorialLessons::RECRUITED_HERO).m_hero.m_growRate, 1);
}

TEST_F(TutorialLessonsTest, TheFirstThreeStagesEachBringALevel)
{
    const StageRules rules(world.tables);
    const auto random = [](int, int) { return 100; }; // no drop
    const auto guid = [this] { return world.roles.newGuid(); };
    for (const auto& [stage, level] : {std::pair{FOREST_GATE, 2}, {WOLF_DEN, 3}, {GOBLIN_CAMP, 4}}) {
        const StageRules::Reward reward = rules.win(role, stage, 0, random, guid);
        EXPECT_TRUE(reward.levelUp) << stage;
        EXPECT_EQ(role.m_level, level) << stage;
    }
}

} // namespace
} // namespace zelt::devserver
