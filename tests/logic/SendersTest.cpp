/*
 * Calls the static senders over a live connection and checks the packets that reach the test
 * server, along with the events and model changes the calls cause. The fixture first completes the
 * role-list exchange and clears its traces, so a test sees only its own requests. Each check then
 * runs the calls through sent(), which returns the raw requests, and decodes them with as(). Tests
 * that need a missing connection restart the network without connecting again.
 */
#include "LogicRig.h"
#include "TestServer.h"

#include "logic/SendLogicPacket.h"
#include "model/CopySceneManager.h"
#include "model/LoginData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "protocol/packets/Activity.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Journey.h"
#include "protocol/packets/WarTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace zelt::testing {
namespace {

/// Senders over a working connection; the server records what arrives.
class SendersTest : public ::testing::Test {
protected:
    // Two waits are needed: the first for the request to reach the server, the second for the
    // answer to raise an event here. Reading the ids also empties the log, so those events do not
    // turn up in a test that counts its own.
    SendersTest()
    {
        rig.connect(server.port(), "sender");
        EXPECT_TRUE(rig.tickUntil([&] { return !server.requests().empty(); }));
        EXPECT_TRUE(rig.tickUntil([&] { return rig.log.ids().size() > 0; })) << "the role list's answer";
        server.clearRequests();
    }

    /// What `send` put on the wire, up to a heartbeat sent after it.
    std::vector<Request> sent(const std::function<void()>& send)
    {
        send();
        // The heartbeat marks the end. Requests on one connection arrive in order, so once it is
        // the last one recorded, everything sent before it has arrived too. This also lets a test
        // prove that nothing was sent, without waiting for a timeout.
        SendLogicPacket::HeartBeat();
        EXPECT_TRUE(rig.tickUntil([&] {
            const auto requests = server.requests();
            return !requests.empty() && requests.back().id == CGHeartBeatPacket::ID;
        }));
        auto requests = server.requests();
        // Takes the marker off again, and the server's list is cleared so that the next call
        // starts from nothing.
        requests.pop_back();
        server.clearRequests();
        return requests;
    }

    // The template parameter hides the recorded Request of the namespace, which is why the
    // argument's type is written in full. The id is compared before the body is read as that
    // packet.
    template <class Request>
    static Request as(const zelt::testing::Request& request)
    {
        EXPECT_EQ(request.id, Request::ID);
        Request packet;
        Wire wire = Wire::reading(request.body);
        EXPECT_TRUE(packet.Fill(wire));
        return packet;
    }

    ObjectHero* hero(uint64_t guid, int pos)
    {
        auto* made = static_cast<ObjectHero*>(rig.pool.getObjectManager()->CreateObject(OBJECT_TYPE_HERO, guid));
        made->SetPos(pos);
        return made;
    }

