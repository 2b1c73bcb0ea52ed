// Drawing and writing a large random-number run: 2,000 sequential numbers and 2,000 spares
// from 1 to 1,000,000,000, to the text report, the flat file, the workbook and the database;
// then each channel alone, and the whole run as the form starts it.  The same for sets of four
// numbers, each from 1 to 1,000,000 (goal: under 50 ms for the run to every file).
#include "randomnumbers/access_table_writer.h"
#include "randomnumbers/excel_workbook_writer.h"
#include "randomnumbers/random_number_report.h"
#include "randomnumbers/random_set_draw.h"
#include "randomnumbers/random_set_run.h"
#include "randomnumbers/single_stage_draw.h"
#include "randomnumbers/single_stage_run.h"
#include "reports/report_run.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {
namespace fs = std::filesystem;
using namespace tolvane::randomnumbers;

// The third value is the frame size, which counts both ends of the range: 1,000,000,000 - 1 + 1 =
// 1,000,000,000. The last two ask for 2,000 sequential numbers and 2,000 spares, 4,000 in all.
const RunQuantities largeRun{1, 1000000000, 1000000000.0, 2000, 2000};

// A folder of its own for each benchmark, removed at its end.  mkdtemp names it uniquely, so
// benchmarks run side by side (or a leftover of an earlier run) never share a folder.
class BenchFolder {
public:
    BenchFolder() : folder_(makeFolder()) {}
    ~BenchFolder() { fs::remove_all(folder_); }
    // Joins the name to the folder and creates nothing; the file appears when a writer opens it.
    // The path is good for as long as this object lives, since the destructor removes the folder
    // with everything in it.
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

private:
    // mkdtemp overwrites the six X's in the string's own buffer, so after the call `pattern` holds
    // the name of the folder just created. That is why the string must be writable and why it is
    // what gets returned.
    static fs::path makeFolder() {
        std::string pattern = (fs::temp_directory_path() / "random-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder from " + pattern);
        }
        return pattern;
    }

    fs::path folder_;
};

// Draws with a fixed seed and packs the result as the writers take it, so every benchmark that
// calls this writes the same numbers. The counts and frame size come from `largeRun`, the same
// quantities the draw was given, and must stay in step with the rows.
RandomNumberRun largeRunDrawn() {
    auto draw = drawSingleStage(12345.67, largeRun);
    RandomNumberRun run;
    run.auditName = "BENCHMARK";
    run.seedUsed = 12345.67;
    run.frameSize = largeRun.frameSize;
    run.sequentialCount = largeRun.sequential;
    run.spareCount = largeRun.spares;
    run.sum = draw->sum;
    run.sequential = rowsOf(draw->sequential);
    run.spares = rowsOf(draw->spares);
    return run;
}

// Opening, writing and finishing are all inside the measured time. The layout must suit the rows
// in `run`: the default fits single numbers, while sets need the layout made for their size.
void writeText(const RandomNumberRun& run, const std::string& file,
               const RandomOutputLayout& layout = singleStageLayout()) {
    auto report = tolvane::reports::openTextReport(file, {});
    writeRandomNumberTextReport(*report, run, file, layout);
    benchmark::DoNotOptimize(report->finish());
}

// The flat file goes through the same opener as the text report; the two differ in the writer
// called on it.
void writeFlat(const RandomNumberRun& run, const std::string& file,
               const RandomOutputLayout& layout = singleStageLayout()) {
    auto flat = tolvane::reports::openTextReport(file, {});
    writeRandomNumberFlatFile(*flat, run, file, layout);
    benchmark::DoNotOptimize(flat->finish());
}

// Times the draw alone, without turning it into rows, to set beside the benchmarks that also
// write.
void BM_Draw(benchmark::State& state) {
    for (auto _ : state) {
        auto draw = drawSingleStage(12345.67, largeRun);
        benchmark::DoNotOptimize(draw);
    }
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

void BM_DrawAndWriteEveryFile(benchmark::State& state) {
    const BenchFolder folder;
    for (auto _ : state) {
        // Drawn inside the loop, so the draw and its conversion to rows count in the time, unlike
        // in the single-channel benchmarks below.
        const RandomNumberRun run = largeRunDrawn();
        writeText(run, folder.path("run.txt"));
        writeFlat(run, folder.path("run"));
        // Read once, so the workbook and the tables are given the same moment.
        const auto now = tolvane::platform::clockNow();
        benchmark::DoNotOptimize(writeRandomNumberWorkbook(run, folder.path("run.xlsx"), now));
        benchmark::DoNotOptimize(
            writeRandomNumberTables(run, folder.path("run.sqlite"), "BENCH", now));
    }
}
BENCHMARK(BM_DrawAndWriteEveryFile)->Unit(benchmark::kMillisecond);

void BM_TextReport(benchmark::State& state) {
    const BenchFolder folder;
    // Drawn before the loop, so the time shown is that of writing alone.
    const RandomNumberRun run = largeRunDrawn();
    for (auto _ : state) {
        writeText(run, folder.path("run.txt"));
    }
}
BENCHMARK(BM_TextReport)->Unit(benchmark::kMillisecond);

void BM_Workbook(benchmark::State& state) {
    const BenchFolder folder;
    const RandomNumberRun run = largeRunDrawn();
    for (auto _ : state) {
        // The empty braces pass a default time, which keeps a clock reading out of the loop.
        benchmark::DoNotOptimize(writeRandomNumberWorkbook(run, folder.path("run.xlsx"), {}));
    }
}
BENCHMARK(BM_Workbook)->Unit(benchmark::kMillisecond);

void BM_DatabaseTables(benchmark::State& state) {
    const BenchFolder folder;
    const RandomNumberRun run = largeRunDrawn();
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeRandomNumberTables(run, folder.path("run.sqlite"), "B", {}));
    }
}
BENCHMARK(BM_DatabaseTables)->Unit(benchmark::kMillisecond);

