// The program's side of a reading child's stream: a million records of one table (1,002,075,
// of a whole number, a number and a short text each, as an Access table's rows come), sent by a
// child and taken in record by record.  The processor time shown is the program's alone (the
// child is another process): what taking in a record costs, waits and clock readings included.
#include "platform/isolation/child_stream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace tolvane::platform::isolation;

constexpr std::int64_t kRecords = 1'002'075;

void BM_TakeAMillionRecordsFromAChild(benchmark::State& state) {
    for (auto _ : state) {
        ChildStream stream(
            [](RecordSink& sink) {
                const std::string text = "Account";
                for (std::int64_t i = 0; i < kRecords; ++i)
                    sink.send({i, 0.5 * static_cast<double>(i), text});
                return ChildReason{};
            },
            defaultLimits());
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
}
BENCHMARK(BM_TakeAMillionRecordsFromAChild)->Unit(benchmark::kMillisecond);

} // namespace
