// One game tick of an idle client: the services started, no connection, no screen doing anything. Floor: 20
// microseconds a tick, and no heap allocation.
#include "game/Game.h"
#include "services/SettingData.h"

#include <benchmark/benchmark.h>

#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace zelt {
namespace {

/// The game's tick interval, in milliseconds.
constexpr unsigned TICK_MS = 30;

void BM_IdleGameTick(benchmark::State& state)
{
    Game::sm_audioOutput = Audio::Output::Silent;
    Game::Initial();
    // Warm: the first ticks may size what later ticks reuse.
    for (int tick = 0; tick < 100; ++tick)
        Game::Tick(TICK_MS);
    const int64_t before = bench::heapAllocations();
    for (auto _ : state)
        Game::Tick(TICK_MS);
    state.counters["allocations per tick"] = benchmark::Counter(static_cast<double>(bench::heapAllocations() - before) /
                                                                static_cast<double>(state.iterations()));
    state.SetLabel("floor 20 us and 0 allocations a tick");
    Game::Release();
}
BENCHMARK(BM_IdleGameTick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelt
