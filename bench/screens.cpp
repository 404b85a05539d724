// The screens in the release build, headless: process start to the logo's first frame (floor 300 ms), opening a
// screen a second time (floor 22 ms, one frame at 45 frames a second), a main-page frame (floor 11 ms), and the
// memory resident on the main page (floor 100 MB) with its growth over 1,000 screen changes (floor: none).
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/PictureMemory.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "screens/AllScreens.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double START_FLOOR_MS = 300;
constexpr double OPEN_FLOOR_MS = 22;
constexpr double FRAME_FLOOR_MS = 11;
constexpr double RESIDENT_FLOOR_MB = 100;
constexpr int SCREEN_CHANGES = 1000;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The whole game once for the process, headless at 640x960 on the home scene, with no server.
class Game640 {
public:
    static Game640& shared()
    {
        static Game640 game;
        return game;
    }

    void frame()
    {
        m_director->frame();
        Game::Tick(static_cast<unsigned>(m_director->frameInterval() * 1000));
    }

    void raise(GAME_EVENT_ID id, std::vector<std::string> arguments = {})
    {
        EventSystem::GetSingleton()->PushEventAndProcessNow(id, arguments);
    }

    /// Shows `screen` by the first of its own events that shows it; false when none does.
    bool open(UI& screen)
    {
        for (const GAME_EVENT_ID id : std::vector(screen.caredEvents())) {
            raise(id, id == GAME_EVNET_GUIDE_SHOW ? std::vector{screen.GetName()} : std::vector<std::string>{});
            if (screen.IsShow())
                return true;
        }
        return false;
    }

    /// Hides every shown screen, top first. Hiding a screen may show the one that now takes input again, so a few
    /// passes are made over what is shown; whatever is still listed after them is taken off the show list.
    void hideAll()
    {
        constexpr int PASSES = 4;
        UISystem* registry = UISystem::GetSingleton();
        for (int pass = 0; pass < PASSES && !registry->showList().empty(); ++pass) {
            const std::vector<UI*> shown = registry->showList();
            for (auto screen = shown.rbegin(); screen != shown.rend(); ++screen)
                (*screen)->Show(0);
        }
        while (!registry->showList().empty())
            registry->onUIShowHide(registry->showList().back(), 0);
    }

    /// The screens that take input and open on one of their events, each opened once.
    std::vector<UI*> openable()
    {
        std::vector<UI*> screens;
        for (const auto& screen : UISystem::GetSingleton()->screens()) {
            if (!screen->IsHandler() || !open(*screen))
                continue;
            frame();
            hideAll();
            frame();
            screens.push_back(screen.get());
        }
        return screens;
    }

    ~Game640()
    {
        hideAll();
        Game::Release();
        m_director.reset();
        SettingData::attach(nullptr, nullptr);
        std::error_code ignored;
        fs::remove_all(m_data, ignored);
    }

private:
    Game640()
    {
        m_data = fs::temp_directory_path() / ("zelt-bench-" + std::to_string(getpid()));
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
        frame();
    }

    fs::path m_data;
    std::unique_ptr<Director> m_director;
    std::unique_ptr<KeyValueStore> m_settings;
    std::unique_ptr<CredentialStore> m_secrets;
};

void printRow(const std::string& what, double figure, double floor, const char* unit)
{
    std::printf("%-46s %10.2f %10.2f %s\n", what.c_str(), figure, floor, unit);
}

