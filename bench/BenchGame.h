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

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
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

    /// Folders of the data folder searched before the published content: tables a benchmark grows itself.
    using OwnContent = std::function<std::vector<std::filesystem::path>(const std::filesystem::path& data)>;

    /// Makes the data folder named after `name` and the director, and starts every service and screen; `own`
    /// writes into the data folder what is searched before the published content.
    void start(const std::string& name, const OwnContent& own = {})
    {
        m_data = std::filesystem::temp_directory_path() / ("zelt-bench-" + name + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_data);
        std::vector<std::filesystem::path> searched = own ? own(m_data) : std::vector<std::filesystem::path>{};
        searched.emplace_back(ZELT_CONTENT_DIR);
        Files::shared().setSearchPaths(searched);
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

/// A screen opened over those it comes from: the screens beneath first, then the one measured.
struct Opening {
    const char* name;
    std::vector<GAME_EVENT_ID> events;
};

/// Opens each screen once to load what it needs, then, every iteration, again over the screens beneath it (`select`
/// first chooses what they show): the slowest show event and the frame that draws it, a figure for each opening.
inline std::vector<double> worstOpeningsAgain(BenchGame& game, std::span<const Opening> openings,
                                              const std::function<void()>& select, benchmark::State& state)
{
    std::vector<double> worst(openings.size(), 0);
    const auto open = [&](const Opening& opening) {
        select();
        for (size_t k = 0; k + 1 < opening.events.size(); ++k) {
            game.raise(opening.events[k]);
            game.frame();
        }
        const auto start = std::chrono::steady_clock::now();
        game.raise(opening.events.back());
        game.frame();
        const double elapsed = millisecondsSince(start);
        game.hideAll();
        game.frame();
        return elapsed;
    };
    for (const Opening& opening : openings)
        open(opening);
    for (auto _ : state)
        for (size_t k = 0; k < openings.size(); ++k)
            worst[k] = std::max(worst[k], open(openings[k]));
    return worst;
}

/// A benchmark's game, made on its first use and kept for every run of the program: `Game::shared()`. A game whose
/// constructor is private names this class its friend.
template <class Game>
class SharedBenchGame : public BenchGame {
public:
    static Game& shared()
    {
        static Game game;
        return game;
    }
};

} // namespace zelt
