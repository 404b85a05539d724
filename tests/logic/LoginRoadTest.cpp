/*
 * Plays the login from connecting to the main page against a test server, and checks that the
 * model holds what that server sent. A new user stops at the intro until a role is created; a user
 * with a role goes straight through. Each step waits by ticking the rig until a condition on the
 * model or the fake flow holds. Dropping the connection makes the rig log off and empty its pool,
 * after which the same user can log in again.
 */
#include "LogicRig.h"
#include "TestServer.h"

#include "logic/SendLogicPacket.h"
#include "model/Item.h"
#include "model/LoginData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "protocol/packets/Login.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelt::testing {
namespace {

// GoogleTest builds a fresh fixture for each test, so introMusic, logOffs and the server's
// connection count start anew and can be compared with exact numbers.
class LoginRoadTest : public ::testing::Test {
protected:
    // Null until the local player exists, so callers that have not yet waited for the login must
    // check it.
    PlayerData* player() const
    {
        ObjectSelf* self = rig.pool.getObjectManager()->getSelf();
        return self ? self->playerData() : nullptr;
    }

    /// Everything the login road asks for has arrived.
    bool entered() const
    {
        // The parts arrive in separate packets, so each is probed by one sign: gold that is not
        // zero, an item at position 3 of both containers and a hero at roster position 0. Testing
        // data first also guards the getSelf() call at the end.
        const PlayerData* data = player();
        const SelfBagData* bag = rig.pool.getBagData();
        return data && data->GetGold() != 0 && bag->getItem(3, EM_ITEM_CONTAINER_COMMON) &&
               bag->getItem(3, EM_ITEM_CONTAINER_EQUIP) &&
               rig.pool.getObjectManager()->getSelf()->getHero(0, EM_HERO_CONTAINER_ROSTER);
    }

    /// Connects as `user`, who has a role, and waits on the main page with the role's data.
    void logInAgain(const std::string& user)
    {
        // Without this the state left by an earlier login would satisfy the wait below before the
        // new login has reached the main page.
        rig.flow.states.clear();
        rig.connect(server.port(), user);
        ASSERT_TRUE(rig.tickUntil([&] { return entered() && !rig.flow.states.empty(); }));
    }

    static std::vector<int16_t> idsOf(const std::vector<Request>& requests)
    {
        std::vector<int16_t> ids;
        for (const Request& request : requests)
            ids.push_back(request.id);
        return ids;
    }