    TestServer server;
    // Text 577 is the tip shown for an empty chat line; the chapter and its stage serve the map
    // and fight tests.
    LogicRig rig{{{"Lang.tab", table("isi", {"577\tSay something first.\t1"})}, CHAPTER_ONE, STAGE_101}};
};

TEST_F(SendersTest, ContainerRequestsSendOnlyTheTwoContainers)
{
    // Both values lie outside the two containers that can be asked for, so only the heartbeat goes
    // out and sent() returns an empty list.
    EXPECT_TRUE(sent([] {
                    SendLogicPacket::askHeros(static_cast<EM_HERO_CONTAINER_TYPE>(2));
                    SendLogicPacket::askPacket(EM_ITEM_CONTAINER_INVALID);
                }).empty());
    const auto requests = sent([] { SendLogicPacket::askHeros(EM_HERO_CONTAINER_SECOND); });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(as<CGAskHeroListPacket>(requests[0]).m_containerType, 1);
}

TEST_F(SendersTest, SmallValuesAreCutAsTheirFieldsAre)
{
    const auto requests = sent([] {
        SendLogicPacket::RockHer(300);
        SendLogicPacket::GetGiftPackCard(1, "");
        SendLogicPacket::GetGiftPackCard(1, std::string(40, 'K'));
        SendLogicPacket::WriteMail(9, std::string(80, 't'), "body");
    });
    // Four calls give three requests, since an empty card serial is not sent. The count 300 is cut
    // to one byte, 300 - 256 = 44; the serial of 40 letters keeps 31 and the title of 80 keeps 64.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(as<CGRockHeroPacket>(requests[0]).m_rockTimes, 44);
    EXPECT_EQ(as<CGGetGiftpackCardPacket>(requests[1]).m_cardSerial.view(), std::string(31, 'K'));
    EXPECT_EQ(as<CGMailWritePacket>(requests[2]).m_title.view(), std::string(64, 't'));
}

TEST_F(SendersTest, AChatLineIsCutToItsBytesAndAnEmptyOneIsRefused)
{
    // The refusal happens before anything is sent: the result is 0 and the player gets a tip whose
    // text comes from the Lang table.
    EXPECT_EQ(SendLogicPacket::Chat(1, "", X_GUID::EMPTY), 0);
    const auto tips = rig.log.take();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].id, GAME_EVENT_TIP_UPDATA);
    EXPECT_EQ(tips[0].arguments, std::vector<std::string>{"Say something first."});
    std::string longLine(200, 'a');
    const auto requests = sent([&] { EXPECT_EQ(SendLogicPacket::Chat(1, longLine, X_GUID::EMPTY), 1); });
    ASSERT_EQ(requests.size(), 1u);
    const auto chat = as<CGChatPacket>(requests[0]);
    EXPECT_EQ(chat.m_line.m_content.view().size(), 127u);
    EXPECT_EQ(chat.m_line.m_chatType, 1);
    EXPECT_TRUE(chat.m_line.m_faces.empty());
    EXPECT_EQ(longLine.size(), 200u) << "the caller's text stays whole";
}

TEST_F(SendersTest, TheLineUpPutsTheGoddessInTheFirstEmptySlot)
{
    // The local player must exist first, because the goddess is stored in its player data.
    rig.pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1);
    hero(50, 9);
    rig.pool.getObjectManager()->getSelf()->playerData()->SetGoddessHeroGuid(X_GUID(50));
    std::vector<const ObjectHero*> heroes;
    for (uint64_t guid = 60; guid < 68; ++guid)
        heroes.push_back(hero(guid, static_cast<int>(guid - 60)));

    struct Case {
        std::vector<const ObjectHero*> heroes;
        std::vector<std::pair<int32_t, uint64_t>> slots;
    };
    // With four heroes the goddess takes slot 4. With a gap at index 2 she fills slot 2 but is
    // still written last. Six heroes leave her no room, and of eight only the first six are sent.
    const std::vector<Case> cases{
        {{heroes[0], heroes[1], heroes[2], heroes[3]}, {{0, 60}, {1, 61}, {2, 62}, {3, 63}, {4, 50}}},
        {{heroes[0], heroes[1], nullptr, heroes[3]}, {{0, 60}, {1, 61}, {3, 63}, {2, 50}}},
        {{heroes.begin(), heroes.begin() + 6}, {{0, 60}, {1, 61}, {2, 62}, {3, 63}, {4, 64}, {5, 65}}},
        {heroes, {{0, 60}, {1, 61}, {2, 62}, {3, 63}, {4, 64}, {5, 65}}},
    };
    for (const Case& c : cases) {
        const auto requests = sent([&] { SendLogicPacket::SetMatrixHeros(c.heroes); });
        ASSERT_EQ(requests.size(), 1u);
        std::vector<std::pair<int32_t, uint64_t>> slots;
        // m_heroes belongs to the temporary packet; binding it as the loop's range keeps that
        // packet alive until the loop ends.
        for (const LineUpEntry& entry : as<CGSetMatrixObjectPacket>(requests[0]).m_heroes)
            slots.emplace_back(entry.m_slot, entry.m_guid.GetValue());
        EXPECT_EQ(slots, c.slots) << c.heroes.size();
    }
}

