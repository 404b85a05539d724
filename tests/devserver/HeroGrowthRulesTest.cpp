// The server's hero growth rules, on the published tables: what each request costs, what it refuses and with which
// text, and what it leaves the role.
#include "devserver/HeroGrowthRules.h"
#include "devserver/ResultText.h"

#include "tables/rows/HeroAttr.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace zelt::devserver {
namespace {

// Heroes of the sample tables.
constexpr int32_t TOBIN = 3; // white, grow rate 0: evolving takes 5 of his soul and 2 resin, level 10
constexpr int32_t TOBIN_SOUL = 12050003;
constexpr int32_t RESIN = 12030000;
constexpr int32_t VEY = 11;    // blue, rank experience 60
constexpr int32_t TAMSIN = 52; // purple, rank experience 80
constexpr int32_t MARRA = 21;  // white, rank experience 20

// GoogleTest builds a new fixture for each test, so a test starts with an empty role. Cases looped
// within one test share that role unless the loop resets it.
class HeroGrowthRulesTest : public ::testing::Test {
protected:
    // Position and guid come from the roster's size at the call: the first hero gets position 0
    // and guid 1000, the second 1 and 1001. They stay unique only while no hero leaves. With 1000
    // to 1002 in the roster, losing 1000 would make the next hero a second 1002.
    X_GUID add(int32_t tableId, int32_t level, int quality = 1, int growRate = 0)
    {
        PlacedHero hero;
        hero.m_pos = int16_t(role.m_heroes.size());
        hero.m_hero.m_guid = X_GUID(uint64_t(1000 + role.m_heroes.size()));
        hero.m_hero.m_tableId = tableId;
        hero.m_hero.m_level = level;
        hero.m_hero.m_quality = quality;
        hero.m_hero.m_growRate = growRate;
        role.m_heroes.add(hero);
        return hero.m_hero.m_guid;
    }
    /// A hero of the role, to change; taken anew after every `add`.
    HeroAttrData& edit(X_GUID guid)
    {
        for (size_t i = 0; i < role.m_heroes.size(); ++i)
            if (role.m_heroes[i].m_hero.m_guid == guid)
                return role.m_heroes[i].m_hero;
        // An unknown guid throws, which GoogleTest reports as a failed test, since there is no
        // hero to return a reference to.
        throw std::out_of_range("no such hero");
    }
    // Item guids count from 5000 and hero guids from 1000, so a test's few items and heroes don't
    // share one. As with heroes, the number follows the present size of the bag.
    X_GUID stack(int32_t tableId, int count)
    {
        PlacedItem item;
        item.m_pos = int16_t(role.m_commonItems.size());
        item.m_item.m_tableId = tableId;
        item.m_item.m_guid = X_GUID(uint64_t(5000 + role.m_commonItems.size()));
        // The count is narrowed to eight bits: a stack of 255 is the largest that works here, and
        // 256 would become 0.
        item.m_item.m_count = uint8_t(count);
        role.m_commonItems.add(item);
        return item.m_item.m_guid;
    }
    // Null means the hero is no longer in the roster, which is how the tests see that one was
    // consumed or decomposed. Callers that read a field straight through the pointer rely on the
    // hero still being there.
    const HeroAttrData* hero(X_GUID guid) const
    {
        for (const PlacedHero& placed : role.m_heroes)
            if (placed.m_hero.m_guid == guid)
                return &placed.m_hero;
        return nullptr;
    }

