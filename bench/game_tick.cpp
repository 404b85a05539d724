// One game tick of an idle client: the services started, no connection, no screen doing anything. Floor: 20
// microseconds a tick, and no heap allocation.
#include "game/Game.h"
#include "services/SettingData.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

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
    const long before = allocations;
    for (auto _ : state)
        Game::Tick(TICK_MS);
    state.counters["allocations per tick"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
    state.SetLabel("floor 20 us and 0 allocations a tick");
    Game::Release();
}
BENCHMARK(BM_IdleGameTick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelt
