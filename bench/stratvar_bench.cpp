// The stratified variable appraisal at its largest: 50 strata, 100,000 items of examined and
// audited values in a multi-column text file beside a universe file; both files read, the items
// cut into strata and every estimate computed.  Goal: under 50 ms.
#include "appraisal/variable/group_splitter.h"
#include "appraisal/variable/stratified/stratified_estimate.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/universe_sizes.h"
#include "platform/files/text_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tolvane::appraisal::variable;
using tolvane::state::DataFormatCode;

constexpr int kStrata = 50;
constexpr int kItemsPerStratum = 2000;

// The two files, in a folder named after this process so that parallel runs never share it.
struct BenchFiles {
    fs::path folder = fs::temp_directory_path() / ("stratvar-bench-" + std::to_string(::getpid()));
    fs::path data = folder / "strata.txt";
    fs::path universe = folder / "universe.txt";

    BenchFiles() {
        fs::create_directories(folder);
        std::ofstream u(universe);
        for (int h = 1; h <= kStrata; ++h) {
            u << h << ' ' << 1000000 << ' ' << kItemsPerStratum << '\n';
        }
        std::ofstream d(data);
        unsigned state = 12345;
        for (int i = 1; i <= kStrata * kItemsPerStratum; ++i) {
            state = state * 1103515245u + 12345u;
            const double examined = 100.0 + (state % 900000) / 100.0;
            const double audited = (i % 7 == 0) ? examined - (state % 5000) / 100.0 : examined;
            char line[96];
            std::snprintf(line, sizeof line, "%d %.2f %.2f\n", i, examined, audited);
            d << line;
        }
    }
    ~BenchFiles() { fs::remove_all(folder); }
};

void BM_ReadAndEstimateFiftyStrata(benchmark::State& state) {
    const BenchFiles files;
    for (auto _ : state) {
        const auto universeText = tolvane::platform::files::readTextFile(files.universe.string());
        auto sizes =
            tolvane::datasources::readUniverseFile(std::get<std::string>(universeText), kStrata,
                                                   tolvane::datasources::UniverseRules::strata());
        const auto dataText = tolvane::platform::files::readTextFile(files.data.string());
        tolvane::datasources::MultiColumnTextReader reader(std::get<std::string>(dataText),
                                                           {3, 2, 3});
        std::vector<std::int64_t> sampleSizes;
        for (const auto& s : *sizes) {
            sampleSizes.push_back(s.sampleSize);
        }
        GroupSplitRules rules;
        rules.unequalPairingMessage = stratifiedUnequalPairingMessage;
        auto split = splitIntoGroups(reader, DataFormatCode::ExaminedAudited, sampleSizes, rules);
        auto results = estimateStratified(split->groups, *sizes, DataFormatCode::ExaminedAudited);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_ReadAndEstimateFiftyStrata)->Unit(benchmark::kMillisecond);

} // namespace
