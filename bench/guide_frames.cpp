// The tutorial's guide in the release build, headless at 640x960, over two busy screens of its steps (the main
// page at the campaign step, the store at its first recruit): what the guide does in a frame to keep its pieces
// placed, on a screen that stands still (floor 1 us) and on one where a word moved, which places the arrow, the
// figure and the words anew (floor 80 us).
#include "engine/Director.h"
#include "engine/Label.h"
#include "model/DataPool.h"
#include "model/GuideData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "ui/GuidelinesLayer.h"
#include "ui/SceneManger.h"
#include "ui/ScreenView.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include "BenchGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace zelt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double STILL_FLOOR_US = 1;
constexpr double MOVED_FLOOR_US = 80;

/// The game headless on the home scene with a new player of level 2, as the tutorial's first groups have it.
class GuideGame : public SharedBenchGame<GuideGame> {
public:
    GuideData& guide() { return *DataPool::GetSingleton()->getGuideData(); }

    void frames(int count)
    {
        for (int k = 0; k < count; ++k)
            frame();
    }

    /// The guide the current screen shows, once its step is up.
    guidelinesLayer* shownGuide()
    {
        UI* screen = UISystem::GetSingleton()->getCurrentHanlerUi();
        auto* view = screen ? dynamic_cast<ScreenView*>(screen->GetWindow()) : nullptr;
        return view ? view->guide() : nullptr;
    }

private:
    friend class SharedBenchGame<GuideGame>;

    GuideGame()
    {
        start("guide");
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        auto* objects = DataPool::GetSingleton()->getObjectManager();
        objects->CreateObject(OBJECT_TYPE_SELF, 1);
        objects->getSelf()->playerData()->setName("Ayla");
        objects->getSelf()->playerData()->SetLevel(2);
        frame();
    }
};

/// A word of the screen beneath the guide, the one farthest from the step's control, which a row of the
/// benchmark moves by a point and back.
Label* wordAwayFrom(guidelinesLayer& overlay)
{
    Node* root = &overlay;
    while (root->parent())
        root = root->parent();
    Label* farthest = nullptr;
    float distance = -1;
    std::vector<Node*> open{root};
    while (!open.empty()) {
        Node* node = open.back();
        open.pop_back();
        if (node == &overlay || !node->isVisible())
            continue;
        for (const NodePtr& child : node->children())
            open.push_back(child.get());
        auto* label = dynamic_cast<Label*>(node);
        if (!label || label->string().empty())
            continue;
        const Vec2 at = label->convertToWorldSpace({0, 0}) - overlay.stepPosition();
        if (const float d = at.x * at.x + at.y * at.y; d > distance) {
            farthest = label;
            distance = d;
        }
    }
    return farthest;
}

void printRow(const std::string& what, double figure, double floor)
{
    std::printf("%-52s %10.2f %10.2f us%s\n", what.c_str(), figure, floor, figure > floor ? "  MISSED" : "");
}

/// A frame's work of the guide over the shown step: `moved` moves a word of the screen first, as a price written
/// or a list filling in does.
void measure(benchmark::State& state, const char* where, bool moved)
{
    GuideGame& game = GuideGame::shared();
    guidelinesLayer* overlay = game.shownGuide();
    Label* word = overlay ? wordAwayFrom(*overlay) : nullptr;
    if (!overlay || !word) {
        state.SkipWithError("no guide over the screen");
        return;
    }
    const Vec2 rest = word->position();
    double total = 0;
    long count = 0;
    for (auto _ : state) {
        if (moved)
            word->setPosition(count % 2 ? rest : rest + Vec2{1, 0});
        const auto start = Clock::now();
        overlay->followControl();
        total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        ++count;
    }
    word->setPosition(rest);
    overlay->followControl();
    const double mean = count ? total / double(count) : 0;
    printRow(std::string(where) + (moved ? ", a word moved" : ", standing still"), mean,
             moved ? MOVED_FLOOR_US : STILL_FLOOR_US);
    state.counters["mean_us"] = mean;
    state.SetLabel(moved ? "floor 80 us" : "floor 1 us");
}

void showMainPageStep()
{
    GuideGame& game = GuideGame::shared();
    game.hideAll();
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    game.guide().SetTipGroup(0);
    game.guide().HandleTip(-1); // the welcome
    game.guide().HandleTip(-1); // the word of the campaign
    game.frames(60);
}

void showStoreStep()
{
    GuideGame& game = GuideGame::shared();
    game.hideAll();
    game.guide().HandleTip(8); // the way to the store
    for (int step = 9; step < 14; ++step) {
        game.frames(2);
        game.guide().HandleTip(-1);
    }
    game.frames(60);
}

/// One guide frame over the step `show` brings up, on a still screen or after a word moved.
void BM_GuideFrame(benchmark::State& state, void (*show)(), const char* where, bool moved)
{
    show();
    measure(state, where, moved);
}
BENCHMARK_CAPTURE(BM_GuideFrame, MainPage, showMainPageStep, "main page, campaign step", false)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuideFrame, MainPageMoved, showMainPageStep, "main page, campaign step", true)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuideFrame, Store, showStoreStep, "store, first recruit step", false)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GuideFrame, StoreMoved, showStoreStep, "store, first recruit step", true)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelt
