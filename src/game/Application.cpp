/*
 * Passes the host's life-cycle calls on to the game, the sound and the director. Launching
 * installs the background hooks and starts the game; termination releases it.
 */
#include "game/Application.h"

#include "engine/Director.h"
#include "game/Game.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"

namespace zelt {

void Application::setAndroid_sdcardpath(const std::string& path, const std::string&)
{
    Game::sm_sdardPath = path;
}

bool Application::applicationDidFinishLaunching(Director& director)
{
    m_director = &director;
    // The hooks capture `this`, so the object has to live as long as the director may call them.
    director.setBackgroundHook([this] { applicationDidEnterBackground(); });
    director.setForegroundHook([this] { applicationWillEnterForeground(); });
    Game::Initial();
    Game::StartGame();
    return true;
}

void Application::applicationDidEnterBackground()
{
    if (m_director)
        m_director->stopAnimation();
    if (auto* sound = SoundSystem::GetSingleton())
        sound->pauseBackgroundMusic(true);
    // With the BACKGROUND setting on, the game keeps its connection and data while away;
    // `applicationWillEnterForeground` tests the same setting before it sets them up again.
    if (!SettingData::Get(SettingData::BACKGROUND))
        Game::EnterBackground();
}

void Application::applicationWillEnterForeground()
{
    if (m_director)
        m_director->startAnimation();
    if (auto* sound = SoundSystem::GetSingleton())
        sound->pauseBackgroundMusic(false);
    if (!SettingData::Get(SettingData::BACKGROUND))
        Game::EnterForeground();
}

void Application::applicationWillTerminate()
{
    Game::Release();
    m_director = nullptr;
}

} // namespace zelt
