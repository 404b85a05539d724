// How fast a data table is parsed, by its size. Floor: 50 MB/s, and linear (O(N)) up to 100,000 rows.
#include "tables/DBFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A table shaped like the game's: ids, names that repeat, numbers, lists and a few long texts.
std::string makeTable(int rows)
{
    std::string text = "id\tname\ticon\tlevel\tgold\tratio\tlist\tprice\tnote\n"
                       "INT\tSTRING\tSTRING\tINT\tINT\tFLOAT\tSTRING\tUINT\tSTRING\n";
    for (int row = 0; row < rows; ++row) {
        const std::string id = std::to_string(100000 + row);
        text += id + "\tHero " + std::to_string(row % 500) + "\ticon_" + std::to_string(row % 64) + ".png\t" +
                std::to_string(row % 90) + "\t" + std::to_string(row * 37 % 100000) + "\t" + std::to_string(row % 100) +
                ".25\t" + std::to_string(row % 7) + "|" + std::to_string(row % 11) + "|" + std::to_string(row % 13) +
                "\t" + std::to_string(4000000000u - row) + "\tA longer description of item " + id +
                " that only this row has.\n";
    }
    return text;
}

void parseTable(benchmark::State& state)
{
    const std::string text = makeTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        zelt::DBFile table;
        benchmark::DoNotOptimize(table.CreateDBFromMemory(text));
        benchmark::DoNotOptimize(table.GetRecordsNum());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
    state.SetLabel("floor 50 MB/s");
}

} // namespace

BENCHMARK(parseTable)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
