// The server's rules of feeding and training a hero, on the published tables: what each request costs, what it
// refuses and with which text, and what it leaves the role. The walks agree with the client's previews.
#include "devserver/HeroTrainingRules.h"
#include "devserver/ResultText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zelt::devserver {
namespace {

constexpr int32_t BRAM = 5;               // green, grow rate 1 (cap 38), growth coefficient 12
constexpr int32_t MINOR_TONIC = 12021001; // 1000 experience
constexpr int32_t GRAND_TONIC = 12021003; // 25000 experience
constexpr int32_t SOUL_STONE = 12051166;  // no experience

class HeroTrainingRulesTest : public ::testing::Test {
protected:
    // Guid and position follow the roster's size. The hero starts without experience or training
    // unless a test sets them through edit.
    X_GUID add(int32_t tableId, int32_t level, int growRate)
    {
        PlacedHero hero;
        hero.m_pos = int16_t(role.m_heroes.size());
        hero.m_hero.m_guid = X_GUID(uint64_t(1000 + role.m_heroes.size()));
        hero.m_hero.m_tableId = tableId;
        hero.m_hero.m_level = level;
        hero.m_hero.m_growRate = growRate;
        role.m_heroes.add(hero);
        return hero.m_hero.m_guid;
    }
    X_GUID stack(int32_t tableId, int count)
    {
        PlacedItem item;
        item.m_pos = int16_t(role.m_commonItems.size());
        item.m_item.m_tableId = tableId;
        item.m_item.m_guid = X_GUID(uint64_t(5000 + role.m_commonItems.size()));
        item.m_item.m_count = uint8_t(count);
        role.m_commonItems.add(item);
        return item.m_item.m_guid;
    }
    // Throws for an unknown guid, as feeding and training are not expected to remove a hero.
    const HeroAttrData& hero(X_GUID guid) const
    {
        for (const PlacedHero& placed : role.m_heroes)
            if (placed.m_hero.m_guid == guid)
                return placed.m_hero;
        throw std::out_of_range("no such hero");
    }
    HeroAttrData& edit(X_GUID guid)
    {
        for (size_t i = 0; i < role.m_heroes.size(); ++i)
            if (role.m_heroes[i].m_hero.m_guid == guid)
                return role.m_heroes[i].m_hero;
        throw std::out_of_range("no such hero");
    }
    // Counts one stack by its guid, not all stacks of a kind. A stack that has left the bag reads
    // as 0, so this can't tell it from an empty one still there.
    int held(X_GUID guid) const
    {
        for (const PlacedItem& item : role.m_commonItems)
            if (item.m_item.m_guid == guid)
                return item.m_item.m_count;
        return 0;
    }
    // The first field stays 0 wherever the stack lies. The minor tonics of the first test lie at
    // position 1 and are used all the same, so it is the guid that finds the stack.
    static ItemAmount use(X_GUID guid, int count) { return {0, guid, count}; }