TEST_F(SendersTest, RequestsAskedOnceOrByOperation)
{
    const auto requests = sent([] {
        SendLogicPacket::AskHuoDong();
        SendLogicPacket::AskHuoDong();
        SendLogicPacket::ASKQiyuNum(1005);
        SendLogicPacket::QuJingRefreshShiZhe(true);
        SendLogicPacket::QuJingRefreshShiZhe(false);
        SendLogicPacket::AskRobWood(4, -1);
        SendLogicPacket::AskRobWood(4, 7);
        SendLogicPacket::AskRobWood(2, 9);
    });
    // Eight calls give seven requests, because the second AskHuoDong is dropped. ASKQiyuNum uses
    // the same packet but fills in its scene id, and is not held back by the earlier request.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(as<CGAskHuoDongListPacket>(requests[0]).m_copySceneId, 0);
    EXPECT_EQ(as<CGAskHuoDongListPacket>(requests[1]).m_copySceneId, 1005);
    EXPECT_EQ(requests[2].id, CGRefreshQuJingTangSengPacket::ID);
    EXPECT_EQ(requests[3].id, CGRefreshQuJingShiZhePacket::ID);
    // A negative number goes out as 0, and the number counts only with operation 4: the 9 given
    // with operation 2 is sent as 0 as well.
    EXPECT_EQ(as<CGWoodAskPacket>(requests[4]).m_robNum, 0);
    EXPECT_EQ(as<CGWoodAskPacket>(requests[5]).m_robNum, 7);
    EXPECT_EQ(as<CGWoodAskPacket>(requests[6]).m_robNum, 0);
    EXPECT_EQ(as<CGWoodAskPacket>(requests[6]).m_optType, 2);

    // Only the pool restarts and the connection stays, which shows that the memory of having asked
    // goes with the pool's data.
    rig.pool.Release();
    rig.pool.Initial();
    EXPECT_EQ(sent([] { SendLogicPacket::AskHuoDong(); }).size(), 1u) << "a new pool asks again";
}

TEST_F(SendersTest, WithoutAConnectionNothingIsSentAndNothingIsRecorded)
{
    // Restarting the network drops the connection while the pool keeps its data. The senders must
    // then report failure through their results, false or 0.
    rig.network.Release();
    rig.network.Initial();
    rig.pool.getLoginData()->setLoginName("Nobody");
    EXPECT_FALSE(SendLogicPacket::CreateRole(5));
    EXPECT_EQ(SendLogicPacket::ReadMailByIndex(3), 0);
    EXPECT_EQ(SendLogicPacket::StairMonsterPacket(2), 0);
}

TEST_F(SendersTest, AChapterAlreadyReceivedIsShownWithoutAsking)
{
    CopySceneManager& map = *rig.pool.getCopySceneManager();
    CopySceneGroup* chapter = map.getCopySceneGroupById(1);
    ASSERT_NE(chapter, nullptr);

    auto requests = sent([] { SendLogicPacket::askSceneList(1, false); });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(as<CGAskCopySceneListPacket>(requests[0]).m_value, 1);
    EXPECT_FALSE(map.getChangeGroup());

    // Marks the chapter as if its stages had arrived. The log is emptied next, so the level-list
    // event found below must come from the calls that follow.
    chapter->setAsked(true);
    rig.log.take();
    EXPECT_TRUE(sent([] { SendLogicPacket::askSceneList(1, false); }).empty());
    EXPECT_NE(map.getCurSceneGroup(), chapter);
    // The second argument decides whether the chapter is shown: with false the current chapter
    // stayed as it was, with true it changes and the event is raised, both without a request.
    EXPECT_TRUE(sent([] { SendLogicPacket::askSceneList(1, true); }).empty());
    EXPECT_EQ(map.getCurSceneGroup(), chapter);
    EXPECT_TRUE(map.getChangeGroup());
    const auto events = rig.log.ids();
    EXPECT_NE(std::find(events.begin(), events.end(), GAME_EVENT_LEVELLIST_UPDATA), events.end());

    requests = sent([] { SendLogicPacket::askSceneList(9, true); });
    ASSERT_EQ(requests.size(), 1u) << "a chapter the map lacks is asked for";
    EXPECT_EQ(as<CGAskCopySceneListPacket>(requests[0]).m_value, 9);
}

