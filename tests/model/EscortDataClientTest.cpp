/*
 * Checks how the escort record ties a reward's table id to its display item, and which fields
 * survive its two resets, Initial() and cleanUp(). The fixture has already called Initial() once
 * before a test body runs, so a test that calls it again checks a reset of a record in use.
 */
#include "model/EscortDataClient.h"

#include "ModelRig.h"
#include "model/ItemCommon.h"
#include "model/ObjectManager.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

class EscortDataClientTest : public ::testing::Test {
protected:
    EscortDataClientTest() { escort.Initial(); }

    // Declared before the client, so the table and the object pool exist before it is built and
    // are destroyed after it. The two rows are the ids with a display item; 12000099 has none.
    testing::ModelRig rig{{TableText{"CommonItem.tab",
                                     6,
                                     {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}},
                                     {{{0, "12000001"}, {1, "Silk"}}, {{0, "12000002"}, {1, "Jade"}}}}}};
    EscortDataClient escort;
};

TEST_F(EscortDataClientTest, StartsWithNothingReceived)
{
    EXPECT_EQ(escort.getConvoyUIViewStatus(), EscortDataClient::CONVOY_NOTHING_RECEIVED);
    EXPECT_EQ(escort.getItemID(), -1);
    EXPECT_EQ(escort.getSpecialItemID(), -1);
    EXPECT_EQ(escort.getEscrotTable(), -1);
    EXPECT_EQ(escort.getRemainingTime(), 100);
    EXPECT_EQ(escort.getItemComm(), nullptr);
}

TEST_F(EscortDataClientTest, TakesTheDisplayItemsOfTheRewards)
{
    ObjectManager& objects = *rig.pool->getObjectManager();
    escort.setItemID(12000001);
    escort.setSpecialItemID(12000002);
    Item* silk = objects.FindFakeItem(12000001, ObjectManager::FAKE_COMMON);
    ASSERT_NE(silk, nullptr);
    EXPECT_EQ(escort.getItemComm(), silk);
    EXPECT_EQ(escort.getSpecialItemComm(), objects.FindFakeItem(12000002, ObjectManager::FAKE_COMMON));

    escort.setItemID(12000099); // no display item: the reward item stays
    // The id is stored even when the lookup finds nothing, so id and item can disagree from here
    // on.
    EXPECT_EQ(escort.getItemID(), 12000099);
    EXPECT_EQ(escort.getItemComm(), silk);
}

TEST_F(EscortDataClientTest, InitialKeepsTheRewardItemsAndTheScreenState)
{
    escort.setItemID(12000001);
    escort.setConvoyUIViewStatus(EscortDataClient::CONVOY_RUNNING);
    escort.setCurrTime(900);
    escort.setEscortNum(2);
    // Afterwards the item pointer is still set although the id is back at -1, so a non-null item
    // does not prove that an id is set.
    escort.Initial();
    EXPECT_NE(escort.getItemComm(), nullptr);
    EXPECT_EQ(escort.getConvoyUIViewStatus(), EscortDataClient::CONVOY_RUNNING);
    EXPECT_EQ(escort.getCurrTime(), 900u);
    EXPECT_EQ(escort.getEscortNum(), 0);
    EXPECT_EQ(escort.getItemID(), -1);
}

TEST_F(EscortDataClientTest, CleanUpForgetsTheEscortButNotTheCounts)
{
    escort.setEscrotLvl(3);
    escort.setEscortNum(2);
    escort.setEscrotMoney(500);
    escort.setItemID(12000001);
    escort.setItemCount(4);
    // Unlike Initial(), this drops the item pointer together with the id, and it leaves the escort
    // number at 2.
    escort.cleanUp();
    EXPECT_EQ(escort.getEscrotLvl(), 3);
    EXPECT_EQ(escort.getEscortNum(), 2);
    EXPECT_EQ(escort.getEscrotMoney(), 0);
    EXPECT_EQ(escort.getItemComm(), nullptr);
    EXPECT_EQ(escort.getItemID(), -1);
    EXPECT_EQ(escort.getItemCount(), 0);
}

} // namespace
} // namespace zelt
