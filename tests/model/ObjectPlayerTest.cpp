/*
 * Checks how the player's own object files heroes into two containers of set size, and how the
 * player data attached to it keeps the line-up, the level-up mark and the account values. The
 * tests create their objects through the rig's object manager, so a hero looked up by guid there
 * is the same pointer that a container or the line-up hands out. The tables given to the rig hold
 * only a few rows, and some expectations rest on a row being absent. Where a test ticks time, it
 * does so through the player object, which passes it on to its data.
 */
#include "model/ObjectSelf.h"

#include "FakeRequests.h"
#include "ModelRig.h"
#include "model/ObjectManager.h"
#include "model/PlayerData.h"
#include "protocol/Guid.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::ModelRig;

class ObjectPlayerTest : public ::testing::Test {
protected:
    // The cast is unchecked, so it relies on the manager building an ObjectHero for this type.
    ObjectHero* hero(uint64_t guid) { return static_cast<ObjectHero*>(objects().CreateObject(OBJECT_TYPE_HERO, guid)); }
    ObjectManager& objects() { return *rig.pool->getObjectManager(); }

    // Column 0 is the key in both tables and column 1 the value that is read. HeroRecruit has a
    // row for key 1 alone, which lets one recruit count find a price and another find none.
    ModelRig rig{{testing::plainTable("HumanLevel.tab", 2, {{{0, "1"}, {1, "0"}}, {{0, "2"}, {1, "300"}}}),
                  testing::plainTable("HeroRecruit.tab", 2, {{{0, "1"}, {1, "5000"}}})}};
    // Must stay declared after rig: members are initialised in order of declaration, and this
    // initialiser already asks the rig for its object manager.
    ObjectSelf& self = *static_cast<ObjectSelf*>(objects().CreateObject(OBJECT_TYPE_SELF, 1));
};

TEST_F(ObjectPlayerTest, ContainersKeepTheirSizesAndPositions)
{
    // Both requests exceed what a container may hold, so 500 is cut to 128 and 5 to 3.
    self.SetHeroVectorSize(500, EM_HERO_CONTAINER_ROSTER);
    self.SetHeroVectorSize(5, EM_HERO_CONTAINER_SECOND);
    EXPECT_EQ(self.GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER), 128u);
    EXPECT_EQ(self.GetHeroVectorSize(EM_HERO_CONTAINER_SECOND), 3u);
    ObjectHero* a = hero(10);
    // Positions count from 0, so 128 and 3 are the first ones past the end and neither add may
    // register the hero.
    self.Add_Hero(128, EM_HERO_CONTAINER_ROSTER, a, 0);
    self.Add_Hero(3, EM_HERO_CONTAINER_SECOND, a, 0);
    EXPECT_EQ(self.getHeroNum(EM_HERO_CONTAINER_ROSTER), 0);
    EXPECT_EQ(self.getHeroNum(EM_HERO_CONTAINER_SECOND), 0);

    self.Add_Hero(127, EM_HERO_CONTAINER_ROSTER, a, 0);
    EXPECT_EQ(self.getHero(127, EM_HERO_CONTAINER_ROSTER), a);
    EXPECT_EQ(self.getHero(128, EM_HERO_CONTAINER_ROSTER), nullptr);
    EXPECT_EQ(a->GetPos(), 127);
    self.SetHeroVectorSize(100, EM_HERO_CONTAINER_ROSTER);
    EXPECT_EQ(self.getHero(127, EM_HERO_CONTAINER_ROSTER), nullptr); // beyond the size
    EXPECT_EQ(self.getHeroNum(EM_HERO_CONTAINER_ROSTER), 0);

    // The second container belongs to the player's own object: on another player the same request
    // leaves its size at 0.
    ObjectPlayer& visitor = *static_cast<ObjectPlayer*>(objects().CreateObject(OBJECT_TYPE_PLAYER, 2));
    visitor.SetHeroVectorSize(5, EM_HERO_CONTAINER_SECOND);
    EXPECT_EQ(visitor.GetHeroVectorSize(EM_HERO_CONTAINER_SECOND), 0u);
}

TEST_F(ObjectPlayerTest, SwapsHeroesOnlyInsideTheContainersSizes)
{
    self.SetHeroVectorSize(2, EM_HERO_CONTAINER_ROSTER);
    self.SetHeroVectorSize(1, EM_HERO_CONTAINER_SECOND);
    ObjectHero* a = hero(10);
    ObjectHero* b = hero(11);
    self.Add_Hero(0, EM_HERO_CONTAINER_ROSTER, a, 0);
    self.Add_Hero(0, EM_HERO_CONTAINER_SECOND, b, 0);
    // Position 2 is the first one past a roster of size 2. A refused swap answers 0 and must leave
    // both heroes where they were.
    EXPECT_EQ(self.SwapHero(2, EM_HERO_CONTAINER_ROSTER, 0, EM_HERO_CONTAINER_SECOND), 0);
    EXPECT_EQ(self.SwapHero(0, EM_HERO_CONTAINER_ROSTER, 0, EM_HERO_CONTAINER_TYPE{2}), 0);
    EXPECT_EQ(self.getHero(0, EM_HERO_CONTAINER_ROSTER), a);
    EXPECT_EQ(self.SwapHero(0, EM_HERO_CONTAINER_ROSTER, 0, EM_HERO_CONTAINER_SECOND), 1);
    EXPECT_EQ(self.getHero(0, EM_HERO_CONTAINER_ROSTER), b);
    EXPECT_EQ(self.getHero(0, EM_HERO_CONTAINER_SECOND), a);
    // The swap also has to update what the hero itself records, or its container type would
    // disagree with the container that holds it.
    EXPECT_EQ(a->GetContainerType(), EM_HERO_CONTAINER_SECOND);
    EXPECT_EQ(self.getHeroWithTableid(b->GetTableID()), b);
}

