// The order repair on reversed records: the merge sort that counts
// inversions against the exchange sort that restarts after every swap.
#include <benchmark/benchmark.h>

#include <vector>

#include "operations/work/sort_by_start.h"
#include "tests/reference/restart_exchange_sort.h"

namespace {

// Builds the input with the most inversions, as each pair is out of order. A count of 4 gives
// starts 40, 30, 20, 10 and 6 inversions; 1000 gives 499,500.
std::vector<StandardLine> reversedRecords(int count)
{
    std::vector<StandardLine> records(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        records[static_cast<std::size_t>(i)].start = (count - i) * 10;
        records[static_cast<std::size_t>(i)].text = "Some subtitle text\r\n";
    }
    return records;
}

void mergeSortWithInversionCount(benchmark::State& state)
{
    const std::vector<StandardLine> source = reversedRecords(static_cast<int>(state.range(0)));
    long long moves = 0;
    for (auto _ : state) {
        // The records are sorted in place, so each run needs a fresh copy; without it the second
        // run would measure sorted input. The copying is part of the measured time.
        std::vector<StandardLine> records = source;
        long long pulses = 0;
        moves = sortRecordsByStart(records, [&pulses] { ++pulses; });
        benchmark::DoNotOptimize(pulses);
    }
    state.counters["moves"] = static_cast<double>(moves);
}

void restartingExchangeSort(benchmark::State& state)
{
    std::vector<StandardLine> source = reversedRecords(static_cast<int>(state.range(0)));
    long long moves = 0;
    for (auto _ : state) {
        // The pointer list is built again for each run, in the order of the source, without
        // copying any text.
        std::vector<StandardLine*> records;
        for (StandardLine& record : source) records.push_back(&record);
        moves = restartExchangeSort(records);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["moves"] = static_cast<double>(moves);
}

}  // namespace

BENCHMARK(mergeSortWithInversionCount)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(restartingExchangeSort)->Arg(1000)->Unit(benchmark::kMillisecond);
// Minutes per run at this size (cubic time): one run is enough.
BENCHMARK(restartingExchangeSort)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Supplies main() for the benchmarks registered in the program, so no other linked file may define
// one.
BENCHMARK_MAIN();