/// The client as a process: started headless on a fresh data folder, played to the logo's first shown frame,
/// and ended. The whole run is timed, so the figure includes leaving.
void BM_ProcessStartToLogo(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("zelt-bench-start-" + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        std::ofstream script(folder / "logo.script");
        script << "wait-screen logoUi 5\n";
    }
    const std::string command = std::string(ZELT_BIN_DIR) + "/zelt --headless --fast --data-dir " +
                                (folder / "data").string() + " --script " + (folder / "logo.script").string() +
                                " > /dev/null 2>&1";
    // The first run copies the game folder to the phone's storage; starting is timed after it.
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("the client did not reach the logo");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const int status = std::system(command.c_str());
        const double elapsed = millisecondsSince(start);
        if (status != 0) {
            state.SkipWithError("the client did not reach the logo");
            break;
        }
        state.SetIterationTime(elapsed / 1000);
        worst = std::max(worst, elapsed);
    }
    state.counters["worst_ms"] = worst;
    state.SetLabel("floor 300 ms");
    printRow("process start to the logo (worst)", worst, START_FLOOR_MS, "ms");
    fs::remove_all(folder);
}
BENCHMARK(BM_ProcessStartToLogo)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Every screen opened a second time: its show event and the frame that draws it. Each screen's slowest opening
/// is printed beside the floor.
void BM_OpenEachScreenAgain(benchmark::State& state)
{
    Game640& game = Game640::shared();
    const std::vector<UI*> screens = game.openable();
    std::vector<double> worst(screens.size(), 0);
    for (auto _ : state) {
        for (size_t k = 0; k < screens.size(); ++k) {
            const auto start = Clock::now();
            game.open(*screens[k]);
            game.frame();
            worst[k] = std::max(worst[k], millisecondsSince(start));
            game.hideAll();
            game.frame();
        }
    }
    double slowest = 0;
    for (size_t k = 0; k < screens.size(); ++k) {
        printRow("opening " + screens[k]->GetClassName() + " again", worst[k], OPEN_FLOOR_MS, "ms");
        slowest = std::max(slowest, worst[k]);
    }
    state.counters["screens"] = double(screens.size());
    state.counters["worst_ms"] = slowest;
    state.SetLabel("floor 22 ms");
}
BENCHMARK(BM_OpenEachScreenAgain)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_MainPageFrame(benchmark::State& state)
{
    Game640& game = Game640::shared();
    game.hideAll();
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    for (int warm = 0; warm < 60; ++warm)
        game.frame();
    double total = 0;
    int count = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.frame();
        total += millisecondsSince(start);
        ++count;
    }
    state.SetLabel("floor 11 ms");
    printRow("a main-page frame (mean)", count ? total / count : 0, FRAME_FLOOR_MS, "ms");
}
BENCHMARK(BM_MainPageFrame)->Unit(benchmark::kMillisecond);

/// Megabytes per change of the least-squares line through `samples`, taken one a change.
double trendPerChange(const std::vector<double>& samples)
{
    const double n = double(samples.size());
    if (n < 2)
        return 0;
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (size_t k = 0; k < samples.size(); ++k) {
        const double x = double(k);
        sumX += x, sumY += samples[k], sumXY += x * samples[k], sumXX += x * x;
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

/// What the process holds on the main page, and what 1,000 screen changes add to it. One round of openings comes
/// first, so that what a first opening keeps for good (the shared sheets, faces, tables) counts as resident, not
/// as growth. Growth is what is resident on the main page after the changes less what was before them; beside it
/// stands the trend of what is resident after each change, fitted over the changes: the pictures of the last
/// closed screen, which wait for the next purge, come and go by megabytes from one change to the next, so that a
/// leak shows as a steady rise through them.
void BM_MainPageMemory(benchmark::State& state)
{
    Game640& game = Game640::shared();
    const std::vector<UI*> screens = game.openable();
    const auto toMainPage = [&] {
        game.hideAll();
        game.raise(GAME_EVENT_MAINPAGE_SHOW);
        for (int settle = 0; settle < 30; ++settle)
            game.frame();
    };
    double resident = 0, afterwards = 0, trend = 0;
    for (auto _ : state) {
        for (UI* screen : screens) {
            game.open(*screen);
            game.frame();
        }
        toMainPage();
        resident = residentMegabytes();
        std::vector<double> samples;
        samples.reserve(SCREEN_CHANGES);
        for (int change = 0; change < SCREEN_CHANGES; ++change) {
            game.open(*screens[static_cast<size_t>(change) % screens.size()]);
            game.frame();
            samples.push_back(residentMegabytes());
        }
        trend = trendPerChange(samples) * SCREEN_CHANGES;
        toMainPage();
        afterwards = residentMegabytes();
    }
    const BlockStore::Figures pictures = picture_memory::figures();
    const double megabyte = 1024.0 * 1024.0;
    state.counters["resident_MB"] = resident;
    state.counters["resident_after_MB"] = afterwards;
    state.counters["growth_MB"] = afterwards - resident;
    state.counters["trend_MB"] = trend;
    state.SetLabel("floor 100 MB, no growth");
    printRow("resident on the main page", resident, RESIDENT_FLOOR_MB, "MB");
    printRow("resident on the main page after 1,000 changes", afterwards, RESIDENT_FLOOR_MB, "MB");
    printRow("growth over 1,000 screen changes", afterwards - resident, 0, "MB");
    printRow("trend through the changes", trend, 0, "MB");
    std::printf("(picture blocks: %.1f MB in use in %zu, %.1f MB kept for reuse, %zu mapped, %zu reused)\n",
                double(pictures.liveBytes) / megabyte, pictures.liveBlocks, double(pictures.keptBytes) / megabyte,
                pictures.mapped, pictures.reused);
}
BENCHMARK(BM_MainPageMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
