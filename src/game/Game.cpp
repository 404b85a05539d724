#include "game/Game.h"

#include "base/Log.h"
#include "engine/Scheduler.h"
#include "game/EngineTasks.h"
#include "game/MainGame.h"
#include "services/Activity.h"
#include "services/EventSystem.h"
#include "services/ResourceCheck.h"
#include "services/SystemTimer.h"

namespace zelt {

std::string Game::sm_sdardPath;
int Game::sm_SelectServer = -1;
std::unique_ptr<ResourceCheck> Game::sm_pResourceCheck;
std::unique_ptr<SystemTimer> Game::sm_pSystemTimer;
std::unique_ptr<EventSystem> Game::sm_pEventSystem;
std::unique_ptr<MainGame> Game::sm_pMain;
MainTick Game::sm_MainTick;

namespace {

/// The line that starts each of the first-run test's log lines.
const std::string RULE(60, '-');

/// Creates a service, keeps it in its member and lets it set itself up.
template <class Service, class... Arguments>
Service& create(std::unique_ptr<Service>& member, Arguments&&... arguments)
{
    member = std::make_unique<Service>();
    member->Initial(std::forward<Arguments>(arguments)...);
    return *member;
}

template <class Service>
void release(std::unique_ptr<Service>& member)
{
    if (!member)
        return;
    member->Release();
    member.reset();
}

std::string storageRoot()
{
    if (Game::sm_sdardPath.empty() || Game::sm_sdardPath.back() == '/')
        return Game::sm_sdardPath;
    return Game::sm_sdardPath + "/";
}

ResourceCheck::Hooks updateHooks()
{
    ResourceCheck::Hooks hooks;
    hooks.copyFirstRunFiles = [] { copyFileToSDCard(); };
    hooks.enterLogin = [] {
        if (auto* main = MainGame::GetSingleton())
            main->SetGameMainProState(MainGame::GAME_STATE_LOGIN);
    };
    return hooks;
}

UpdateEnvironment updateEnvironment()
{
    UpdateEnvironment environment;
    environment.installApplication = [](const std::string& path) { callSetupAPK(path.c_str()); };
    return environment;
}

} // namespace

unsigned MainTick::milliseconds(float dt)
{
    const float milliseconds = dt * 1000.0f;
    return milliseconds > 0 ? static_cast<unsigned>(milliseconds) : 0;
}

void MainTick::updateLogic(float dt)
{
    Game::Tick(milliseconds(dt));
}

void Game::Initial()
{
    create(sm_pResourceCheck, storageRoot(), updateEnvironment(), updateHooks());
    create(sm_pSystemTimer);
    create(sm_pEventSystem);
    create(sm_pMain);
}

void Game::StartGame()
{
    Scheduler::shared().schedule(
        &sm_MainTick, "updateLogic", [](float dt) { sm_MainTick.updateLogic(dt); }, TICK_INTERVAL);
    sm_pMain->SetGameMainProState(MainGame::GAME_STATE_LOGO);
}

void Game::Tick(unsigned ms)
{
    EngineTasks::run();
    if (sm_pResourceCheck)
        sm_pResourceCheck->Tick();
    if (sm_pSystemTimer)
        sm_pSystemTimer->Tick(ms);
    if (sm_pEventSystem)
        sm_pEventSystem->Tick(ms);
    if (sm_pMain)
        sm_pMain->Tick(ms);
}

void Game::Release()
{
    Scheduler::shared().unscheduleAll(&sm_MainTick);
    release(sm_pMain);
    release(sm_pEventSystem);
    release(sm_pSystemTimer);
    release(sm_pResourceCheck);
}

bool Game::checkFirst()
{
    log::debug("{}checkFirst 1", RULE);
    const bool first = isFirstRun() && (log::debug("{}checkFirst 2", RULE), sm_pResourceCheck->firstRes());
    log::debug("{}checkFirst {}", RULE, first ? "true" : "false");
    return first;
}

void Game::firstInit()
{
    log::debug("{}firstInit ", RULE);
    sm_pResourceCheck->firstInit();
}

} // namespace zelt
