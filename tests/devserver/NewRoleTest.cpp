/*
 * Builds the seeded roles straight from the content tables, without a server, and checks what
 * their makers promise about line-ups and bags. The makers sit in tables of functions, so a role
 * is built only when its turn comes and a failure is reported under the user's name.
 */
#include "devserver/NewRole.h"

#include "devserver/RoleItems.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace zelt::devserver {
namespace {

/// The heroes standing in the line-up, in its places.
std::vector<int32_t> lineUpOf(const Role& role)
{
    std::vector<int32_t> ids;
    // The outer loop runs over the places, so the result follows the line-up's order and not the
    // roster's. Empty places add nothing: a hero, a gap and a hero give two ids.
    for (const X_GUID guid : role.m_lineUp)
        for (const PlacedHero& hero : role.m_heroes)
            if (guid.IsValid() && hero.m_hero.m_guid == guid)
                ids.push_back(hero.m_hero.m_tableId);
    return ids;
}

TEST(NewRole, EverySeededLineUpHoldsNoMoreHeroesThanAPlayerMayPick)
{
    // Declared before the world, so it is destroyed after it and the database's folder outlasts
    // the world that uses it.
    zelt::testing::TempFolder folder;
    GameWorld world(ZELT_CONTENT_DIR, (folder.path() / "roles.sqlite").string(), 0);
    // The veteran and the users made from it stand the first five heroes of the tables, the rest in the roster.
    const std::vector<int32_t> firstFive = {3, 16, 21, 27, 5};
    const struct {
        const char* who;
        std::function<std::optional<Role>()> make;
        std::vector<int32_t> lineUp;
        size_t heroes; // 0: every hero of the tables
    } cases[] = {
        {"veteran", [&] { return makeVeteranRole(world); }, firstFive, 13},
        {"climber", [&] { return makeClimberRole(world); }, firstFive, 13},
        {"wayfarer", [&] { return makeWayfarerRole(world); }, firstFive, 13},
        {"hoarder", [&] { return makeHoarderRole(world); }, firstFive, 13},
        {"smith", [&] { return makeSmithRole(world); }, firstFive, 0},
        {"strongest rival", [&] { return makeRivalRole(world, "Aldric", 40, 6, 0); }, firstFive, 6},
        {"a rival of three", [&] { return makeRivalRole(world, "Dagny", 30, 3, 1); }, {16, 21, 27}, 3},
        {"underdog", [&] { return makeUnderdogRole(world); }, {5}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        const auto role = c.make();
        ASSERT_TRUE(role);
        EXPECT_EQ(lineUpOf(*role), c.lineUp);
        // Zero leaves the size of the roster unchecked for that user; its line-up has been
        // compared above all the same.
        if (c.heroes != 0)
            EXPECT_EQ(role->m_heroes.size(), c.heroes) << "the heroes beside the line-up wait in the roster";
    }
}

TEST(NewRole, EverySeededBagBeginsAStackOfAnItemOnlyWhenItsOthersAreFull)
{
    zelt::testing::TempFolder folder;
    GameWorld world(ZELT_CONTENT_DIR, (folder.path() / "roles.sqlite").string(), 0);
    const std::pair<const char*, std::function<std::optional<Role>()>> users[] = {
        {"veteran", [&] { return makeVeteranRole(world); }},
        {"hoarder", [&] { return makeHoarderRole(world); }},
        {"smith", [&] { return makeSmithRole(world); }},
        {"underdog", [&] { return makeUnderdogRole(world); }},
        {"apprentice", [&] { return makeApprenticeRole(world); }},
    };
    for (const auto& [who, make] : users) {
        SCOPED_TRACE(who);
        const auto role = make();
        ASSERT_TRUE(role);
        // Counts, by table id, the stacks below their full size. With a stack size of 10, stacks
        // of 10, 10 and 4 count one and pass, while 10, 4 and 4 count two and fail.
        std::map<int32_t, int> partStacks;
        for (const PlacedItem& stack : role->m_commonItems)
            if (stack.m_item.m_count < stackSizeOf(world.tables, stack.m_item.m_tableId))
                ++partStacks[stack.m_item.m_tableId];
        // An item whose stacks are all full has no entry here, so asking for exactly one means at
        // most one for the bag.
        for (const auto& [tableId, count] : partStacks)
            EXPECT_EQ(count, 1) << "stacks of " << tableId << " short of full";
    }
}

} // namespace
} // namespace zelt::devserver