    // Must stay declared before the rules: members are initialised in order of declaration, and
    // the rules are constructed from these tables.
    GameTables tables{ZELT_CONTENT_DIR};
    HeroGrowthRules rules{tables};
    Role role;
};

// The soul is split over two stacks of 3, neither enough alone for the 5 needed, so the cost has
// to be summed and taken across stacks. 6 - 5 leaves 1 soul and 2 - 2 no resin, hence one stack
// left of three.
TEST_F(HeroGrowthRulesTest, EvolvingTakesTheMaterialsOnlyOnceTheLevelIsReached)
{
    const X_GUID tobin = add(TOBIN, 10);
    stack(TOBIN_SOUL, 3);
    stack(RESIN, 2);
    stack(TOBIN_SOUL, 3);
    role.m_gold = 0; // the screen shows no gold, so none is needed or taken
    ASSERT_EQ(rules.evolve(role, tobin), 0);
    EXPECT_EQ(hero(tobin)->m_growRate, 1);
    EXPECT_EQ(role.m_gold, 0);
    EXPECT_EQ(HeroGrowthRules::held(role, TOBIN_SOUL), 1);
    EXPECT_EQ(HeroGrowthRules::held(role, RESIN), 0);
    EXPECT_EQ(role.m_commonItems.size(), 1u) << "emptied stacks leave the bag";
}

TEST_F(HeroGrowthRulesTest, EvolvingRefusesMaterialsFirstThenTheLevel)
{
    struct Case {
        int level, souls, gold;
        int32_t refusal;
    };
    // The middle case fixes the order of the checks: at level 9 with 4 souls both conditions fail,
    // and the materials' text wins. The first case lacks a soul alone, the last lacks the level
    // alone.
    for (const Case c :
         {Case{30, 4, 5000, ResultText::NOT_ENOUGH_MATERIALS}, Case{9, 4, 5000, ResultText::NOT_ENOUGH_MATERIALS},
          Case{9, 5, 5000, ResultText::CANNOT_EVOLVE}}) {
        // Without the reset the stacks would add up from case to case: the second case would hold
        // 4 + 4 = 8 souls and no longer lack any.
        role = {};
        const X_GUID tobin = add(TOBIN, c.level);
        stack(TOBIN_SOUL, c.souls);
        stack(RESIN, 2);
        role.m_gold = c.gold;
        const Role before = role;
        EXPECT_EQ(rules.evolve(role, tobin), c.refusal) << c.level << " " << c.souls << " " << c.gold;
        EXPECT_EQ(hero(tobin)->m_growRate, 0);
        EXPECT_EQ(role.m_gold, before.m_gold);
    }
    // The last grade (red) evolves no further.
    role = {};
    // Level 100, 50 souls and ample gold don't help at grow rate 9. The refusal uses the same text
    // as a level that is too low.
    const X_GUID red = add(TOBIN, 100, 1, 9);
    stack(TOBIN_SOUL, 50);
    stack(12031002, 11);
    role.m_gold = 100000;
    EXPECT_EQ(rules.evolve(role, red), ResultText::CANNOT_EVOLVE);
}

TEST_F(HeroGrowthRulesTest, RankUpConsumesHeroesOnlyAsFarAsTheCapNeeds)
{
    const X_GUID target = add(TOBIN, 30);
    const X_GUID vey = add(VEY, 1, 3);
    const X_GUID tamsin = add(TAMSIN, 1, 4);
    std::vector<PlacedHero> consumed;
    // For a hero the last field is -1; for soul stones, further down, it is a number of units. The
    // guids say which heroes are meant: Vey brings 60 and Tamsin 80, together the 140 walked
    // below.
    const RankUpMaterial materials[] = {{1, vey, -1}, {2, tamsin, -1}};
    ASSERT_EQ(rules.rankUp(role, target, CGUpGrowRateHeroPacket::Heroes, materials, consumed), 0);
    EXPECT_EQ(hero(target)->m_advancedLevel, rules.walkRankUp(0, 0, 140).first);
    // The expectation comes from the rules' own walk, starting at rank 0 with no experience, so
    // the test holds whatever the tables ask for a rank. Level and remaining experience are
    // compared as one pair.
    EXPECT_EQ(std::pair(hero(target)->m_advancedLevel, hero(target)->m_advancedExp), rules.walkRankUp(0, 0, 140));
    EXPECT_EQ(consumed.size(), 2u);
    EXPECT_EQ(role.m_heroes.size(), 1u);

    // Near the cap the second hero is not needed and stays.
    role = {};
    const X_GUID high = add(TOBIN, 30);
    // The experience that the last rank below the cap takes. It is an optional, so it is asserted
    // before being dereferenced.
    const auto need = rules.rankNeed(rules.rankCap() - 1);
    ASSERT_TRUE(need);
    edit(high).m_advancedLevel = rules.rankCap() - 1;
    // 50 short of the cap: Vey's 60 reaches it alone, which leaves Marra's 20 without use.
    // Swapping the two materials would spoil the case, since 20 doesn't fill the gap and both
    // heroes would be needed.
    edit(high).m_advancedExp = *need - 50;
    const X_GUID first = add(VEY, 1, 3);
    const X_GUID second = add(MARRA, 1);
    // Emptied so that the size checked below counts this call's heroes and not the two from the
    // call before.
    consumed.clear();
    const RankUpMaterial near[] = {{1, first, -1}, {2, second, -1}};
    ASSERT_EQ(rules.rankUp(role, high, CGUpGrowRateHeroPacket::Heroes, near, consumed), 0);
    EXPECT_EQ(hero(role.m_heroes[0].m_hero.m_guid)->m_advancedLevel, rules.rankCap());
    EXPECT_EQ(consumed.size(), 1u);
    EXPECT_NE(hero(second), nullptr);
}

TEST_F(HeroGrowthRulesTest, RankUpRefusesWhatCannotBeMaterial)
{
    const X_GUID target = add(TOBIN, 30);
    const X_GUID battle = add(VEY, 1, 3);
    // A place in the line-up is enough to keep a hero from being material, although it is
    // otherwise as plain as the Vey consumed in the test above.
    role.m_lineUp[0] = battle;
    const X_GUID equipped = add(MARRA, 1);
    // No item has guid 77. A slot that is not empty already marks the hero as wearing something.
    edit(equipped).m_equipment[0].m_equip = X_GUID(uint64_t(77));
    const X_GUID stones = stack(HeroGrowthRules::FIRST_SOUL_STONE, 2);
    const X_GUID resin = stack(RESIN, 5);
    std::vector<PlacedHero> consumed;
    // Shares the target and the consumed list between the requests and varies just the type and
    // the materials. Type 0 goes with heroes here, type 1 with stacks from the bag.
    const auto refusal = [&](int32_t type, std::vector<RankUpMaterial> materials) {
        return rules.rankUp(role, target, type, materials, consumed);
    };
    EXPECT_EQ(refusal(0, {{0, battle, -1}}), ResultText::NOT_A_MATERIAL);
    EXPECT_EQ(refusal(0, {{0, equipped, -1}}), ResultText::NOT_A_MATERIAL);
    EXPECT_EQ(refusal(0, {{0, target, -1}}), ResultText::NOT_A_MATERIAL);
    EXPECT_EQ(refusal(1, {{0, resin, 1}}), ResultText::NOT_A_MATERIAL);
    // The same stack named three times asks for 3 units where 2 are held, so repeated entries have
    // to be added up before the stack is judged.
    EXPECT_EQ(refusal(1, {{0, stones, 1}, {0, stones, 1}, {0, stones, 1}}), ResultText::NOT_A_MATERIAL);
    // An empty list is refused as too few materials, not as a wrong one.
    EXPECT_EQ(refusal(0, {}), ResultText::NOT_ENOUGH_MATERIALS);
    EXPECT_EQ(role.m_heroes.size(), 3u);

    // Two units of one stack are two materials, each of one stone's experience.
    ASSERT_EQ(refusal(1, {{0, stones, 1}, {0, stones, 1}}), 0);
    EXPECT_EQ(HeroGrowthRules::held(role, HeroGrowthRules::FIRST_SOUL_STONE), 0);
    // Two stones are worth 20 in all, so 10 each, walked from rank 0 since the refusals before
    // left the target's rank alone.
    EXPECT_EQ(std::pair(hero(target)->m_advancedLevel, hero(target)->m_advancedExp), rules.walkRankUp(0, 0, 20));
}

TEST_F(HeroGrowthRulesTest, InheritancePassesSixtyPercentOrAllAndResetsTheGiver)
{
    // Both pills run through the same checks: the general one passes on 60 % of the experience,
    // the perfect one all of it.
    for (const bool general : {true, false}) {
        role = {};
        const X_GUID to = add(TOBIN, 5);
        const X_GUID from = add(VEY, 20, 3, 2);
        edit(from).m_exp = 7;
        edit(from).m_advancedLevel = 2;
        // A copy, not a reference: inheriting resets the giver, and the totals below must be
        // reckoned from what it had before.
        const HeroAttrData before = edit(from);
        stack(general ? HeroGrowthRules::GENERAL_PILL : HeroGrowthRules::PERFECT_PILL, 1);
        ASSERT_EQ(rules.inherit(role, from, to, general), 0) << general;
        // The product is cut to a whole number, so a total of 101 would pass on 60. The float
        // arithmetic is part of the expectation; reckoning in double could differ by one.
        const int share = general ? int(float(rules.totalLevelExp(before)) * 0.6f) : rules.totalLevelExp(before);
        // The walk is bounded by the cap of grade 0, which the receiver had beforehand, although
        // it comes out with grade 2. Raising the grade before walking the levels could therefore
        // change the result.
        const auto [level, exp] = rules.walkLevels(5, 0, rules.levelCap(0), share);
        EXPECT_EQ(hero(to)->m_level, level);
        EXPECT_EQ(hero(to)->m_exp, exp);
        EXPECT_GT(hero(to)->m_level, 5);
        EXPECT_EQ(hero(to)->m_growRate, 2) << "the better grade";
        EXPECT_EQ(
            hero(to)->m_advancedLevel,
            rules.walkRanks(0, 0, general ? int(float(rules.totalRankExp(before)) * 0.6f) : rules.totalRankExp(before))
                .first);
        // The giver is not consumed: it stays in the roster at level 1 and rank 0.
        EXPECT_EQ(hero(from)->m_level, 1);
        EXPECT_EQ(hero(from)->m_advancedLevel, 0);
        EXPECT_TRUE(role.m_commonItems.empty());
    }
}

TEST_F(HeroGrowthRulesTest, InheritanceRefusals)
{
    const X_GUID to = add(TOBIN, 5);
    const X_GUID giver = add(VEY, 20, 3);
    const X_GUID young = add(MARRA, 1);
    EXPECT_EQ(rules.inherit(role, giver, to, true), ResultText::NO_PILL);
    EXPECT_EQ(rules.inherit(role, giver, to, false), ResultText::NO_PERFECT_PILL);
    // From here on a general pill is held, so the refusals that follow must come from the other
    // checks.
    stack(HeroGrowthRules::GENERAL_PILL, 1);
    EXPECT_EQ(rules.inherit(role, to, to, true), ResultText::SAME_HERO);
    EXPECT_EQ(rules.inherit(role, X_GUID(uint64_t(9)), to, true), ResultText::NO_HERO);
    // A giver still at level 1 is refused as no material.
    EXPECT_EQ(rules.inherit(role, young, to, true), ResultText::NOT_A_MATERIAL);
    role.m_lineUp[0] = giver;
    EXPECT_EQ(rules.inherit(role, giver, to, true), ResultText::NOT_A_MATERIAL);
    // An empty guid frees the place in the line-up. Otherwise the next request would be refused
    // for the giver and not for the receiver's level.
    role.m_lineUp[0] = X_GUID();
    // The roster's first hero is the receiver, now at the cap of its grade 0 with no room for more
    // levels.
    role.m_heroes[0].m_hero.m_level = rules.levelCap(0);
    EXPECT_EQ(rules.inherit(role, giver, to, true), ResultText::AT_LEVEL_CAP);
    EXPECT_EQ(HeroGrowthRules::held(role, HeroGrowthRules::GENERAL_PILL), 1);
}

TEST_F(HeroGrowthRulesTest, DecomposingTakesOnlyUntouchedHeroesOfLevelOne)
{
    const X_GUID white = add(MARRA, 1, 1);
    const X_GUID blue = add(VEY, 1, 3);
    const X_GUID levelled = add(TOBIN, 2);
    const X_GUID trained = add(TOBIN, 1);
    edit(trained).m_trainHp = 3;
    HeroGrowthRules::Decomposed gained;
    // Each unfit hero is named after a fit one, so a rule that removed heroes while still checking
    // would lose the white hero. The count of 4 further down shows that nothing left.
    for (const X_GUID refused : {levelled, trained}) {
        const HeroRef refs[] = {{0, white}, {0, refused}};
        EXPECT_EQ(rules.decompose(role, refs, gained), ResultText::NOT_DECOMPOSABLE);
    }
    role.m_lineUp[0] = blue;
    const HeroRef battle[] = {{0, blue}};
    EXPECT_EQ(rules.decompose(role, battle, gained), ResultText::NOT_DECOMPOSABLE);
    role.m_lineUp[0] = X_GUID();
    EXPECT_EQ(role.m_heroes.size(), 4u);

    const HeroRef both[] = {{0, white}, {1, blue}};
    ASSERT_EQ(rules.decompose(role, both, gained), 0);
    // The heroes' qualities, 1 and 3, add up to these 4 shares. The stones follow quality too: the
    // first kind for quality 1, and the kind two ids later for quality 3.
    EXPECT_EQ(gained.gold, 4 * HeroGrowthRules::DECOMPOSE_GOLD);
    EXPECT_EQ(role.m_gold, gained.gold);
    EXPECT_EQ(gained.items, (std::vector<HeroGrowthRules::Gain>{{HeroGrowthRules::FIRST_SOUL_STONE, 2},
                                                                {HeroGrowthRules::FIRST_SOUL_STONE + 2, 2}}));
    EXPECT_EQ(hero(white), nullptr);
    EXPECT_EQ(hero(blue), nullptr);
    EXPECT_EQ(role.m_heroes.size(), 2u);
}

TEST_F(HeroGrowthRulesTest, RecruitingPaysByKindAndTenAtOnceGivesARareHero)
{
    int seed = 0;
    // Repeatable in place of chance: a counter stepped by 7 and wrapped into the range, both ends
    // included. For 0 to 9 it gives 0, 7, 4, 1 and so on, so the draws vary but are the same on
    // every run.
    const HeroGrowthRules::Random random = [&seed](int low, int high) { return low + (seed++ * 7) % (high - low + 1); };
    // Stands in for the making of a hero and keeps the position it is handed. The guid is built
    // from that position, so two recruits differ as long as the rules hand out different free
    // places.
    const HeroGrowthRules::MakeHero make = [](int32_t tableId, int16_t pos) {
        PlacedHero hero;
        hero.m_pos = pos;
        hero.m_hero.m_guid = X_GUID(uint64_t(9000 + pos));
        hero.m_hero.m_tableId = tableId;
        hero.m_hero.m_quality = tableId >= 52 ? 4 : 1;
        return std::optional(hero);
    };
    std::vector<int32_t> recruited;
    const int64_t now = 100000;
    // The first recruit by gold is free, and starts the wait for the next free one.
    ASSERT_EQ(rules.recruit(role, HeroGrowthRules::BY_GOLD, now, random, make, recruited), 0);
    EXPECT_EQ(HeroGrowthRules::freeRecruitWait(role, now), HeroGrowthRules::FREE_RECRUIT_WAIT);
    EXPECT_EQ(HeroGrowthRules::freeRecruitWait(role, now + 60), HeroGrowthRules::FREE_RECRUIT_WAIT - 60);
    // A minute into the wait the recruit has to be paid for, and the role has no gold yet.
    EXPECT_EQ(rules.recruit(role, HeroGrowthRules::BY_GOLD, now + 60, random, make, recruited),
              ResultText::NOT_ENOUGH_GOLD);
    // The gift of a first free recruit belongs to gold alone: the first one by gems already costs.
    EXPECT_EQ(rules.recruit(role, HeroGrowthRules::BY_GEMS, now, random, make, recruited),
              ResultText::NOT_ENOUGH_STONE);
    role.m_gold = HeroGrowthRules::GOLD_RECRUIT_PRICE;
    role.m_stone = HeroGrowthRules::GEM_RECRUIT_PRICE + HeroGrowthRules::TEN_RECRUIT_PRICE;
    ASSERT_EQ(rules.recruit(role, HeroGrowthRules::BY_GOLD, now + 60, random, make, recruited), 0);
    ASSERT_EQ(rules.recruit(role, HeroGrowthRules::BY_GEMS, now, random, make, recruited), 0);
    EXPECT_EQ(role.m_gold, 0);
    // Once the wait has run out, gold recruits for free again.
    const int32_t gold = role.m_gold;
    // The purse is empty at this point, so success can only mean that the recruit was free.
    ASSERT_EQ(rules.recruit(role, HeroGrowthRules::BY_GOLD, now + HeroGrowthRules::FREE_RECRUIT_WAIT, random, make,
                            recruited),
              0);
    EXPECT_EQ(role.m_gold, gold);
    EXPECT_EQ(role.m_stone, HeroGrowthRules::TEN_RECRUIT_PRICE);
    recruited.clear();
    ASSERT_EQ(rules.recruit(role, HeroGrowthRules::TEN_AT_ONCE, now, random, make, recruited), 0);
    EXPECT_EQ(recruited.size(), 10u);
    // One free and one paid by gold, one by gems, one more free and then ten at once: 14.
    EXPECT_EQ(role.m_heroes.size(), 14u);
    EXPECT_TRUE(std::ranges::any_of(recruited, [](int32_t id) { return id >= 52; })) << "a purple hero or better";
    std::set<int16_t> positions;
    for (const PlacedHero& hero : role.m_heroes)
        positions.insert(hero.m_pos);
    EXPECT_EQ(positions.size(), 14u) << "each recruit takes a free position";
    EXPECT_EQ(role.m_stone, 0);
    EXPECT_EQ(role.m_activity.m_spentGems, HeroGrowthRules::GEM_RECRUIT_PRICE + HeroGrowthRules::TEN_RECRUIT_PRICE)
        << "the spending awards count the jewels recruits take";
}

TEST_F(HeroGrowthRulesTest, RecruitChargesTheStorePriceToTheUnit)
{
    const auto random = [](int low, int) { return low; };
    const auto make = [](int32_t, int16_t pos) {
        PlacedHero hero;
        hero.m_pos = pos;
        hero.m_hero.m_guid = X_GUID(uint64_t(7000 + pos));
        return std::optional(hero);
    };
    // The free recruit by gold is spent, so every kind below pays.
    role.m_freeRecruitAt = 1000;
    struct Case {
        int32_t kind;
        int32_t price;
        int32_t refusal;
    };
    // The prices are written out, not taken from the constants, so a changed constant fails here.
    // Both edges are tried: one unit short is refused and left untouched, the exact price succeeds
    // and empties the purse.
    for (const Case& c : {Case{HeroGrowthRules::BY_GOLD, 50000, ResultText::NOT_ENOUGH_GOLD},
                          Case{HeroGrowthRules::BY_GEMS, 300, ResultText::NOT_ENOUGH_STONE},
                          Case{HeroGrowthRules::TEN_AT_ONCE, 2700, ResultText::NOT_ENOUGH_STONE}}) {
        SCOPED_TRACE(c.kind);
        // A reference into the role, so setting the purse sets the very currency that this kind of
        // recruit takes.
        int32_t& purse = c.kind == HeroGrowthRules::BY_GOLD ? role.m_gold : role.m_stone;
        std::vector<int32_t> recruited;
        purse = c.price - 1;
        EXPECT_EQ(rules.recruit(role, c.kind, 0, random, make, recruited), c.refusal);
        EXPECT_EQ(purse, c.price - 1);
        purse = c.price;
        ASSERT_EQ(rules.recruit(role, c.kind, 0, random, make, recruited), 0);
        EXPECT_EQ(purse, 0);
    }
}

TEST_F(HeroGrowthRulesTest, TwentyGreenSoulStonesTradeForAGreenHero)
{
    const auto random = [](int low, int) { return low; };
    const HeroGrowthRules::MakeHero make = [](int32_t tableId, int16_t pos) {
        PlacedHero hero;
        hero.m_pos = pos;
        hero.m_hero.m_tableId = tableId;
        return std::optional(hero);
    };
    const X_GUID green = stack(HeroGrowthRules::FIRST_SOUL_STONE, 12);
    stack(HeroGrowthRules::FIRST_SOUL_STONE, 7);
    // 30 units would be plenty for the trade, so the refusal below is for the kind of item, not
    // for its number.
    const X_GUID resin = stack(RESIN, 30);
    int32_t tableId = -1;
    EXPECT_EQ(rules.tradeSoulStones(role, green, random, make, tableId), ResultText::NOT_ENOUGH_MATERIALS)
        << "19 of the 20";
    EXPECT_EQ(rules.tradeSoulStones(role, resin, random, make, tableId), ResultText::NOT_A_MATERIAL);
    // Brings the stones to 12 + 7 + 3 = 22, of which 20 are taken and 2 stay. The request names
    // just the stack of 12, so the rest has to come from the other stacks of that kind.
    stack(HeroGrowthRules::FIRST_SOUL_STONE, 3);
    ASSERT_EQ(rules.tradeSoulStones(role, green, random, make, tableId), 0);
    ASSERT_EQ(role.m_heroes.size(), 1u);
    EXPECT_EQ(role.m_heroes[0].m_hero.m_tableId, tableId);
    EXPECT_EQ(tables.find<HeroAttrTable>(tableId)->quality(), 2);
    EXPECT_EQ(HeroGrowthRules::held(role, HeroGrowthRules::FIRST_SOUL_STONE), 2);
    EXPECT_EQ(HeroGrowthRules::tradeStock(HeroGrowthRules::LAST_SOUL_STONE), 320);
}

TEST_F(HeroGrowthRulesTest, ARecruitNeedsRoomInTheRoster)
{
    // Leaves five free places. A single recruit would fit, ten at once don't.
    while (role.m_heroes.size() < Role::ROSTER_SIZE - 5u)
        add(TOBIN, 1);
    // The exact price is in hand, so the full roster is the one reason to refuse, and the jewels
    // must still be there afterwards.
    role.m_stone = HeroGrowthRules::TEN_RECRUIT_PRICE;
    std::vector<int32_t> recruited;
    const auto random = [](int low, int) { return low; };
    const auto make = [](int32_t, int16_t) { return std::optional(PlacedHero{}); };
    EXPECT_EQ(rules.recruit(role, HeroGrowthRules::TEN_AT_ONCE, 0, random, make, recruited), ResultText::ROSTER_FULL);
    EXPECT_EQ(role.m_stone, HeroGrowthRules::TEN_RECRUIT_PRICE);
}

} // namespace
} // namespace zelt::devserver
