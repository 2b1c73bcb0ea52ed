// The program's side of a reading child's stream: a million records of one table (1,002,075,
// of a whole number, a number and a short text each, as an Access table's rows come), sent by a
// reader and taken in record by record.  The records come from the tests' stand-in for the
// parsing library, preloaded into the real reader program, so that the reader spends nothing on
// parsing.  The processor time shown is the program's alone (the reader is another process,
// shown as child_cpu_ms): what taking in a record costs, waits and clock readings included.
#include "child_processor_time.h"
#include "platform/isolation/child_stream.h"
#include "support/core/library_entry_watch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace tolvane::platform::isolation;

constexpr std::int64_t kRecords = 1'002'075;

void BM_TakeAMillionRecordsFromAChild(benchmark::State& state) {
    const tolvane::test_support::LibraryTakeover takeover("account-records",
                                                          std::to_string(kRecords));
    const tolvane::test_support::EnteringJob entering;
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
        std::int64_t records = 0;
        double total = 0.0;
        while (const PlainRecord* record = stream.next()) {
            total += std::get<double>((*record)[1]);
            ++records;
        }
        benchmark::DoNotOptimize(total);
        if (records != kRecords || stream.outcome().kind != ChildOutcome::Kind::Passed) {
            state.SkipWithError("wrong records read");
            return;
        }
    }
    children.report(state);
}
BENCHMARK(BM_TakeAMillionRecordsFromAChild)->Unit(benchmark::kMillisecond);

} // namespace
