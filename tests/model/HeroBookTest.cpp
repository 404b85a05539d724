#include "model/HeroBook.h"

#include "ModelRig.h"
#include "engine/Files.h"
#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "services/DataBaseSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelt {
namespace {

/// A roster of the given hero table ids, two of the first kind, in a container with an empty place between.
ObjectSelf& rosterOf(ObjectManager& objects, const std::vector<int>& ids)
{
    auto* self = dynamic_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
    self->SetHeroVectorSize(static_cast<unsigned>(ids.size() + 2), EM_HERO_CONTAINER_ROSTER);
    int position = 0;
    for (const int id : ids) {
        auto* hero = dynamic_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 100 + position));
        hero->SetTableID(id);
        self->Add_Hero(position, EM_HERO_CONTAINER_ROSTER, hero, 0);
        position += position == 0 ? 2 : 1;
    }
    return *self;
}

std::vector<int> idsOf(const std::vector<HeroBookEntry>& entries, bool held)
{
    std::vector<int> ids;
    for (const HeroBookEntry& entry : entries)
        if (entry.held == held)
            ids.push_back(entry.tableId);
    return ids;
}

TEST(HeroBookTest, ListsEveryHeroOfTheShippedTableByGradeAndMarksTheHeldOnes)
{
    Files files;
    files.addSearchPath(ZELT_CONTENT_SOURCE "/tables");
    DataBaseSystem database(files);
    database.Initial();
    DataPool pool;
    pool.Initial();
    // Bram twice, Ysolde and Captain Vey.
    const ObjectSelf& self = rosterOf(*pool.getObjectManager(), {5, 5, 86, 11});

    const std::vector<HeroBookEntry> book = heroBook(&self);
    ASSERT_EQ(book.size(), 24u);
    EXPECT_TRUE(std::ranges::is_sorted(book, {}, &HeroBookEntry::quality));
    EXPECT_EQ(book.front().quality, 1);
    EXPECT_EQ(book.back().quality, 6);
    // Within a grade, the table's order: the white heroes first, Tobin Reed leading.
    EXPECT_EQ(book.front().tableId, 3);
    EXPECT_EQ(idsOf(book, true), (std::vector<int>{5, 11, 86}));
    EXPECT_EQ(heldCount(book), 3);
    EXPECT_EQ(heldCount(heroBook(nullptr)), 0);
    pool.Release();
}

TEST(HeroBookTest, LeavesOutCardsThatAreNoHeroesAndTheWarTreesGuardians)
{
    testing::ModelRig rig({testing::heroAttrTable({
        {{0, "11"}, {1, "12050011"}, {4, "3"}},
        {{0, "40"}, {1, "1"}, {4, "1"}},          // an experience card
        {{0, "1001"}, {1, "12051001"}, {4, "2"}}, // a guardian of the war tree
        {{0, "3"}, {1, "12050003"}, {4, "1"}},
        {{0, "999"}, {1, "12050999"}, {4, "3"}},
    })});
    const ObjectSelf& self = rosterOf(*rig.pool->getObjectManager(), {11, 1001, 40});

    const std::vector<HeroBookEntry> book = heroBook(&self);
    EXPECT_EQ(idsOf(book, true), (std::vector<int>{11}));
    EXPECT_EQ(idsOf(book, false), (std::vector<int>{3, 999}));
    EXPECT_EQ(book.front().tableId, 3);
}

} // namespace
} // namespace zelt
