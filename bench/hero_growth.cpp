// The hero growth screens in the release build, headless at 640x960, over a roster of 128 heroes: the roster
// opened and drawn, and each growth screen opened a second time for a selected hero (floor 22 ms for each, one frame
// at 45 frames a second).
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "screens/AllScreens.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "tables/rows/HeroAttr.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double FLOOR_MS = 22;
constexpr unsigned ROSTER = 128;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The game with no server, whose player holds a full roster of the sample heroes at several levels.
class FullRoster {
public:
    static FullRoster& shared()
    {
        static FullRoster game;
        return game;
    }

    void frame()
    {
        m_director->frame();
        Game::Tick(static_cast<unsigned>(m_director->frameInterval() * 1000));
    }

    void raise(GAME_EVENT_ID id) { EventSystem::GetSingleton()->PushEventAndProcessNow(id, {}); }

    void hideAll()
    {
        UISystem* registry = UISystem::GetSingleton();
        for (int pass = 0; pass < 4 && !registry->showList().empty(); ++pass) {
            const std::vector<UI*> shown = registry->showList();
            for (auto screen = shown.rbegin(); screen != shown.rend(); ++screen)
                (*screen)->Show(0);
        }
        frame();
    }

    /// The time from the show event to the end of the frame that draws the screen.
    double open(GAME_EVENT_ID show)
    {
        const auto start = Clock::now();
        raise(show);
        frame();
        return millisecondsSince(start);
    }

    ~FullRoster()
    {
        hideAll();
        Game::Release();
        m_director.reset();
        SettingData::attach(nullptr, nullptr);
        std::error_code ignored;
        fs::remove_all(m_data, ignored);
    }

private:
    FullRoster()
    {
        m_data = fs::temp_directory_path() / ("zelt-bench-heroes-" + std::to_string(getpid()));
        fs::create_directories(m_data);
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
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        fillRoster();
        frame();
    }

    void fillRoster()
    {
        DataPool* pool = DataPool::GetSingleton();
        ObjectManager* objects = pool->getObjectManager();
        auto* self = static_cast<ObjectSelf*>(objects->CreateObject(OBJECT_TYPE_SELF, 1));
        self->SetHeroVectorSize(ROSTER, EM_HERO_CONTAINER_ROSTER);
        std::vector<int> ids;
        for (const HeroAttrTable row : rowsOf<HeroAttrTable>())
            ids.push_back(row.id());
        for (unsigned k = 0; k < ROSTER && !ids.empty(); ++k) {
            auto* hero = static_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, 1000 + k));
            hero->SetTableID(ids[k % ids.size()]);
            hero->SetLevel(1 + static_cast<int>(k % 40));
            self->Add_Hero(static_cast<int>(k), EM_HERO_CONTAINER_ROSTER, hero, 0);
            if (k == 0)
                pool->SetSelectHero(hero);
        }
    }

    fs::path m_data;
    std::unique_ptr<Director> m_director;
    std::unique_ptr<KeyValueStore> m_settings;
    std::unique_ptr<CredentialStore> m_secrets;
};

void printRow(const std::string& what, double figure)
{
    std::printf("%-46s %10.2f %10.2f ms\n", what.c_str(), figure, FLOOR_MS);
}

/// The roster of 128 heroes, all of them cards on their pages, opened and drawn.
void BM_RosterOf128Heroes(benchmark::State& state)
{
    FullRoster& game = FullRoster::shared();
    game.open(GAME_EVENT_HERO_OPERATE_SHOW);
    game.hideAll();
    double worst = 0;
    for (auto _ : state) {
        worst = std::max(worst, game.open(GAME_EVENT_HERO_OPERATE_SHOW));
        game.hideAll();
    }
    state.counters["worst_ms"] = worst;
    state.SetLabel("floor 22 ms");
    printRow("the roster of 128 heroes (worst)", worst);
}
BENCHMARK(BM_RosterOf128Heroes)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Each growth screen opened a second time for the selected hero, the picker over 128 candidates.
void BM_OpenGrowthScreensAgain(benchmark::State& state)
{
    struct Opening {
        const char* name;
        GAME_EVENT_ID show;
    };
    const Opening screens[] = {{"the hero sources", GAME_EVENT_HERO_GAIN_SHOW},
                               {"the recruit screen", GAME_EVENT_HERORECRUITNEW_SHOW},
                               {"the evolve screen", GAME_EVENT_HERO_EVOLVE_SHOW},
                               {"the inheritance screen", GAME_EVENT_INHERIT_SHOW},
                               {"the inheritance picker", GAME_EVENT_INHERIT_LIST_SHOW},
                               {"the rank-up screen", GAME_EVENT_HERORTOJINJIE_SHOW}};
    FullRoster& game = FullRoster::shared();
    DataPool* pool = DataPool::GetSingleton();
    pool->setInherit(INHERIT{0});
    std::vector<double> worst(std::size(screens), 0);
    for (const Opening& screen : screens) {
        game.open(screen.show);
        game.hideAll();
    }
    for (auto _ : state) {
        for (size_t k = 0; k < std::size(screens); ++k) {
            worst[k] = std::max(worst[k], game.open(screens[k].show));
            game.hideAll();
        }
    }
    double slowest = 0;
    for (size_t k = 0; k < std::size(screens); ++k) {
        printRow(std::string("opening ") + screens[k].name + " again", worst[k]);
        slowest = std::max(slowest, worst[k]);
    }
    state.counters["worst_ms"] = slowest;
    state.SetLabel("floor 22 ms");
}
BENCHMARK(BM_OpenGrowthScreensAgain)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