TEST_F(SendersTest, AFightRemembersItsStageOnlyOnceSent)
{
    CopySceneManager& map = *rig.pool.getCopySceneManager();
    const CopyScene* stage = map.getCopySceneGroupById(1)->getCopySceneById(101);
    ASSERT_NE(stage, nullptr);

    // The stage is given as an id and looked up in the map, so the fight scene is the very object
    // found above.
    auto requests = sent([] { SendLogicPacket::Battle(0x55, true, 101); });
    ASSERT_EQ(requests.size(), 1u);
    const auto fight = as<CGAskFightPacket>(requests[0]);
    EXPECT_EQ(fight.m_objType, 0);
    EXPECT_EQ(fight.m_target.GetValue(), 0x55u);
    EXPECT_EQ(fight.m_copySceneId, 101);
    EXPECT_EQ(map.getFightScene(), stage);

    ASSERT_EQ(sent([] { SendLogicPacket::ChallengeArena(7); }).size(), 1u);
    EXPECT_EQ(map.getFightScene(), nullptr) << "an arena fight is no stage";

    // The arena fight has just cleared the fight scene, so a stage found after this call could
    // only come from the unsent request.
    rig.network.Release();
    rig.network.Initial();
    SendLogicPacket::Battle(0x55, true, 101);
    EXPECT_EQ(map.getFightScene(), nullptr) << "a fight that was never asked for";
}

TEST_F(SendersTest, AGrowRateRaiseSendsOnlyTheMaterialsOfItsType)
{
    // The null entries stand for unfilled places and must be skipped without shifting the others:
    // the positions sent are those of the objects, 3, 4 and 6, not their indexes in these lists.
    const std::vector<const ObjectHero*> heroes{hero(70, 3), nullptr, hero(71, 4)};
    Item* item = rig.pool.getObjectManager()->CreateItem(12000001, 80);
    item->SetItemVectorPos(6);
    const std::vector<const Item*> items{nullptr, item};

    struct Case {
        int type;
        std::vector<std::tuple<int32_t, uint64_t, int32_t>> materials;
    };
    // Both lists are passed each time and the type picks one. Heroes go out with count -1 and the
    // item with count 1. Type 2 picks neither, yet the request is still sent with no materials.
    for (const Case& c : {Case{UPGROW_RATE_MATERIAL_HEROES, {{3, 70, -1}, {4, 71, -1}}},
                          Case{UPGROW_RATE_MATERIAL_ITEMS, {{6, 80, 1}}}, Case{2, {}}}) {
        const auto requests = sent([&] { SendLogicPacket::ASKHeroJinJie(9, X_GUID(0x99), c.type, heroes, items); });
        ASSERT_EQ(requests.size(), 1u) << c.type;
        const auto raise = as<CGUpGrowRateHeroPacket>(requests[0]);
        EXPECT_EQ(raise.m_targetPos, 9);
        EXPECT_EQ(raise.m_targetGuid.GetValue(), 0x99u);
        EXPECT_EQ(raise.m_materialType, c.type);
        std::vector<std::tuple<int32_t, uint64_t, int32_t>> materials;
        for (const RankUpMaterial& material : raise.m_materials)
            materials.emplace_back(material.m_pos, material.m_guid.GetValue(), material.m_count);
        EXPECT_EQ(materials, c.materials) << c.type;
    }
}

} // namespace
} // namespace zelt::testing
