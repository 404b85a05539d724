#pragma once

#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "screens/AllScreens.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/UISystem.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The whole game, headless at 640x960 on a stepped clock with a data folder of its own, for the benchmarks that
/// open screens over a role they fill themselves: a subclass calls `start`, then logs in and enters its scene.
class BenchGame {
public:
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void frame()
    {
        m_director->frame();
        Game::Tick(static_cast<unsigned>(m_director->frameInterval() * 1000));
    }

    void raise(GAME_EVENT_ID id, std::vector<std::string> arguments = {})
    {
        EventSystem::GetSingleton()->PushEventAndProcessNow(id, std::move(arguments));
    }

    /// Closes every shown screen, those that close others first.
    void hideAll()
    {
        UISystem* registry = UISystem::GetSingleton();
        for (int pass = 0; pass < 4 && !registry->showList().empty(); ++pass) {
            const std::vector<UI*> shown = registry->showList();
            for (auto screen = shown.rbegin(); screen != shown.rend(); ++screen)
                (*screen)->Show(0);
        }
        while (!registry->showList().empty())
            registry->onUIShowHide(registry->showList().back(), 0);
    }

protected:
    BenchGame() = default;

    ~BenchGame()
    {
        hideAll();
        Game::Release();
        m_director.reset();
        SettingData::attach(nullptr, nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_data, ignored);
    }

    /// Makes the data folder named after `name` and the director, and starts every service and screen.
    void start(const std::string& name)
    {
        m_data = std::filesystem::temp_directory_path() / ("zelt-bench-" + name + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_data);
        Files::shared().setSearchPaths({ZELT_CONTENT_DIR});
        DirectorOptions display;
        display.frameSize = {640, 960};
        display.headless = true;
        display.clock = std::make_shared<VirtualClock>();
        m_director = Director::create(display);
        m_director->runScene(Scene::create());
        m_settings = std::make_unique<KeyValueStore>(m_data / "settings");
        m_secrets = std::make_unique<CredentialStore>(m_data / "secrets");
        SettingData::attach(m_settings.get(), m_secrets.get());
        Game::sm_audioOutput = Audio::Output::Silent;
        Game::sm_screens = allScreens();
        Game::Initial();
    }

private:
    std::filesystem::path m_data;
    std::unique_ptr<Director> m_director;
    std::unique_ptr<KeyValueStore> m_settings;
    std::unique_ptr<CredentialStore> m_secrets;
};

} // namespace zelt
