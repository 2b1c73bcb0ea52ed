// The data text readers over a file of a million sample items (about 23 MB): the free-form
// reader (amounts written plainly, and with "$" and thousands commas), the multi-column reader,
// the probe sample reader over its largest sample (500,000 amounts, one a line), and an
// unrestricted appraisal refused for passing its item limit.  The column reader over the same
// lines, plainly and with "$" before each amount.  Goals: the free-form reader
// at 300 MB/s or more on one core, the "$" amounts within 1.2 times the plain amounts' time per
// line; the refusal as soon as the limit is passed, not after reading the whole file.
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"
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

constexpr int kLines = 1000000;

// An amount as a spreadsheet writes it with currency and thousands: "$1,234.56".
std::string dollars(double amount) {
    const auto cents = static_cast<long long>(amount * 100.0 + 0.5);
    const long long whole = cents / 100;
    char text[48];
    if (whole >= 1000) {
        std::snprintf(text, sizeof text, "$%lld,%03lld.%02lld", whole / 1000, whole % 1000,
                      cents % 100);
    } else {
        std::snprintf(text, sizeof text, "$%lld.%02lld", whole, cents % 100);
    }
    return text;
}

// Item number, examined and audited amounts, as users write them (plainly, or with "$" and
// thousands commas); one file per process and kind.
struct MillionLineFile {
    fs::path path;
    std::int64_t bytes = 0;

    explicit MillionLineFile(bool withDollars)
        : path(fs::temp_directory_path() / ("text-reader-bench-" + std::to_string(::getpid()) +
                                            (withDollars ? "-dollars" : "") + ".txt")) {
        std::ofstream out(path, std::ios::binary);
        unsigned state = 12345;
        for (int i = 1; i <= kLines; ++i) {
            state = state * 1103515245u + 12345u;
            const double examined = 100.0 + (state % 900000) / 100.0;
            const double audited = (i % 7 == 0) ? examined - (state % 5000) / 100.0 : examined;
            char line[96];
            if (withDollars) {
                std::snprintf(line, sizeof line, "%d %s %s\n", i, dollars(examined).c_str(),
                              dollars(audited).c_str());
            } else {
                std::snprintf(line, sizeof line, "%d %.2f %.2f\n", i, examined, audited);
            }
            out << line;
        }
        out.close();
        bytes = static_cast<std::int64_t>(fs::file_size(path));
    }
    ~MillionLineFile() { fs::remove(path); }
};

const MillionLineFile& millionLineFile() {
    static const MillionLineFile file(false);
    return file;
}

const MillionLineFile& millionDollarLineFile() {
    static const MillionLineFile file(true);
    return file;
}

