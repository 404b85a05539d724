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

#include "BenchGame.h"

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

/// The game with no server, whose player holds a full roster of the sample heroes at several levels.
class FullRoster : public SharedBenchGame<FullRoster> {
public:
    /// The time from the show event to the end of the frame that draws the screen.
    double open(GAME_EVENT_ID show)
    {
        const auto start = Clock::now();
        raise(show);
        frame();
        return millisecondsSince(start);
    }

private:
    friend class SharedBenchGame<FullRoster>;

    FullRoster()
    {
        start("heroes");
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
