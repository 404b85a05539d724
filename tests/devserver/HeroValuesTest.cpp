// A hero's values as the server reckons them from the published tables: the base of its level and grade, its rank's
// bonus, the training it kept and the pieces it wears, and the store that keeps every role's heroes reckoned.
#include "devserver/HeroValues.h"
#include "devserver/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelt::devserver {
namespace {

constexpr int32_t VEY = 11;                 // grow rate 2; attack 86 growing 80 hundredths, defence 44, HP 760, MP 100
constexpr int32_t YSOLDE = 86;              // grow rate 5; the one hero the striders raise
constexpr int32_t GRIMWALD = 88;            // the same defence as Ysolde's
constexpr int32_t IRON_SWORD = 10010001;    // attack 12, 100 a strengthen step, quality 1
constexpr int32_t STORMSTRIDERS = 10040004; // defence 72, +10 % of it for Ysolde

// One piece to wear. The stars go into the item's strengthen level and the refine level into its
// compound level.
struct Worn {
    int32_t tableId;
    int stars;
    int refineLevel;
};

// One row of the table test: how the hero is set up and what must come out. The arrays share one
// order, HP, MP, attack, defence, and the checks build theirs in the same order.
struct Case {
    const char* what;
    int32_t tableId;
    int level, growRate, rank;
    std::array<int, 4> kept;   // HP, MP, attack, defence
    std::array<int, 4> rolled; // not kept yet
    std::vector<Worn> pieces;
    std::array<int, 4> values; // HP, MP, attack, defence
};

// Builds a role with a single hero, whose reckoned values are left unset: they are for
// reckonHeroes to fill in.
Role roleWith(const Case& c)
{
    Role role;
    PlacedHero placed;
    HeroAttrData& hero = placed.m_hero;
    hero.m_guid = X_GUID(uint64_t(100));
    hero.m_tableId = c.tableId;
    hero.m_level = c.level;
    hero.m_growRate = c.growRate;
    hero.m_advancedLevel = c.rank;
    hero.m_hpBeforeTraining = c.kept[0];
    hero.m_mpBeforeTraining = c.kept[1];
    hero.m_attackBeforeTraining = c.kept[2];
    hero.m_defenceBeforeTraining = c.kept[3];
    hero.m_trainHp = c.rolled[0];
    hero.m_trainMp = c.rolled[1];
    hero.m_trainAttack = c.rolled[2];
    hero.m_trainDefence = c.rolled[3];
    // A piece exists twice over: as an item in the role's equipment and as a guid in the hero's
    // slot. Slots are filled in the order listed, whatever the piece, so a case may not list more
    // pieces than a hero has slots.
    for (size_t i = 0; i < c.pieces.size(); ++i) {
        PlacedItem item;
        item.m_pos = int16_t(i);
        item.m_item.m_guid = X_GUID(uint64_t(200 + i));
        item.m_item.m_tableId = c.pieces[i].tableId;
        item.m_item.m_equip.m_strengthenLevel = c.pieces[i].stars;
        item.m_item.m_equip.m_compoundLevel = c.pieces[i].refineLevel;
        role.m_equipment.add(item);
        hero.m_equipment[i].m_equip = item.m_item.m_guid;
    }
    role.m_heroes.add(placed);
    return role;
}

TEST(HeroValues, AHerosValuesFollowItsLevelGradeRankTrainingAndEquipment)
{
    const GameTables tables(ZELT_CONTENT_DIR);
    const std::array<int, 4> none{};
    // Most rows change one thing against Vey at level 30, so the differences can be followed. Rank
    // 5 turns 897 HP into 986.7, and the fraction is dropped: 986. The plain sword lifts attack
    // from 114 to 126. With 5 stars and refine 2 it gives 12.24 + 5.1, which ends at 131.
    const Case cases[] = {
        {"level 1 of its own grade", VEY, 1, 2, 0, none, none, {}, {787, 102, 90, 47}},
        {"level 30 grows every value", VEY, 30, 2, 0, none, none, {}, {897, 113, 114, 62}},
        {"the next grade's factor", VEY, 30, 3, 0, none, none, {}, {902, 114, 115, 62}},
        {"rank 5 adds 10 % of the base", VEY, 30, 2, 5, none, none, {}, {986, 124, 125, 68}},
        {"the kept training adds, a roll not kept does not",
         VEY,
         30,
         2,
         0,
         {4, 3, 2, 1},
         {9, 9, 9, 9},
         {},
         {901, 116, 116, 63}},
        {"a sword adds its attack", VEY, 30, 2, 0, none, none, {{IRON_SWORD, 0, 0}}, {897, 113, 126, 62}},
        {"its stars and refine add more: 12 x 1.02 and 5 x 1.02",
         VEY,
         30,
         2,
         0,
         none,
         none,
         {{IRON_SWORD, 5, 2}},
         {897, 113, 131, 62}},
        {"the striders add 10 % for the hero they name",
         YSOLDE,
         1,
         5,
         0,
         none,
         none,
         {{STORMSTRIDERS, 0, 0}},
         {1186, 109, 122, 156}},
        {"and their plain defence for another",
         GRIMWALD,
         1,
         5,
         0,
         none,
         none,
         {{STORMSTRIDERS, 0, 0}},
         {1195, 107, 132, 151}},
    };
    for (const Case& c : cases) {
        Role role = roleWith(c);
        // Works on the role in place, so the hero has to be read after this call.
        reckonHeroes(tables, role);
        const HeroAttrData& hero = role.m_heroes[0].m_hero;
        EXPECT_EQ((std::array{hero.m_hp, hero.m_mp, hero.m_physicAttack, hero.m_physicDefence}), c.values) << c.what;
        EXPECT_EQ((std::array{hero.m_maxHp, hero.m_maxMp, hero.m_magicAttack, hero.m_magicDefence}), c.values)
            << c.what << ": the highest and the magic values are the same";
    }
}

TEST(HeroValues, AHeroWithoutItsRowKeepsItsValues)
{
    const GameTables tables(ZELT_CONTENT_DIR);
    // No row of the hero table has the id 9999, so there is no base to reckon from.
    Role role = roleWith({"", 9999, 30, 2, 0, {}, {}, {}, {}});
    PlacedHero hero = role.m_heroes[0];
    hero.m_hero.m_hp = 55;
    role.m_heroes[0] = hero;
    // Must leave the 55 set above alone: a hero that can't be reckoned is passed over, not set to
    // zero.
    reckonHeroes(tables, role);
    EXPECT_EQ(role.m_heroes[0].m_hero.m_hp, 55);
}

TEST(HeroValues, TheWorldsStoreReckonsTheRolesItKeepsAndReads)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "hero-values-store";
    // A database left by an earlier run would bring its roles along, so the folder is removed
    // before it is created anew.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameWorld world(ZELT_CONTENT_DIR, (folder / "roles.db").string(), 1);
    Role role = roleWith({"", VEY, 30, 2, 0, {}, {}, {}, {}});
    // Saving reckons the role that was passed in, not just what is stored: the caller's own copy
    // holds 897 HP afterwards.
    ASSERT_TRUE(world.roles.save("someone", role));
    EXPECT_EQ(role.m_heroes[0].m_hero.m_hp, 897) << "the role saved is reckoned";

    // A role stored before its values were reckoned reads reckoned.
    RoleStore plain((folder / "roles.db").string());
    Role stale = roleWith({"", VEY, 1, 2, 0, {}, {}, {}, {}});
    ASSERT_TRUE(plain.save("earlier", stale));
    const auto read = world.roles.find("earlier");
    ASSERT_TRUE(read);
    // These are the values of Vey at level 1 from the table test above, so they were reckoned on
    // the way out of the store.
    EXPECT_EQ(read->m_heroes[0].m_hero.m_hp, 787);
    EXPECT_EQ(read->m_heroes[0].m_hero.m_magicAttack, 90);
}

} // namespace
} // namespace zelt::devserver
