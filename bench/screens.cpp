// The screens in the release build, headless: process start to the logo's first frame (floor 300 ms), opening a
// screen a second time (floor 22 ms, one frame at 45 frames a second), a main-page frame (floor 11 ms), the main
// page left idle on the system clock (floor 1 % of a core; with ZELT_BENCH_WINDOW=1 in a real window, floor 3 %),
// a main-page frame drawn whole against one opaque full-frame copy (floor 8 times), a main-page frame in which one
// label changes (floor 0.3 ms), and the memory resident on the main page (floor 65 MB) with its growth over 1,000
// screen changes (floor: none); and the adventures' pages opened again with their lists full (floor 22 ms).
#include "engine/Blend.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/PictureMemory.h"
#include "engine/Raster.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "game/Game.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SnatchData.h"
#include "model/WoodsData.h"
#include "screens/AllScreens.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
constexpr double RESIDENT_FLOOR_MB = 65;
constexpr double RESIDENT_AFTER_FLOOR_MB = 100;
constexpr double IDLE_FLOOR_PERCENT = 1;
constexpr double IDLE_WINDOW_FLOOR_PERCENT = 3;
constexpr double WHOLE_FRAME_FLOOR_RATIO = 8;
constexpr double LABEL_FRAME_FLOOR_MS = 0.3;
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

    static bool windowed()
    {
        const char* window = std::getenv("ZELT_BENCH_WINDOW");
        return window && *window == '1';
    }

    Director& director() { return *m_director; }
    const std::shared_ptr<VirtualClock>& virtualClock() const { return m_clock; }

    /// The main page, shown and settled.
    void mainPage()
    {
        hideAll();
        raise(GAME_EVENT_MAINPAGE_SHOW);
        for (int settle = 0; settle < 60; ++settle)
            frame();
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
        display.headless = !windowed();
        display.windowSize = display.frameSize;
        display.clock = m_clock;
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
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    std::unique_ptr<Director> m_director;
    std::unique_ptr<KeyValueStore> m_settings;
    std::unique_ptr<CredentialStore> m_secrets;
};

/// A figure beside its floor, which it may reach but not pass; "MISSED" after it when it passes. A floor of 0 is
/// none: the figure is shown for what it is.
void printRow(const std::string& what, double figure, double floor, const char* unit)
{
    std::printf("%-46s %10.2f %10.2f %s%s\n", what.c_str(), figure, floor, unit,
                floor > 0 && figure > floor ? "  MISSED" : "");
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
    double total = 0, drawn = 0, changed = 0;
    int count = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.frame();
        total += millisecondsSince(start);
        drawn += double(game.director().renderer().pixelsDrawn());
        changed += double(game.director().renderer().pixelsChanged());
        ++count;
    }
    state.counters["pixels_changed"] = count ? changed / count : 0;
    state.SetLabel("floor 11 ms");
    state.counters["pixels_drawn"] = count ? drawn / count : 0;
    printRow("a main-page frame (mean)", count ? total / count : 0, FRAME_FLOOR_MS, "ms");
}
BENCHMARK(BM_MainPageFrame)->Unit(benchmark::kMillisecond);

double processCpuSeconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) * 1e-9;
}

/// Frames for `milliseconds` of the system clock; how many. Apart, so that an instruction count can be taken of
/// the idle frames alone (the function's name is what a profiler is told to count in).
[[gnu::noinline]] int idleFrames(Game640& game, double milliseconds, uint64_t& pixels)
{
    const auto start = Clock::now();
    int frames = 0;
    for (; millisecondsSince(start) < milliseconds; ++frames) {
        game.frame();
        pixels += game.director().renderer().pixelsDrawn();
    }
    return frames;
}