    // Declared before the rig and so destroyed after it: the rig releases its connection while the
    // server still exists.
    TestServer server;
    LogicRig rig;
};

TEST_F(LoginRoadTest, NewUserCreatesRoleEntersAndHoldsWhatTheServerSent)
{
    rig.connect(server.port(), "newcomer");
    ASSERT_TRUE(rig.tickUntil([&] { return rig.flow.introMusic == 1; }));
    // One call takes the whole log, so the four events are looked up in this copy. Their order is
    // not checked.
    const auto events = rig.log.ids();
    for (GAME_EVENT_ID shown : {GAME_EVENT_LOGIN_CLOSE, GAME_EVNET_USER_LOGIN_CLOSE, GAME_EVENT_GAME_INTRODUCE_SHOW,
                                GAME_EVENT_GAME_INTRODUCE_UPDATA})
        EXPECT_NE(std::find(events.begin(), events.end(), shown), events.end()) << shown;
    EXPECT_EQ(rig.pool.getObjectManager()->getSelf(), nullptr);

    rig.pool.getLoginData()->setLoginName("Ayla Brightwater");
    ASSERT_TRUE(SendLogicPacket::CreateRole(44));
    ASSERT_TRUE(rig.tickUntil([&] { return entered(); }));

    const TestServer::Role role = server.roles().at("newcomer");
    EXPECT_EQ(role.name, "Ayla Brightwater");
    EXPECT_EQ(role.giftHeroId, 44);
    ObjectSelf* self = rig.pool.getObjectManager()->getSelf();
    EXPECT_EQ(self->GetGuid(), role.guid.GetValue());
    EXPECT_EQ(player()->getName(), role.name);
    EXPECT_EQ(player()->GetLevel(), role.level);
    EXPECT_EQ(player()->GetGold(), static_cast<uint32_t>(role.gold));
    const Item* common = rig.pool.getBagData()->getItem(3, EM_ITEM_CONTAINER_COMMON);
    EXPECT_EQ(common->GetTableID(), TestServer::COMMON_ITEM);
    EXPECT_EQ(common->GetCount(), 7u);
    EXPECT_EQ(rig.pool.getBagData()->getItem(3, EM_ITEM_CONTAINER_EQUIP)->GetTableID(), TestServer::EQUIPMENT);
    // This is the capacity the server announced for the container, not the number of items in it.
    EXPECT_EQ(rig.pool.getBagData()->GetBagSize(EM_ITEM_CONTAINER_COMMON),
              static_cast<unsigned>(TestServer::CONTAINER_SIZE));
    EXPECT_EQ(self->getHero(0, EM_HERO_CONTAINER_ROSTER)->GetTableID(), 44);
    EXPECT_EQ(rig.flow.states, std::vector<GameFlow::RunState>{GameFlow::MAIN_PAGE});

    // After entering, the eleven requests go out in their order.
    const auto ids = idsOf(server.requests());
    const auto entered = std::find(ids.begin(), ids.end(), CGAskEnterScenePacket::ID);
    ASSERT_NE(entered, ids.end());
    // The range starts one past the enter-scene request and holds the eleven ids that follow. They
    // are compared as a sequence, so two swapped requests fail the test; later requests are not
    // looked at.
    const std::vector<int16_t> after(entered + 1, entered + 12);
    EXPECT_EQ(after, (std::vector<int16_t>{60, 20, 20, 80, 80, 233, 121, 400, 150, 210, 350}));
}

TEST_F(LoginRoadTest, LostConnectionLogsOffAndASecondLoginWorks)
{
    rig.connect(server.port(), "returner");
    ASSERT_TRUE(rig.tickUntil([&] { return rig.flow.introMusic == 1; }));
    rig.pool.getLoginData()->setLoginName("Returner");
    ASSERT_TRUE(SendLogicPacket::CreateRole(5));
    ASSERT_TRUE(rig.tickUntil([&] { return entered(); }));

    server.dropConnection();
    ASSERT_TRUE(rig.tickUntil([&] { return rig.logOffs == 1; }));
    EXPECT_EQ(rig.pool.getObjectManager()->getSelf(), nullptr);
    EXPECT_EQ(rig.pool.getObjectManager()->itemCount(), 0u);

    // No role is created this time. The pool was emptied at log-off, so the name checked next can
    // only have come from the role the server kept.
    logInAgain("returner");
    EXPECT_EQ(player()->getName(), "Returner");
    EXPECT_EQ(server.connections(), 2);
}

TEST_F(LoginRoadTest, FiftyLoginsAndLogOffsLeaveNothingBehind)
{
    rig.connect(server.port(), "regular");
    ASSERT_TRUE(rig.tickUntil([&] { return rig.flow.introMusic == 1; }));
    rig.pool.getLoginData()->setLoginName("Regular");
    ASSERT_TRUE(SendLogicPacket::CreateRole(16));
    ASSERT_TRUE(rig.tickUntil([&] { return entered(); }));
    server.dropConnection();
    ASSERT_TRUE(rig.tickUntil([&] { return rig.logOffs == 1; }));

    for (int round = 0; round < 50; ++round) {
        logInAgain("regular");
        // One common item and one piece of equipment. Objects that survived a log-off would add to
        // this count in the next round.
        ASSERT_EQ(rig.pool.getObjectManager()->itemCount(), 2u) << round;
        server.dropConnection();
        // The drop before the loop already counted one log-off, so round 0 waits for 2 and round
        // 49 for 51.
        ASSERT_TRUE(rig.tickUntil([&] { return rig.logOffs == round + 2; })) << round;
        ASSERT_EQ(rig.pool.getObjectManager()->heroCount(), 0u) << round;
    }
    EXPECT_EQ(rig.connectFailures, 0);
}

} // namespace
} // namespace zelt::testing
