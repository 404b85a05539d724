#pragma once

#include "base/Missing.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/TempFolder.h"
#include "engine/Touch.h"
#include "game/Game.h"
#include "screens/AllScreens.h"
#include "screens/home/Placard.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelt::testing {

/// The whole game with every screen of the registry and the published content, headless at one frame size, on
/// the home scene, with no server behind it. Missing content is counted.
class HeadlessGame {
public:
    explicit HeadlessGame(Size frame)
    {
        m_savedPaths = Files::shared().searchPaths();
        Files::shared().setSearchPaths({ZELT_CONTENT_DIR});
        DirectorOptions display;
        display.frameSize = frame;
        display.headless = true;
        display.clock = std::make_shared<VirtualClock>();
        director = Director::create(display);
        director->runScene(Scene::create());
        m_settings = std::make_unique<KeyValueStore>(m_data / "settings");
        m_secrets = std::make_unique<CredentialStore>(m_data / "secrets");
        SettingData::attach(m_settings.get(), m_secrets.get());
        Game::sm_audioOutput = Audio::Output::Silent;
        Game::sm_screens = allScreens();
        placardUI::fristShow = true; // a new run of the game
        observeMissing([this] { ++missing; });
        Game::Initial();
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        frames(2);
    }

    ~HeadlessGame()
    {
        observeMissing({});
        TouchDispatcher::shared().cancelAll();
        Game::Release();
        Game::sm_screens.clear();
        director.reset();
        SettingData::attach(nullptr, nullptr);
        Files::shared().setSearchPaths(m_savedPaths);
    }

    /// Frames of the virtual clock, each followed by a game tick, as the running game has them.
    void frames(int count)
    {
        for (int k = 0; k < count; ++k) {
            director->frame();
            Game::Tick(static_cast<unsigned>(director->frameInterval() * 1000));
        }
    }

    void raise(GAME_EVENT_ID id, std::vector<std::string> arguments = {})
    {
        EventSystem::GetSingleton()->PushEventAndProcessNow(id, arguments);
    }

    /// Hides every shown screen, top first.
    void hideAll()
    {
        UISystem* registry = UISystem::GetSingleton();
        while (!registry->showList().empty())
            registry->showList().back()->Show(0);
    }

    std::unique_ptr<Director> director;
    int missing = 0;

private:
    TempFolder m_data;
    std::unique_ptr<KeyValueStore> m_settings;
    std::unique_ptr<CredentialStore> m_secrets;
    std::vector<std::filesystem::path> m_savedPaths;
};

} // namespace zelt::testing