/// The main page left alone for three seconds on the system clock, frames capped at the director's rate: the share
/// of one core the whole process takes.
void BM_IdleMainPage(benchmark::State& state)
{
    Game640& game = Game640::shared();
    game.mainPage();
    game.director().setClock(std::make_shared<SystemClock>());
    double share = 0;
    int frames = 0;
    uint64_t pixels = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpu = processCpuSeconds();
        frames = idleFrames(game, 3000, pixels);
        share = (processCpuSeconds() - cpu) / (millisecondsSince(start) / 1000) * 100;
    }
    state.counters["frames"] = frames;
    state.counters["pixels_a_frame"] = frames > 0 ? double(pixels) / frames : 0;
    game.director().setClock(game.virtualClock());
    const bool window = Game640::windowed();
    state.counters["cpu_percent"] = share;
    state.SetLabel(window ? "floor 3 % of a core" : "floor 1 % of a core");
    printRow(window ? "idle main page in a window, share of a core" : "idle main page headless, share of a core", share,
             window ? IDLE_WINDOW_FLOOR_PERCENT : IDLE_FLOOR_PERCENT, "%");
}
BENCHMARK(BM_IdleMainPage)->Iterations(1)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// A main-page frame drawn whole, against one opaque picture of the frame's size copied onto it, taking turns.
void BM_WholeFrameAgainstOneCopy(benchmark::State& state)
{
    Game640& game = Game640::shared();
    game.mainPage();
    Renderer& renderer = game.director().renderer();
    SDL_Surface* surface = renderer.frame();
    raster::Pixels frame{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
    std::vector<uint8_t> rgba(size_t(frame.width) * size_t(frame.height) * 4);
    for (size_t at = 0; at < rgba.size(); ++at)
        rgba[at] = at % 4 == 3 ? 255 : uint8_t(at * 7);
    const TexturePtr backdrop = Texture::fromPixels(frame.width, frame.height, rgba.data(), "backdrop");
    const raster::Picture picture = backdrop->picture();
    const raster::Box all{0, 0, frame.width, frame.height};
    double whole = 0, copy = 0;
    for (auto _ : state) {
        std::vector<double> wholes, copies;
        for (int round = 0; round < 200; ++round) {
            renderer.invalidate();
            auto start = Clock::now();
            game.director().frame();
            wholes.push_back(millisecondsSince(start));
            start = Clock::now();
            raster::drawUpright(frame, all, picture, all, all, false, false, {255, 255, 255, 255}, blend::best());
            copies.push_back(millisecondsSince(start));
        }
        whole = median(wholes);
        copy = median(copies);
    }
    renderer.invalidate();
    state.counters["ratio"] = whole / copy;
    state.SetLabel("floor 8 times");
    printRow("whole main-page frame / one opaque frame copy", whole / copy, WHOLE_FRAME_FLOOR_RATIO, "times");
    std::printf("(%.3f ms against %.3f ms, loops: %s)\n", whole, copy, blend::best().name);
}
BENCHMARK(BM_WholeFrameAgainstOneCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first label shown on the main page.
Label* shownLabel(Node& node)
{
    if (!node.isVisible())
        return nullptr;
    if (auto* label = dynamic_cast<Label*>(&node); label && !label->string().empty())
        return label;
    for (const NodePtr& child : node.children()) {
        if (Label* found = shownLabel(*child))
            return found;
    }
    return nullptr;
}

/// Main-page frames in which one label's text changes every frame: what the game and the engine do in a frame, the
/// label's drawing among it. The median of many frames is held to the floor, as a machine busy with other work
/// slows a few of them by far; beside it stands the median of whole main-page frames taken in turn with them, to
/// show how busy the machine was.
void BM_OneLabelChangeFrame(benchmark::State& state)
{
    Game640& game = Game640::shared();
    game.mainPage();
    Label* label = shownLabel(*game.director().runningScene());
    if (!label) {
        state.SkipWithError("no label shown on the main page");
        return;
    }
    const std::string text = label->string();
    double changing = 0, whole = 0;
    for (auto _ : state) {
        constexpr int frames = 1000;
        std::vector<double> labelFrames, wholeFrames;
        labelFrames.reserve(frames);
        wholeFrames.reserve(frames / 10);
        for (int k = 0; k < frames; ++k) {
            label->setString(text + (k % 2 ? "1" : "2"));
            auto start = Clock::now();
            game.frame();
            labelFrames.push_back(millisecondsSince(start));
            if (k % 10 == 0) {
                game.director().renderer().invalidate();
                start = Clock::now();
                game.frame();
                wholeFrames.push_back(millisecondsSince(start));
            }
        }
        changing = median(labelFrames);
        whole = median(wholeFrames);
    }
    label->setString(text);
    state.counters["median_ms"] = changing;
    state.counters["whole_frame_median_ms"] = whole;
    state.SetLabel("floor 0.3 ms");
    printRow("a main-page frame with one label changing (median)", changing, LABEL_FRAME_FLOOR_MS, "ms");
    std::printf("(a whole main-page frame in the same run: %.3f ms)\n", whole);
}
BENCHMARK(BM_OneLabelChangeFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    state.SetLabel("floor 65 MB, no growth");
    printRow("resident on the main page", resident, RESIDENT_FLOOR_MB, "MB");
    printRow("resident on the main page after 1,000 changes", afterwards, RESIDENT_AFTER_FLOOR_MB, "MB");
    printRow("growth over 1,000 screen changes", afterwards - resident, 0, "MB");
    printRow("trend through the changes", trend, 0, "MB");
    std::printf("(picture blocks: %.1f MB in use in %zu, %.1f MB kept for reuse of which %.1f MB resident, %zu mapped, "
                "%zu reused; %.1f MB of purged pictures packed, %.1f MB of text)\n",
                double(pictures.liveBytes) / megabyte, pictures.liveBlocks, double(pictures.keptBytes) / megabyte,
                double(pictures.keptResidentBytes) / megabyte, pictures.mapped, pictures.reused,
                double(TextureCache::shared().purgedBytes()) / megabyte,
                double(TextCache::shared().bytes()) / megabyte);
}
BENCHMARK(BM_MainPageMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The adventures with their lists full, each page opened a second time: ten convoys to plunder, five trees to
/// rob, the wood shop's goods, the escort's reward and guards, the hub's rows and a bandit adventure. Each page's
/// slowest opening is printed beside the floor.
void BM_OpenAdventuresAgain(benchmark::State& state)
{
    Game640& game = Game640::shared();
    DataPool& pool = *DataPool::GetSingleton();
    ObjectManager& objects = *pool.getObjectManager();
    if (!objects.getSelf())
        objects.CreateObject(OBJECT_TYPE_SELF, 1);
    objects.getSelf()->playerData()->SetLevel(30);
    constexpr int CONVOYS = 10;
    constexpr int TREES = 5;
    GCRequestEscortListPacket convoys;
    convoys.m_plunderCount = 3;
    for (int i = 0; i < CONVOYS; ++i) {
        EscortMember member;
        member.m_player = X_GUID(static_cast<uint64_t>(100 + i));
        member.m_name.set("Rival " + std::to_string(i));
        member.m_level = 10 + i;
        member.m_heroIds = {5, 44, 16, 5, 44, 16};
        convoys.m_members.add(member);
    }
    pool.getLootData()->OnServerData(&convoys);
    WoodsData& woods = *pool.GetWoodData();
    woods.clearRobWoodList();
    for (int i = 0; i < TREES; ++i) {
        cRobWoodData tree;
        tree.m_ownerName.set("Rival " + std::to_string(i));
        tree.m_level = 3 + i;
        tree.m_defenderIds = {5, 44, 16, 5, 44, 16};
        tree.m_values[5] = 3;
        woods.HandleRobData(tree, true);
    }
    struct Page {
        std::string name;
        GAME_EVENT_ID show;
        std::function<void()> choose;
    };
    const std::vector<Page> pages = {
        {"the plunder list", GAME_EVENT_CONVOY_SHOW, [&] { pool.setConvoyPlunder(ConvoyPlunderType{1}); }},
        {"the escort", GAME_EVENT_CONVOY_SHOW, [&] { pool.setConvoyPlunder(ConvoyPlunderType{0}); }},
        {"the rob list", GAME_EVENT_WARTREE_SHOW, [&] { pool.setTreeShowUI(mTreeShowUIType{2}); }},
        {"the wood shop", GAME_EVENT_WARTREE_SHOW, [&] { pool.setTreeShowUI(mTreeShowUIType{1}); }},
        {"the war tree", GAME_EVENT_WARTREE_SHOW, [&] { pool.setTreeShowUI(mTreeShowUIType{0}); }},
        {"the adventure hub", GAME_EVENT_ACTIVITY_QIYU_SHOW, [] {}},
        {"a bandit adventure", GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, [&] { pool.SetActiveIndex(2); }},
    };
    const auto openPage = [&](const Page& page) {
        page.choose();
        game.raise(page.show);
        game.frame();
    };
    for (const Page& page : pages) {
        openPage(page);
        game.hideAll();
        game.frame();
    }
    std::vector<double> worst(pages.size(), 0);
    for (auto _ : state) {
        for (size_t k = 0; k < pages.size(); ++k) {
            const auto start = Clock::now();
            openPage(pages[k]);
            worst[k] = std::max(worst[k], millisecondsSince(start));
            game.hideAll();
            game.frame();
        }
    }
    double slowest = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
        printRow("opening " + pages[k].name + " again", worst[k], OPEN_FLOOR_MS, "ms");
        slowest = std::max(slowest, worst[k]);
    }
    state.counters["worst_ms"] = slowest;
    state.SetLabel("floor 22 ms");
}
BENCHMARK(BM_OpenAdventuresAgain)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
