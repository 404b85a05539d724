// How long a layout takes to read by its count of nodes: 2,000 to 200,000 siblings under one layer, each with a name,
// a position and a tag. Floor: linear (O(N)), so that a layout of many nodes costs each node what a small one does.
#include "engine/Files.h"
#include "engine/Layout.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void readSiblings(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("layout-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "Siblings.layout");
        out << "<layout>\n  <Layer size=\"100%,100%\">\n";
        for (int node = 0; node < count; ++node)
            out << "    <Node name=\"n" << node << "\" position=\"" << node % 640 << ",50%\" tag=\"" << node
                << "\"/>\n";
        out << "  </Layer>\n</layout>\n";
    }
    zelt::Files files;
    files.addSearchPath(folder.string());
    for (auto _ : state)
        benchmark::DoNotOptimize(zelt::Layout::read("Siblings.layout", {}, files));
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
    state.SetLabel("floor: linear");
}

} // namespace

BENCHMARK(readSiblings)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
