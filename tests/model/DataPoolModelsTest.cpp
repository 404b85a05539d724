/*
 * Tests the models as a set, wired together by the DataPool that ModelRig provides. Initial
 * creates them and Release drops them, and between the two the pool's Tick drives their
 * countdowns. Items and heroes belong to the ObjectManager while several models hold pointers to
 * them, so destroying one has to clear those pointers. The last test follows a change of player
 * data through the pool to the campaign map and on to a request to the server, which FakeRequests
 * records as text.
 */
#include "model/DataPool.h"

#include "FakeRequests.h"
#include "ModelRig.h"
#include "model/ChatData.h"
#include "model/CopySceneManager.h"
#include "model/GetGoods.h"
#include "model/HeartBeatData.h"
#include "model/HuoDongData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/QuJingData.h"
#include "model/SelfBagData.h"
#include "model/SportsData.h"
#include "model/WoodsData.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

TEST(DataPoolModelsTest, EveryModelLivesFromInitialToRelease)
{
    testing::ModelRig rig;
    DataPool& pool = *rig.pool;
    // Several rounds are needed to show that Initial can rebuild the pool after Release. The chat
    // line, goods and tip items added at the end of a round give Release something to drop.
    for (int round = 0; round < 3; ++round) {
        EXPECT_NE(pool.getBagData(), nullptr);
        EXPECT_NE(pool.getShopData(), nullptr);
        EXPECT_NE(pool.GetChatData(), nullptr);
        EXPECT_NE(pool.getMailData(), nullptr);
        EXPECT_NE(pool.getSportsData(), nullptr);
        EXPECT_NE(pool.getLootData(), nullptr);
        EXPECT_NE(pool.getEscortData(), nullptr);
        EXPECT_NE(pool.getHuoDongData(), nullptr);
        EXPECT_NE(pool.getAchievementData(), nullptr);
        EXPECT_NE(pool.getGuideData(), nullptr);
        EXPECT_NE(pool.getQuestData(), nullptr);
        EXPECT_NE(pool.GetWoodData(), nullptr);
        EXPECT_NE(pool.GetQuJingData(), nullptr);
        EXPECT_NE(pool.GetBloodData(), nullptr);
        EXPECT_NE(pool.getCopySceneManager(), nullptr);
        EXPECT_NE(pool.GetNoticeData(), nullptr);
        pool.GetChatData()->AddChatMsg(Record());
        pool.setGetGoods(std::make_unique<GetGoods>());
        pool.setTipItems({{12000001, 2}});

        pool.Release();
        EXPECT_EQ(pool.getBagData(), nullptr);
        EXPECT_EQ(pool.GetChatData(), nullptr);
        EXPECT_EQ(pool.GetQuJingData(), nullptr);
        EXPECT_EQ(pool.getGetGoods(), nullptr);
        EXPECT_TRUE(pool.getTipItems().empty());
        pool.Initial();
        EXPECT_EQ(pool.GetChatData()->GetMsgNumber(0), 0); // a new start is empty
    }
}

TEST(DataPoolModelsTest, TheTickDrivesTheTimedModels)
{
    // The timer reads this variable through the lambda's reference, so assigning to it moves the
    // clock. It has to outlive the timer.
    uint64_t now = 0;
    SystemTimer timer{[&now] { return now; }, [] { return int64_t{0}; }};
    timer.Initial();
    testing::FakeRequests requests;
    testing::ModelRig rig{{TableText{"config.tab", 3, {{1, "STRING"}}, {{{0, "11"}, {2, "5"}}}}}};
    DataPool& pool = *rig.pool;

    GCArenaAskEnterRetPacket arena;
    // The packet gives this cooldown in seconds: 2 becomes 2000 ms, and the tick of 1000 leaves
    // the 1000 expected below. The wood cooldown is set in milliseconds, so 1500 leaves 500.
    arena.m_fightCd = 2;
    pool.getSportsData()->OnServerData(&arena);
    pool.GetWoodData()->GetSelfWoodData()->SetRobCD(1500);
    GCOpenQuJingUIPacket journey;
    QuJingPackData traveller;
    traveller.m_player = X_GUID(7);
    // One second is exactly what the tick takes away, so this traveller's slot is null afterwards.
    traveller.m_remainingSeconds = 1;
    journey.m_convoys.add(traveller);
    pool.GetQuJingData()->SetQujingData(&journey);
    pool.getHuoDongData()->setShakeTimeRunning(true);

    // The clock jumps by 10001 while the pool is told that 1000 have passed. The countdowns follow
    // the argument of Tick: had they followed the clock, the cooldowns below would have run out.
    // The timer ticks first so that the pool sees the new time.
    now = 10001;
    timer.Tick(0);
    pool.Tick(1000);
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"heartbeat"}));
    EXPECT_EQ(pool.getSportsData()->GetFightCD(), 1000);
    EXPECT_EQ(pool.GetWoodData()->GetSelfWoodData()->GetRobCD(), 500);
    EXPECT_EQ(pool.GetQuJingData()->getPlayers()[0], nullptr);
    EXPECT_EQ(pool.getHuoDongData()->getShakeTime(), 4000);
}