// Goal: the amounts with "$" and thousands commas within 1.2 times the time of the plain ones.
void readFreeFormFile(benchmark::State& state, const MillionLineFile& file) {
    for (auto _ : state) {
        auto reader = tolvane::datasources::FreeFormTextReader::open(file.path.string(), true);
        tolvane::datasources::SampleRecord record;
        long records = 0;
        while (*(*reader)->next(record)) {
            ++records;
        }
        if (records != kLines) {
            state.SkipWithError("not every line was read");
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

void FreeFormTextMillionLines(benchmark::State& state) {
    readFreeFormFile(state, millionLineFile());
}
BENCHMARK(FreeFormTextMillionLines)->Unit(benchmark::kMillisecond);

void FreeFormTextMillionDollarLines(benchmark::State& state) {
    readFreeFormFile(state, millionDollarLineFile());
}
BENCHMARK(FreeFormTextMillionDollarLines)->Unit(benchmark::kMillisecond);

// The column reader over one record a line: item number, examined and audited amounts.
void readColumnFile(benchmark::State& state, const std::filesystem::path& path,
                    std::int64_t bytes) {
    for (auto _ : state) {
        auto stream = tolvane::platform::files::openTextStream(path.string(), "cannot open");
        tolvane::datasources::MultiColumnTextReader reader(std::move(*stream), {3, 2, 3});
        tolvane::datasources::SampleRecord record;
        long records = 0;
        while (*reader.next(record)) {
            ++records;
        }
        if (records != kLines) {
            state.SkipWithError("not every record was read");
        }
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void MultiColumnTextMillionLines(benchmark::State& state) {
    readColumnFile(state, millionLineFile().path, millionLineFile().bytes);
}
BENCHMARK(MultiColumnTextMillionLines)->Unit(benchmark::kMillisecond);

// The same amounts after a "$" each ("$1234.56": commas separate the numbers of these files).
struct MillionColumnDollarFile {
    fs::path path = fs::temp_directory_path() /
                    ("column-reader-bench-" + std::to_string(::getpid()) + "-dollars.txt");
    std::int64_t bytes = 0;
    MillionColumnDollarFile() {
        std::ifstream in(millionLineFile().path, std::ios::binary);
        std::ofstream out(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t first = line.find(' ');
            const std::size_t second = line.find(' ', first + 1);
            out << line.substr(0, first) << " $" << line.substr(first + 1, second - first - 1)
                << " $" << line.substr(second + 1) << '\n';
        }
        out.close();
        bytes = static_cast<std::int64_t>(fs::file_size(path));
    }
    ~MillionColumnDollarFile() { fs::remove(path); }
};

void MultiColumnTextMillionDollarLines(benchmark::State& state) {
    static const MillionColumnDollarFile file;
    readColumnFile(state, file.path, file.bytes);
}
BENCHMARK(MultiColumnTextMillionDollarLines)->Unit(benchmark::kMillisecond);

// The same amounts as a spreadsheet's "General" format writes them: the zeros that end the
// decimals dropped ("1234.5", "88"), so that no amount shows whether the file keeps its zeros.
// The first lines' amounts end in another digit, so that the file's lines learn two decimals.
struct MillionColumnGeneralFile {
    fs::path path = fs::temp_directory_path() /
                    ("column-reader-bench-" + std::to_string(::getpid()) + "-general.txt");
    std::int64_t bytes = 0;
    MillionColumnGeneralFile() {
        std::ifstream in(millionLineFile().path, std::ios::binary);
        std::ofstream out(path, std::ios::binary);
        std::string line;
        const auto general = [](std::string amount) {
            while (amount.find('.') != std::string::npos &&
                   (amount.back() == '0' || amount.back() == '.')) {
                amount.pop_back();
            }
            return amount;
        };
        for (int number = 1; std::getline(in, line); ++number) {
            if (number <= 16) {
                std::replace(line.begin(), line.end(), '0', '5');
            }
            const std::size_t first = line.find(' ');
            const std::size_t second = line.find(' ', first + 1);
            out << line.substr(0, first) << ' '
                << general(line.substr(first + 1, second - first - 1)) << ' '
                << general(line.substr(second + 1)) << '\n';
        }
        out.close();
        bytes = static_cast<std::int64_t>(fs::file_size(path));
    }
    ~MillionColumnGeneralFile() { fs::remove(path); }
};

void MultiColumnTextMillionGeneralLines(benchmark::State& state) {
    static const MillionColumnGeneralFile file;
    readColumnFile(state, file.path, file.bytes);
}
BENCHMARK(MultiColumnTextMillionGeneralLines)->Unit(benchmark::kMillisecond);

// The largest probe sample, one amount a line, plainly or with "$" and thousands commas.
struct ProbeFile {
    fs::path path;
    std::int64_t bytes = 0;

    explicit ProbeFile(bool withDollars)
        : path(fs::temp_directory_path() / ("probe-bench-" + std::to_string(::getpid()) +
                                            (withDollars ? "-dollars" : "") + ".txt")) {
        std::ofstream out(path, std::ios::binary);
        unsigned state = 54321;
        for (std::int64_t i = 0; i < tolvane::datasources::kMaxProbeValues; ++i) {
            state = state * 1103515245u + 12345u;
            const double amount = 100.0 + (state % 900000) / 100.0;
            char line[48];
            if (withDollars) {
                std::snprintf(line, sizeof line, "%s\n", dollars(amount).c_str());
            } else {
                std::snprintf(line, sizeof line, "%.2f\n", amount);
            }
            out << line;
        }
        out.close();
        bytes = static_cast<std::int64_t>(fs::file_size(path));
    }
    ~ProbeFile() { fs::remove(path); }
};

void readProbeFile(benchmark::State& state, bool withDollars) {
    static const ProbeFile plain(false);
    static const ProbeFile dollarFile(true);
    const ProbeFile& file = withDollars ? dollarFile : plain;
    for (auto _ : state) {
        std::int64_t values = 0;
        double sum = 0.0;
        const auto failure =
            tolvane::datasources::readProbeTextFile(file.path.string(), [&](double value) {
                ++values;
                sum += value;
            });
        if (failure || values != tolvane::datasources::kMaxProbeValues) {
            state.SkipWithError("not every value was read");
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * tolvane::datasources::kMaxProbeValues);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

void ProbeTextLargestSample(benchmark::State& state) {
    readProbeFile(state, false);
}
BENCHMARK(ProbeTextLargestSample)->Unit(benchmark::kMillisecond);

void ProbeTextLargestDollarSample(benchmark::State& state) {
    readProbeFile(state, true);
}
BENCHMARK(ProbeTextLargestDollarSample)->Unit(benchmark::kMillisecond);

void FreeFormTextPastItemLimit(benchmark::State& state) {
    const MillionLineFile& file = millionLineFile();
    for (auto _ : state) {
        auto reader = tolvane::datasources::FreeFormTextReader::open(file.path.string(), true);
        const auto sample = readSample(**reader, tolvane::state::DataFormatCode::ExaminedAudited, 1,
                                       unrestrictedItemLimit());
        if (sample || sample.error() != kSampleSizesInExcess) {
            state.SkipWithError("the file was not refused for its size");
        }
    }
}
BENCHMARK(FreeFormTextPastItemLimit)->Unit(benchmark::kMillisecond);

} // namespace