    // Declared before the rules, which are constructed from it.
    GameTables tables{ZELT_CONTENT_DIR};
    HeroTrainingRules rules{tables};
    Role role;
};

TEST_F(HeroTrainingRulesTest, FeedingWalksTheLevelsAsThePreviewDoesAndUsesTheUnitsNamed)
{
    // Levels 30 and 31 take 55 200 and 58 900: five grand tonics end at level 32 with 10 900.
    const X_GUID bram = add(BRAM, 30, 1);
    const X_GUID grand = stack(GRAND_TONIC, 8);
    const X_GUID minor = stack(MINOR_TONIC, 3);
    const ItemAmount picks[] = {use(grand, 3), use(minor, 1), use(grand, 2)};
    // Takes the first two picks alone: 3 x 25 000 + 1000 = 76 000. Level 30 uses 55 200 of it and
    // the remaining 20 800 is short of the 58 900 for level 31.
    ASSERT_EQ(rules.feed(role, bram, std::span(picks).first(2)), 0);
    EXPECT_EQ(hero(bram).m_level, 31);
    EXPECT_EQ(hero(bram).m_exp, 75000 + 1000 - 55200);
    // Back to the starting point, so that the second feeding can be reckoned from level 30 with an
    // empty bar. The bag is not reset: 5 grand tonics are left, just what is named next.
    edit(bram).m_level = 30;
    edit(bram).m_exp = 0;
    const ItemAmount twice[] = {use(grand, 3), use(grand, 2)}; // one stack named twice counts as five of it
    ASSERT_EQ(rules.feed(role, bram, twice), 0);
    EXPECT_EQ(hero(bram).m_level, 32);
    EXPECT_EQ(hero(bram).m_exp, 10900);
    EXPECT_EQ(held(grand), 0) << "an emptied stack leaves the bag";
    EXPECT_EQ(held(minor), 2);
}

TEST_F(HeroTrainingRulesTest, FeedingStopsAtTheCapWithAFullBarAndRefusesBeyondIt)
{
    const X_GUID bram = add(BRAM, 36, 1);
    const X_GUID grand = stack(GRAND_TONIC, 10);
    const ItemAmount all[] = {use(grand, 10)};
    ASSERT_EQ(rules.feed(role, bram, all), 0);
    // The 250 000 fed would fill far more than one bar, but the level stops at the cap of grow
    // rate 1 and the experience at that level's full need.
    EXPECT_EQ(hero(bram).m_level, 38);
    EXPECT_EQ(hero(bram).m_exp, 88160) << "the cap with its bar full";
    const X_GUID more = stack(MINOR_TONIC, 1);
    const ItemAmount one[] = {use(more, 1)};
    // With the bar full there is nothing left to gain, so the tonic is refused and kept.
    EXPECT_EQ(rules.feed(role, bram, one), ResultText::AT_LEVEL_CAP);
    EXPECT_EQ(held(more), 1);
}

TEST_F(HeroTrainingRulesTest, FeedingRefusesWhatTheBagDoesNotHoldOrWhatGivesNoExperience)
{
    const X_GUID bram = add(BRAM, 10, 1);
    const X_GUID minor = stack(MINOR_TONIC, 2);
    const X_GUID stones = stack(SOUL_STONE, 5);
    struct Case {
        std::vector<ItemAmount> items;
        int32_t refusal;
    };
    // The second case names one stack twice, 2 + 1 of the 2 held, so the units must be summed
    // before they are judged. An unknown stack and a count of 0 get the same text as too few,
    // while an empty request is answered as if no hero were named.
    const Case cases[] = {
        {{use(minor, 3)}, ResultText::NOT_ENOUGH_MATERIALS},
        {{use(minor, 2), use(minor, 1)}, ResultText::NOT_ENOUGH_MATERIALS},
        {{use(X_GUID(uint64_t(77)), 1)}, ResultText::NOT_ENOUGH_MATERIALS},
        {{use(minor, 0)}, ResultText::NOT_ENOUGH_MATERIALS},
        {{use(stones, 1)}, ResultText::NOT_EXPERIENCE},
        {{}, ResultText::NO_HERO},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.feed(role, bram, c.items), c.refusal);
    // A valid pick, so that the unknown hero is the only reason for the refusal.
    const ItemAmount fine[] = {use(minor, 1)};
    EXPECT_EQ(rules.feed(role, X_GUID(uint64_t(9)), fine), ResultText::NO_HERO);
    EXPECT_EQ(hero(bram).m_level, 10);
    EXPECT_EQ(held(minor), 2) << "a refusal leaves the bag as it was";
}

TEST_F(HeroTrainingRulesTest, TrainingRefusesInTheOrderOfItsCosts)
{
    const auto highest = [](int, int high) { return high; };
    const X_GUID bram = add(BRAM, 30, 1);
    const X_GUID fresh = add(BRAM, 1, 1);
    struct Case {
        const char* what;
        X_GUID hero;
        int mode, pills;
        int32_t gold, gems, refusal;
    };
    // The amounts sit just under what is asked: 49 draughts of 50, 9 gems of 10, 299 999 gold of
    // 300 000. The other costs of such a case are covered, so its text can come from one check
    // alone.
    const Case cases[] = {
        {"no such hero", X_GUID(uint64_t(9)), 0, 50, 100000, 100, ResultText::NO_HERO},
        {"an unknown mode", bram, 7, 50, 100000, 100, ResultText::NO_HERO},
        {"too few draughts", bram, 1, 49, 1000000, 100, ResultText::NOT_ENOUGH_PILLS},
        {"too few gems in hand", bram, 0, 5, 100000, 9, ResultText::NOT_ENOUGH_GEMS},
        {"too little gold: level 30 pays 300 000", bram, 1, 50, 299999, 100, ResultText::NOT_ENOUGH_GOLD},
        {"level 1 has nothing to train", fresh, 0, 5, 100000, 100, ResultText::TOO_LOW_TO_TRAIN},
    };
    for (const Case& c : cases) {
        // Each case clears the bag and sets its own purse, then the whole role is put back, so no
        // case depends on the one before it.
        Role before = role;
        role.m_commonItems.clear();
        stack(HeroTrainingRules::TRAINING_PILL, c.pills);
        role.m_gold = c.gold;
        role.m_stone = c.gems;
        EXPECT_EQ(rules.train(role, c.hero, c.mode, highest), c.refusal) << c.what;
        EXPECT_EQ(role.m_gold, c.gold) << c.what;
        role = before;
    }
}

TEST_F(HeroTrainingRulesTest, TrainingRollsFromTheKeptValuesWithinThePotentialAndKeepTakesTheRoll)
{
    // Level 30, growth 12: a potential of 348, of which 340 is kept already.
    const X_GUID bram = add(BRAM, 30, 1);
    // The kept values add up to 100 + 100 + 100 + 40 = 340. That leaves 348 - 340 = 8 to gain,
    // less than the highest roll of 10.
    edit(bram).m_hpBeforeTraining = 100;
    edit(bram).m_mpBeforeTraining = 100;
    edit(bram).m_attackBeforeTraining = 100;
    edit(bram).m_defenceBeforeTraining = 40;
    const X_GUID pills = stack(HeroTrainingRules::TRAINING_PILL, 60);
    role.m_gold = 400000;
    role.m_stone = 50;
    const auto highest = [](int, int high) { return high; };
    ASSERT_EQ(rules.train(role, bram, 1, highest), 0);
    // HP is rolled first and uses up the last 8, which is why the other three stay where they were
    // even with the highest rolls.
    EXPECT_EQ(hero(bram).m_trainHp, 108) << "10 rolled, 8 left of the potential";
    EXPECT_EQ(hero(bram).m_trainMp, 100);
    EXPECT_EQ(hero(bram).m_trainAttack, 100);
    EXPECT_EQ(hero(bram).m_trainDefence, 40);
    EXPECT_EQ(hero(bram).m_hpBeforeTraining, 100) << "the kept values wait for keep";
    EXPECT_EQ(held(pills), 10);
    EXPECT_EQ(role.m_gold, 100000);

    const auto lowest = [](int low, int) { return low; };
    // Starts again from the kept 100 and not from the 108 rolled before: a roll that wasn't kept
    // is simply replaced.
    ASSERT_EQ(rules.train(role, bram, 2, lowest), 0) << "a gem training never loses";
    EXPECT_EQ(hero(bram).m_trainHp, 100);
    EXPECT_EQ(role.m_stone, 40);
    EXPECT_EQ(role.m_activity.m_spentGems, 10) << "counted for the spending awards";
    ASSERT_EQ(rules.train(role, bram, 0, lowest), 0);
    EXPECT_EQ(hero(bram).m_trainDefence, 37) << "a gold training may lose up to 3";
    // Keep copies the last roll over the kept values. That roll lost 3 throughout, so defence goes
    // from 40 to 37 and HP from 100 to 97.
    ASSERT_EQ(rules.train(role, bram, HeroTrainingRules::KEEP, lowest), 0);
    EXPECT_EQ(hero(bram).m_defenceBeforeTraining, 37);
    EXPECT_EQ(hero(bram).m_hpBeforeTraining, 97);
    // A copy taken after the first keep, to show that keeping the same roll again succeeds without
    // altering the role.
    Role kept = role;
    EXPECT_EQ(rules.train(role, bram, HeroTrainingRules::KEEP, lowest), 0) << "a roll equal to the kept one is kept";
    EXPECT_EQ(role.image(), kept.image()) << "and changes nothing";
}

} // namespace
} // namespace zelt::devserver