// The whole run as the form starts it, within the form's limit of 2,000 numbers.
void BM_SingleStageRunEveryFile(benchmark::State& state) {
    const BenchFolder folder;
    SingleStageInputs inputs;
    inputs.auditName = "BENCHMARK";
    // Quantities are text with thousands separators, as typed in the form. They ask for 1,000 +
    // 1,000 = 2,000 numbers, half of what `largeRun` draws, so this time does not compare directly
    // with BM_DrawAndWriteEveryFile.
    inputs.boxes = {"1", "1,000,000,000", "1,000", "1,000"};
    inputs.seedTyped = true;
    inputs.seedText = "12345.67";
    inputs.textFile = inputs.flatFile = inputs.excelFile = inputs.accessFile = true;
    inputs.textFileName = folder.path("run.txt");
    inputs.flatFileName = folder.path("run");
    inputs.workbookFileName = folder.path("run.xlsx");
    inputs.databaseFileName = folder.path("run.sqlite");
    SingleStageEnvironment environment;
    // Answers the run's question for a table name at once and ignores the argument, so no
    // iteration waits for a person.
    environment.askTableName = [](const std::string&) -> std::optional<std::string> {
        return "BENCH";
    };
    // Declared outside the loop, so one state object is handed to every iteration.
    tolvane::state::RandomNumberState runState;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSingleStage(inputs, environment, runState));
    }
}
BENCHMARK(BM_SingleStageRunEveryFile)->Unit(benchmark::kMillisecond);

// `size` is how many values each position can take, not its highest value: from 1 to 1,000,000
// that is 1,000,000. Both lists need one entry for each of the `setSize` positions.
SetRanges setsOfFour() {
    SetRanges ranges;
    ranges.setSize = 4;
    ranges.low = {1, 1, 1, 1};
    ranges.size = {1e6, 1e6, 1e6, 1e6};
    return ranges;
}

// 2,000 sets of four (1,500 sequential, 500 spares: the most a run may draw) drawn, then
// written to every file channel.
void BM_SetsOfFourDrawAndWriteEveryFile(benchmark::State& state) {
    const BenchFolder folder;
    // The 4 must match the set size in setsOfFour(), as this layout is passed to all four writers.
    const RandomOutputLayout& layout = randomSetLayout(4);
    for (auto _ : state) {
        auto draw = drawRandomSets(12345.67, setsOfFour(), 1500, 500);
        if (!draw) {
            state.SkipWithError(draw.error().c_str());
            break;
        }
        RandomNumberRun run;
        run.auditName = "BENCHMARK";
        run.seedUsed = 12345.67;
        run.frameSize = setsOfFour().frameSize();
        run.sequentialCount = 1500;
        run.spareCount = 500;
        // The sets are already rows, so they are moved rather than converted with rowsOf. Moving
        // is fine because `draw` is made anew in each iteration.
        run.sequential = std::move(draw->sequential);
        run.spares = std::move(draw->spares);
        writeText(run, folder.path("sets.txt"), layout);
        writeFlat(run, folder.path("sets"), layout);
        const auto now = tolvane::platform::clockNow();
        benchmark::DoNotOptimize(
            writeRandomNumberWorkbook(run, folder.path("sets.xlsx"), now, layout));
        benchmark::DoNotOptimize(
            writeRandomNumberTables(run, folder.path("sets.sqlite"), "BENCH", now, layout));
    }
}
BENCHMARK(BM_SetsOfFourDrawAndWriteEveryFile)->Unit(benchmark::kMillisecond);

// The whole run of sets of four as the form starts it: 2,000 sets in all, every file.
void BM_SetsOfFourRunEveryFile(benchmark::State& state) {
    const BenchFolder folder;
    RandomSetInputs inputs;
    inputs.auditName = "BENCHMARK";
    inputs.boxes.setSize = 4;
    inputs.boxes.low = {"1", "1", "1", "1"};
    // The form takes the highest number where SetRanges takes a size; with a low of 1 both are
    // 1,000,000, so the ranges equal those of setsOfFour().
    inputs.boxes.high = {"1,000,000", "1,000,000", "1,000,000", "1,000,000"};
    inputs.boxes.sequential = "1,500";
    inputs.boxes.spares = "500";
    inputs.seedTyped = true;
    inputs.seedText = "12345.67";
    inputs.textFile = inputs.flatFile = inputs.excelFile = inputs.accessFile = true;
    inputs.textFileName = folder.path("sets.txt");
    inputs.flatFileName = folder.path("sets");
    inputs.workbookFileName = folder.path("sets.xlsx");
    inputs.databaseFileName = folder.path("sets.sqlite");
    RandomRunEnvironment environment;
    environment.askTableName = [](const std::string&) -> std::optional<std::string> {
        return "BENCH";
    };
    tolvane::state::RandomNumberState runState;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runRandomSets(inputs, environment, runState));
    }
}
BENCHMARK(BM_SetsOfFourRunEveryFile)->Unit(benchmark::kMillisecond);
} // namespace