TEST_F(ObjectPlayerTest, TheLineUpHoldsTheHeroesOfValidGuids)
{
    PlayerData& data = *self.playerData();
    X_GUID six[PlayerData::FIGHT_HEROES];
    data.SetFightHero(six);
    EXPECT_EQ(data.GetMatrixHeroNum(), 0);
    // Nobody has created heroes 20 and 21 yet. Setting the line-up makes them known to the object
    // manager, and each keeps its slot: guid 21 from index 4 is read back at index 4.
    six[1] = X_GUID(20);
    six[4] = X_GUID(21);
    six[5] = X_GUID(0); // not valid either
    data.SetFightHero(six);
    EXPECT_EQ(data.GetMatrixHeroNum(), 2);
    ObjectHero* fighter = (*data.GetFightHero())[4];
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->GetGuid(), 21u);
    EXPECT_TRUE(self.HeroIsBattle(fighter));
    EXPECT_FALSE(self.HeroIsBattle(nullptr));
    EXPECT_EQ(objects().FindInstance(OBJECT_TYPE_HERO, 20), (*data.GetFightHero())[1]);
}

TEST_F(ObjectPlayerTest, EachPlayerHasItsOwnLevelUp)
{
    PlayerData& mine = *self.playerData();
    PlayerData& theirs = *static_cast<ObjectPlayer*>(objects().CreateObject(OBJECT_TYPE_PLAYER, 2))->playerData();
    // The first level only gives a starting point. From the second call on the mark is set,
    // without comparing the values.
    mine.SetLevel(3);
    EXPECT_FALSE(mine.IsLevelUp()); // the first level is no level-up
    mine.SetLevel(3);
    EXPECT_TRUE(mine.IsLevelUp()); // even when it is unchanged
    theirs.SetLevel(9);
    // Initial clears the mark of this player alone, so the mark has to live in each PlayerData and
    // cannot be shared.
    theirs.Initial();
    EXPECT_TRUE(mine.IsLevelUp()); // viewing another player keeps the popup
    EXPECT_FALSE(theirs.IsLevelUp());
    mine.resetLevelUp();
    EXPECT_FALSE(mine.IsLevelUp());
}

TEST_F(ObjectPlayerTest, AccountValuesAreClampedAndLookedUp)
{
    testing::FakeRequests requests;
    PlayerData& data = *self.playerData();
    // Names are cut to 31 characters, so 40 go in and 31 come out.
    data.setName(std::string(40, 'n'));
    EXPECT_EQ(data.getName(), std::string(31, 'n'));
    data.SetRecruitRefreshLefttime(-5);
    EXPECT_EQ(data.GetRecruitRefreshLefttime(), 0);
    data.SetRecruitRefreshLefttime(100);
    self.Tick(30);
    EXPECT_EQ(data.GetRecruitRefreshLefttime(), 70);
    // 70 are left and 500 pass; the wait stops at 0 and does not become negative.
    self.Tick(500);
    EXPECT_EQ(data.GetRecruitRefreshLefttime(), 0);
    // Taken as a signed int, 4294967295 would be -1, and subtracting it would lengthen the wait.
    // The comparison must therefore be made before any narrowing.
    data.SetRecruitRefreshLefttime(2147483647);
    self.Tick(4294967295u); // a frame longer than any wait ends it
    EXPECT_EQ(data.GetRecruitRefreshLefttime(), 0);
    EXPECT_EQ(data.GetMaxExpWithLevel(-1), 1); // level 1's row holds 0
    EXPECT_EQ(data.GetMaxExpWithLevel(2), 300);
    // Index 3 is out of range: the write is refused, and reading it gives -1.
    EXPECT_FALSE(data.SetSacrificeAward(3, 1));
    EXPECT_EQ(data.GetSacrificeAward(3), -1);
    EXPECT_EQ(data.getFieldNum(), 80);
    EXPECT_EQ(data.getBuyFieldMoney(), 1000); // no VIP rows

    int cost = -1;
    EXPECT_TRUE(self.getRecruitHeroCostGold(cost));
    EXPECT_EQ(cost, 5000);
    data.SetRecruitHeroCount(3);
    // On failure the output is overwritten with 0, so the 5000 from the call before cannot be
    // mistaken for a price.
    EXPECT_FALSE(self.getRecruitHeroCostGold(cost));
    EXPECT_EQ(cost, 0);
    EXPECT_EQ(self.getFreshHeroMoney(), 0);

    data.SetMaxCopySceneGroupID(2);
    data.SetMaxCopySceneGroupID(3);
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"scenes 2 change"})); // asked on the first report only
}

} // namespace
} // namespace zelt