TEST(DataPoolModelsTest, ADestroyedItemOrHeroIsForgottenByTheModels)
{
    testing::ModelRig rig;
    DataPool& pool = *rig.pool;
    ObjectManager& objects = *pool.getObjectManager();
    // The bag and the goods record hold this same pointer, and the item belongs to the
    // ObjectManager. DestroyItem must reach both holders, or they would keep a dangling pointer.
    // The resolve entry itself stays, with a null item.
    Item* potion = objects.CreateItem(12000001, 5);
    pool.getBagData()->SetBagSize(EM_ITEM_CONTAINER_COMMON, 1);
    pool.getBagData()->AddItemToBag(0, EM_ITEM_CONTAINER_COMMON, potion, 0);
    auto goods = std::make_unique<GetGoods>();
    goods->addResolveItem(potion, 1, EM_ITEM_CONTAINER_COMMON);
    pool.setGetGoods(std::move(goods));
    objects.DestroyItem(potion);
    EXPECT_EQ(pool.getBagData()->getItem(0, EM_ITEM_CONTAINER_COMMON), nullptr);
    EXPECT_EQ(pool.getGetGoods()->getResolveItem(0).item, nullptr);

    auto* self = dynamic_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
    auto* hero = dynamic_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 40));
    hero->SetTableID(5);
    self->SetHeroVectorSize(1, EM_HERO_CONTAINER_ROSTER);
    self->Add_Hero(0, EM_HERO_CONTAINER_ROSTER, hero, 0);
    // The journey picks its heroes by table id, here 5, with 0 for an unused place. The wood
    // defenders below are found by guid, here 40, so one hero is reached in two different ways.
    const int ids[] = {5, 0, 0, 0, 0, 0};
    QuJingData& journey = *pool.GetQuJingData();
    journey.SetHeroTableID(ids);
    // Stops here if the hero was not found, since the empty list checked after the cleanup would
    // then prove nothing.
    ASSERT_TRUE(journey.isQuJingHeroGet());
    cMyWoodData tree;
    tree.m_defenders[0] = X_GUID(40);
    pool.GetWoodData()->GetSelfWoodData()->HandleData(&tree);
    ASSERT_EQ(pool.GetWoodData()->GetSelfWoodData()->getDefenders()[0], hero);

    // Destroys the hero together with the other objects. The journey's list shrinks to nothing,
    // while the defenders keep their fixed places and the slot becomes null.
    objects.cleanObjectMap();
    EXPECT_TRUE(journey.getQuJingHeros().empty());
    EXPECT_EQ(pool.GetWoodData()->GetSelfWoodData()->getDefenders()[0], nullptr);
}

TEST(DataPoolModelsTest, TheFirstChapterReportOpensTheCampaign)
{
    testing::FakeRequests requests;
    // Two chapters whose stage list is -1, so they have no stages: the test needs just their ids
    // and open states.
    testing::ModelRig rig{{TableText{"CopySceneGroup.tab",
                                     5,
                                     {{1, "STRING"}, {2, "STRING"}, {4, "STRING"}},
                                     {{{0, "1"}, {4, "-1"}}, {{0, "2"}, {4, "-1"}}}}}};
    ObjectManager& objects = *rig.pool->getObjectManager();
    auto* self = dynamic_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
    // Setting the value on the player data is the one trigger. It must open chapter 1, leave
    // chapter 2 closed and send a single request for the scenes of chapter 1.
    self->playerData()->SetMaxCopySceneGroupID(1);
    const CopySceneManager& campaign = *rig.pool->getCopySceneManager();
    EXPECT_TRUE(campaign.getCopySceneGroupById(1)->isEnable());
    EXPECT_FALSE(campaign.getCopySceneGroupById(2)->isEnable());
    EXPECT_EQ(campaign.getMaxEnableGroup(), campaign.getCopySceneGroupById(1));
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"scenes 1 change"}));
}

} // namespace
} // namespace zelt
