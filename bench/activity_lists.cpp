// The activity screens' longest lists in the release build, headless at 640x960: the store's item shop with 100
// goods and the achievements with 200 rows, each opened a second time (its show event and the frame that draws
// it; floor 22 ms, one frame at 45 frames a second), over the published content with those two tables grown.
#include "BenchGame.h"
#include "model/AchievementData.h"
#include "model/DataPool.h"
#include "protocol/packets/Activity.h"
#include "screens/activity/ActivityKit.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double OPEN_FLOOR_MS = 22;
constexpr int GOODS = 100;
constexpr int ACHIEVEMENTS = 200;
constexpr int FIRST_FEAT = 5001;
constexpr int NORMAL_FEATS = 5;
constexpr int NORMAL_GROUP = 5;

/// The game with a store of 100 goods and 200 normal feats, all of them reported reached by the server.
class GrownLists : public SharedBenchGame<GrownLists> {
public:
    /// The show event and the frame that draws the screen, in milliseconds; then the screen is hidden again.
    double open(GAME_EVENT_ID show)
    {
        const auto start = Clock::now();
        raise(show);
        frame();
        const double spent = millisecondsSince(start);
        hideAll();
        frame();
        return spent;
    }

private:
    friend class SharedBenchGame<GrownLists>;

    GrownLists()
    {
        start("lists", [](const fs::path& data) {
            fs::create_directories(data / "tables");
            growTables(data / "tables");
            return std::vector<fs::path>{data / "tables"};
        });
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        DataPool* pool = DataPool::GetSingleton();
        for (int id = FIRST_FEAT; id < FIRST_FEAT + ACHIEVEMENTS; ++id) {
            const AchieveData record{id, id % 2, 1};
            pool->getAchievementData()->AddData(&record);
        }
        pool->getAchievementData()->Sort();
        const auto* feats = pool->getAchievementData()->getAchievesWithGroup(NORMAL_GROUP);
        const size_t goods = UISystem::GetSingleton() ? activity::shopSize() : 0;
        std::printf("%zu feats in the list, %zu goods in the store\n", feats ? feats->size() : size_t{0}, goods);
        pool->setShopShowUI(static_cast<mShopShowUIType>(1));
        frame();
    }

    /// The store's table with 100 goods, and the achievements' with 200 normal feats, beside the published ones.
    static void growTables(const fs::path& tables)
    {
        const fs::path content = ZELT_CONTENT_DIR;
        std::ifstream shop(content / "Shopnew.tab"), feats(content / "Achieve.tab");
        std::string header, types, row;
        std::getline(shop, header);
        std::getline(shop, types);
        std::vector<std::string> offers;
        while (std::getline(shop, row))
            if (!row.empty())
                offers.push_back(row.substr(row.find('\t')));
        std::ofstream grownShop(tables / "Shopnew.tab");
        grownShop << header << '\n' << types << '\n';
        for (int k = 0; k < GOODS && !offers.empty(); ++k)
            grownShop << k + 1 << offers[static_cast<size_t>(k) % offers.size()] << '\n';

        std::getline(feats, header);
        std::getline(feats, types);
        std::ofstream grownFeats(tables / "Achieve.tab");
        grownFeats << header << '\n' << types << '\n';
        std::vector<std::string> normal;
        while (std::getline(feats, row)) {
            const int id = std::atoi(row.c_str());
            if (id >= FIRST_FEAT && id < FIRST_FEAT + NORMAL_FEATS)
                normal.push_back(row.substr(row.find('\t')));
            if (!row.empty() && (id < FIRST_FEAT || id >= FIRST_FEAT + ACHIEVEMENTS))
                grownFeats << row << '\n';
        }
        for (int k = 0; k < ACHIEVEMENTS && !normal.empty(); ++k)
            grownFeats << FIRST_FEAT + k << normal[static_cast<size_t>(k) % normal.size()] << '\n';
    }
};

void measure(benchmark::State& state, GAME_EVENT_ID show, const char* what)
{
    GrownLists& lists = GrownLists::shared();
    lists.open(show);
    double worst = 0;
    for (auto _ : state)
        worst = std::max(worst, lists.open(show));
    std::printf("%-46s %10.2f %10.2f %s\n", what, worst, OPEN_FLOOR_MS, "ms");
    state.counters["worst_ms"] = worst;
    state.SetLabel("floor 22 ms");
}

void BM_StoreOf100Goods(benchmark::State& state)
{
    measure(state, GAME_EVENT_SECRETSTORE_SHOW, "store of 100 goods, opened again (worst)");
}
BENCHMARK(BM_StoreOf100Goods)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AchievementsOf200(benchmark::State& state)
{
    measure(state, GAME_EVENT_ACHIEVEMENTVIEW_SHOW, "achievements list of 200, opened again (worst)");
}
BENCHMARK(BM_AchievementsOf200)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
