#include "game/Game.h"

#include "engine/Scheduler.h"
#include "game/MainGame.h"
#include "services/EventSystem.h"
#include "services/ResourceCheck.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelt {
namespace {

TEST(MainTick, TruncatesTheMillisecondsTowardZero)
{
    for (const auto& [seconds, milliseconds] :
         std::vector<std::pair<float, unsigned>>{{0.0299f, 29}, {0.03f, 30}, {0.0f, 0}, {-0.5f, 0}, {1.5f, 1500}})
        EXPECT_EQ(MainTick::milliseconds(seconds), milliseconds) << seconds;
}

void count(const tGameEventData*, std::uintptr_t user)
{
    ++*reinterpret_cast<int*>(user);
}

TEST(Game, StartsEveryServiceAndReleasesThemAllAgain)
{
    for (int round = 0; round < 3; ++round) {
        Game::Initial();
        ASSERT_NE(ResourceCheck::GetSingleton(), nullptr);
        ASSERT_NE(SystemTimer::GetSingleton(), nullptr);
        ASSERT_NE(EventSystem::GetSingleton(), nullptr);
        ASSERT_NE(MainGame::GetSingleton(), nullptr);

        int logoShown = 0;
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LOGO_SHOW, &count,
                                                                 reinterpret_cast<std::uintptr_t>(&logoShown));
        Game::StartGame();
        // The logo's event is delivered inside the state change, before any tick.
        EXPECT_EQ(logoShown, 1);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::GAME_STATE_LOGO);
        EXPECT_TRUE(Scheduler::shared().isScheduled(&Game::sm_MainTick, "updateLogic"));

        Game::Release();
        EXPECT_EQ(ResourceCheck::GetSingleton(), nullptr);
        EXPECT_EQ(SystemTimer::GetSingleton(), nullptr);
        EXPECT_EQ(EventSystem::GetSingleton(), nullptr);
        EXPECT_EQ(MainGame::GetSingleton(), nullptr);
        EXPECT_FALSE(Scheduler::shared().isScheduled(&Game::sm_MainTick, "updateLogic"));
    }
}

TEST(Game, TheTimerTicksTheServicesEveryThirtyMilliseconds)
{
    Game::Initial();
    Game::StartGame();
    int loginShown = 0;
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LOGIN_SHOW, &count,
                                                             reinterpret_cast<std::uintptr_t>(&loginShown));
    // The login event is queued, and delivered by the event bus's tick.
    MainGame::GetSingleton()->SetGameMainProState(MainGame::GAME_STATE_LOGIN);
    EXPECT_EQ(loginShown, 0);
    Scheduler::shared().update(0.01f);
    EXPECT_EQ(loginShown, 0);
    Scheduler::shared().update(0.03f);
    EXPECT_EQ(loginShown, 1);
    Game::Release();
}

} // namespace
} // namespace zelt
