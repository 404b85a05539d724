// Scrolling a long table costs what a short one does: only the rows in view are built, and moving looks up the
// first of them by bisection.
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TableView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zelt {
namespace {

constexpr Size view{600, 800};
constexpr float rowHeight = 90;
constexpr float step = 13; // points a frame, as a steady drag moves

/// Rows of a coloured strip and a caption, rebuilt into reused cells.
struct Rows : TableViewDataSource {
    explicit Rows(unsigned n) : count(n) {}
    Size cellSizeForTable(TableView&) override { return {view.width, rowHeight}; }
    unsigned numberOfCellsInTableView(TableView&) override { return count; }
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override
    {
        auto cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(ColorLayer::create({43, 49, 84, 255}, Size{view.width, rowHeight - 4}));
            auto caption = Label::create({}, "Lato", 28);
            caption->setPosition(view.width / 2, rowHeight / 2);
            cell->addChild(caption, 1, 1);
        }
        // Each build gives its caption a text not seen before, so that both tables pay the same text work and the
        // label cache, which would serve the 20 rows' few captions again, does not favour the short table.
        static_cast<Label*>(cell->childByTag(1))
            ->setString("Stage " + std::to_string(index + 1) + " (" + std::to_string(++builds) + ")");
        return cell;
    }
    unsigned count;
    unsigned builds = 0;
};

void ScrollTable(benchmark::State& state)
{
    DirectorOptions options;
    options.frameSize = {640, 960};
    options.headless = true;
    auto director = Director::create(options);
    if (!director) {
        state.SkipWithError("no headless director");
        return;
    }
    Renderer& renderer = director->renderer();
    renderer.setDryRun(true);
    auto scene = Scene::create();
    auto rows = std::make_shared<Rows>(static_cast<unsigned>(state.range(0)));
    auto table = TableView::create(rows, view);
    table->setPosition(20, 80);
    scene->addChild(table);
    director->runScene(scene);

    const float low = table->minContainerOffset().y;
    float direction = 1;
    for (auto _ : state) {
        float y = table->contentOffset().y + step * direction;
        if (y > 0 || y < low) {
            direction = -direction;
            y = std::min(0.0f, std::max(low, y));
        }
        table->setContentOffset({0, y});
        scene->visit(renderer, Transform{}, {255, 255, 255, 255});
        renderer.flush();
    }
    state.counters["built"] = static_cast<double>(table->builtCells() + table->freeCells());
    state.SetLabel("floor: the 10000-row time within 1.5 times the 20-row time");
}
BENCHMARK(ScrollTable)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelt
