#include "services/EventSystem.h"

#include "services/GameEventTable.h"

#include <gtest/gtest.h>

#include <set>

namespace zelt {
namespace {

struct Delivery {
    GAME_EVENT_ID id;
    std::vector<std::string> arguments;
    std::uintptr_t user;
    bool operator==(const Delivery&) const = default;
};

std::vector<Delivery> deliveries;

void record(const tGameEventData* event, std::uintptr_t user)
{
    deliveries.push_back({event->id(), event->arguments, user});
}

class EventSystemTest : public testing::Test {
protected:
    EventSystemTest()
    {
        deliveries.clear();
        bus.Initial();
    }

    EventSystem bus;
};

TEST_F(EventSystemTest, RegistersEveryEventUnderItsName)
{
    std::set<int> ids;
    for (const GameEventRow& row : gameEventTable())
        ids.insert(row.id);
    EXPECT_EQ(gameEventTable().size(), 149u);
    EXPECT_EQ(ids.size(), 148u);
    EXPECT_FALSE(ids.contains(31));
    EXPECT_EQ(*ids.rbegin(), 148);

    EXPECT_TRUE(bus.RegisterEventFunctionHandle("GAME_EVNET_USER_LOGIN_SHOW", record, 1));
    EXPECT_TRUE(bus.RegisterEventFunctionHandle("GMAE_EVENT_EQUIP_STRENGTHEN_SHOW", record, 2));
    EXPECT_TRUE(bus.RegisterEventFunctionHandle("GEME_EVENT_EQUIP_ADRON_CLOSE", record, 3));
    EXPECT_TRUE(bus.RegisterEventFunctionHandle("GAME_EVENT_PLACARD_SHOW,", record, 4));
    EXPECT_FALSE(bus.RegisterEventFunctionHandle("GAME_EVENT_PLACARD_SHOW", record, 5));
    EXPECT_FALSE(bus.RegisterEventFunctionHandle(GAME_EVENT_ID(31), record, 6));

    bus.PushEvent(GAME_EVNET_USER_LOGIN_SHOW);
    bus.PushEvent(GAME_EVENT_PLACARD_SHOW);
    bus.PushEvent(GAME_EVENT_ID(31));
    bus.PushEvent("GAME_EVENT_PLACARD_SHOW");
    bus.Tick(0);
    EXPECT_EQ(deliveries,
              (std::vector<Delivery>{{GAME_EVNET_USER_LOGIN_SHOW, {}, 1}, {GAME_EVENT_PLACARD_SHOW, {}, 4}}));
}

TEST_F(EventSystemTest, TheRepeatedEventReachesItsListenersByIdAndByName)
{
    bus.RegisterEventFunctionHandle(GAME_EVENT_CONVOY_TIPITEM_SHOW, record, 1);
    bus.PushEvent(GAME_EVENT_CONVOY_TIPITEM_SHOW);
    bus.Tick(0);
    bus.PushEventAndProcessNow("GAME_EVENT_CONVOY_TIPITEM_SHOW");
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST_F(EventSystemTest, DropsAnEventEqualToOneQueuedInTheSameTick)
{
    bus.RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, record, 0);
    bus.PushEvent(GAME_EVENT_TIP_UPDATA, {"x", "y"});
    bus.PushEvent(GAME_EVENT_TIP_UPDATA, {"y", "x"}); // same texts in another order
    bus.PushEvent(GAME_EVENT_TIP_UPDATA, {"x"});
    bus.PushEvent(GAME_EVENT_TIP_UPDATA, {"x", "x"}); // more arguments: another event
    bus.PushEvent(GAME_EVENT_TIP_SHOW, {"x"});        // no listener
    bus.Tick(0);
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{GAME_EVENT_TIP_UPDATA, {"x", "y"}, 0},
                                                 {GAME_EVENT_TIP_UPDATA, {"x"}, 0},
                                                 {GAME_EVENT_TIP_UPDATA, {"x", "x"}, 0}}));
    EXPECT_EQ(bus.queued(), 0u);

    deliveries.clear();
    bus.PushEvent(GAME_EVENT_TIP_UPDATA, {"x", "y"}); // the next tick takes it again
    bus.Tick(0);
    EXPECT_EQ(deliveries.size(), 1u);
}

// A listener that announces again: the same event is dropped, another one joins the same tick.
void echo(const tGameEventData* event, std::uintptr_t user)
{
    record(event, user);
    auto* bus = EventSystem::GetSingleton();
    bus->PushEvent(event->id(), event->arguments);
    if (event->arguments.size() == 1)
        bus->PushEvent(event->id(), {"again", "and again"});
}

TEST_F(EventSystemTest, DeliversWhatListenersPushInTheSameTickOnce)
{
    ASSERT_EQ(EventSystem::GetSingleton(), &bus);
    bus.RegisterEventFunctionHandle(GAME_EVENT_BAGOWN_UPDATA, echo, 7);
    bus.PushEvent(GAME_EVENT_BAGOWN_UPDATA, {"a"});
    bus.Tick(0);
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{GAME_EVENT_BAGOWN_UPDATA, {"a"}, 7},
                                                 {GAME_EVENT_BAGOWN_UPDATA, {"again", "and again"}, 7}}));
}

TEST_F(EventSystemTest, DeliversAtOnceBesideTheQueue)
{
    bus.RegisterEventFunctionHandle(GAME_EVENT_BATTLEFIELD_CLOSE, record, 0);
    bus.PushEvent(GAME_EVENT_BATTLEFIELD_CLOSE);
    bus.PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_CLOSE);
    EXPECT_EQ(deliveries.size(), 1u);
    bus.PushEventAndProcessNow(GAME_EVENT_ID(31));
    bus.Tick(0);
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST_F(EventSystemTest, KeepsListenersInOrderWithTheirPointerWideUserValues)
{
    int screen = 0;
    const auto user = reinterpret_cast<std::uintptr_t>(&screen);
    bus.RegisterEventFunctionHandle(GAME_EVENT_MAINPAGE_UPDATA, record, user);
    bus.RegisterEventFunctionHandle(GAME_EVENT_MAINPAGE_UPDATA, record, 2);
    bus.RegisterEventFunctionHandle(GAME_EVENT_MAINPAGE_UPDATA, record, user);
    bus.PushEvent(GAME_EVENT_MAINPAGE_UPDATA);
    bus.Tick(0);
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{GAME_EVENT_MAINPAGE_UPDATA, {}, user},
                                                 {GAME_EVENT_MAINPAGE_UPDATA, {}, 2},
                                                 {GAME_EVENT_MAINPAGE_UPDATA, {}, user}}));

    deliveries.clear();
    EXPECT_TRUE(bus.UnRegisterEventFunctionHandle(GAME_EVENT_MAINPAGE_UPDATA, record, user)); // both of them
    EXPECT_FALSE(bus.UnRegisterEventFunctionHandle(GAME_EVENT_ID(31), record, user));
    bus.PushEvent(GAME_EVENT_MAINPAGE_UPDATA);
    bus.Tick(0);
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{GAME_EVENT_MAINPAGE_UPDATA, {}, 2}}));
}

TEST_F(EventSystemTest, InitialStartsAfreshAndReleaseForgetsEverything)
{
    bus.RegisterEventFunctionHandle(GAME_EVENT_INIT, record, 0);
    bus.PushEvent(GAME_EVENT_INIT);
    bus.Initial();
    bus.PushEvent(GAME_EVENT_INIT);
    bus.Tick(0);
    EXPECT_TRUE(deliveries.empty());

    bus.Release();
    EXPECT_FALSE(bus.RegisterEventFunctionHandle(GAME_EVENT_INIT, record, 0));
    bus.PushEvent(GAME_EVENT_INIT);
    EXPECT_EQ(bus.queued(), 0u);
}

} // namespace
} // namespace zelt
