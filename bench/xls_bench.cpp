// Reading a 65,536 x 3 sheet of numbers from an .xls workbook through the workbook interface
// (the pre-check, one reading child, the program's side of its stream); the same read with the
// reader's job run in this process, which callgrind can count; the same workbook read by
// Python's xlrd (Debian's python3-xlrd, when installed) in the same run, timed inside Python
// around its opening and reading, for the ratio; and by a bare freexl loop in this process, the
// floor, and in a program started afresh for each read, the floor of a read in a process of its
// own.  The workbook is written once, by a small BIFF8 writer of the benchmark's own, into a
// temporary folder.
#include "active_sheet_sum.h"
#include "bare_freexl_sum.h"
#include "child_processor_time.h"
#include "platform/isolation/child_check.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/xls_child.h"
#include "platform/workbook/xls_reader.h"

#include <benchmark/benchmark.h>
#include <freexl.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 65536;
constexpr int kColumns = 3;

void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void record(std::string& out, std::uint16_t type, const std::string& data) {
    put16(out, type);
    put16(out, static_cast<std::uint32_t>(data.size()));
    out += data;
}

std::string beginning(std::uint16_t substream) {
    std::string data;
    put16(data, 0x0600);
    put16(data, substream);
    put16(data, 0x0DBB); // build
    put16(data, 0x07CC); // year
    put32(data, 0);
    put32(data, 0x0006);
    return data;
}

// The cell's value: row r (from 0), column c.
double valueAt(int r, int c) {
    return c == 0 ? r + 1.0 : (r + 1) * 0.25 + c;
}

// The workbook stream: globals (BOF, code page, window, font, the 16 style and one cell
// formats, the sheet's record), then the sheet (BOF, dimensions, a NUMBER record per cell).
std::string workbookStream() {
    std::string globals;
    record(globals, 0x0809, beginning(0x0005));
    std::string codepage;
    put16(codepage, 1200);
    record(globals, 0x0042, codepage);
    std::string window(18, '\0');
    window[10] = 0; // active tab 0
    window[14] = 1; // tabs selected
    window[16] = static_cast<char>(0x58);
    window[17] = 0x02;
    record(globals, 0x003D, window);
    std::string font;
    put16(font, 200);    // height
    put16(font, 0);      // attributes
    put16(font, 0x7FFF); // colour
    put16(font, 400);    // weight
    put16(font, 0);      // escapement
    font += std::string("\0\0\0\0", 4);
    font += std::string("\x05\x00", 2) + "Arial";
    for (int i = 0; i < 5; ++i) // fonts 0 to 5 (4 is never used)
        record(globals, 0x0031, font);
    for (int xf = 0; xf < 16; ++xf) {
        std::string data;
        put16(data, 0);                         // font
        put16(data, 0);                         // format: General
        put16(data, xf == 0 ? 0xFFF5 : 0xFFF5); // style format
        data += std::string(14, '\0');
        data[6] = 0x20;
        record(globals, 0x00E0, data);
    }
    std::string cellFormat;
    put16(cellFormat, 0);
    put16(cellFormat, 0);
    put16(cellFormat, 0x0001); // a cell's format, of style 0
    cellFormat += std::string(14, '\0');
    cellFormat[6] = 0x20;
    record(globals, 0x00E0, cellFormat);
    std::string style;
    put16(style, 0x8000);
    style += std::string("\x00\xFF", 2);
    record(globals, 0x0293, style);
    const std::string name = "Data";
    const std::size_t sheetRecordAt = globals.size();
    std::string sheetRecord;
    put32(sheetRecord, 0); // the sheet's offset, set below
    put16(sheetRecord, 0);
    sheetRecord.push_back(static_cast<char>(name.size()));
    sheetRecord.push_back(0);
    sheetRecord += name;
    record(globals, 0x0085, sheetRecord);
    record(globals, 0x000A, "");
    const auto sheetStart = static_cast<std::uint32_t>(globals.size());
    for (int i = 0; i < 4; ++i)
        globals[sheetRecordAt + 4 + static_cast<std::size_t>(i)] =
            static_cast<char>((sheetStart >> (8 * i)) & 0xFF);

    std::string sheet;
    record(sheet, 0x0809, beginning(0x0010));
    std::string dimensions;
    put32(dimensions, 0);
    put32(dimensions, kRows);
    put16(dimensions, 0);
    put16(dimensions, kColumns);
    put16(dimensions, 0);
    record(sheet, 0x0200, dimensions);
    std::string cell;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            cell.clear();
            put16(cell, static_cast<std::uint32_t>(r));
            put16(cell, static_cast<std::uint32_t>(c));
            put16(cell, 16);
            const double value = valueAt(r, c);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            put32(cell, static_cast<std::uint32_t>(bits));
            put32(cell, static_cast<std::uint32_t>(bits >> 32));
            record(sheet, 0x0203, cell);
        }
    }
    std::string window2(18, '\0');
    window2[0] = static_cast<char>(0xB6);
    window2[1] = 0x06;
    record(sheet, 0x023E, window2);
    record(sheet, 0x000A, "");
    return globals + sheet;
}

// The stream in a compound file of 512-byte sectors: the FAT first, then the directory, then
// the stream.
std::string compoundFile(const std::string& stream) {
    constexpr std::uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD;
    const std::uint32_t streamSectors = static_cast<std::uint32_t>((stream.size() + 511) / 512);
    std::uint32_t fatSectors = 1;
    while (fatSectors * 128 < fatSectors + 1 + streamSectors)
        ++fatSectors;
    if (fatSectors > 109)
        throw std::runtime_error("the workbook needs more FAT sectors than the header names");
    const std::uint32_t directory = fatSectors;
    const std::uint32_t first = directory + 1;

    std::string header;
    header += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header += std::string(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header += std::string(6, '\0');
    put32(header, 0);          // directory sectors (version 3)
    put32(header, fatSectors); // FAT sectors
    put32(header, directory);
    put32(header, 0);
    put32(header, 4096); // mini stream cutoff
    put32(header, kEnd); // mini FAT
    put32(header, 0);
    put32(header, kEnd); // DIFAT
    put32(header, 0);
    for (std::uint32_t i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? i : kFree);

    std::string fat;
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        put32(fat, kFatSector);
    put32(fat, kEnd); // the directory
    for (std::uint32_t i = 0; i < streamSectors; ++i)
        put32(fat, i + 1 < streamSectors ? first + i + 1 : kEnd);
    while (fat.size() < fatSectors * 512)
        put32(fat, kFree);

    const auto entry = [](const std::string& name, std::uint8_t type, std::uint32_t child,
                          std::uint32_t start, std::uint32_t size) {
        std::string data;
        for (const char letter : name)
            put16(data, static_cast<unsigned char>(letter));
        data.resize(64, '\0');
        put16(data, static_cast<std::uint32_t>(2 * (name.size() + 1)));
        data.push_back(static_cast<char>(type));
        data.push_back(1); // black
        put32(data, 0xFFFFFFFF);
        put32(data, 0xFFFFFFFF);
        put32(data, child);
        data += std::string(16 + 4 + 16, '\0');
        put32(data, start);
        put32(data, size);
        put32(data, 0);
        return data;
    };
    std::string entries =
        entry("Root Entry", 5, 1, kEnd, 0) +
        entry("Workbook", 2, 0xFFFFFFFF, first, static_cast<std::uint32_t>(stream.size()));
    entries.resize(512, '\0');
    std::string padded = stream;
    padded.resize(static_cast<std::size_t>(streamSectors) * 512, '\0');
    return header + fat + entries + padded;
}

// The workbook, in a folder of its own removed at the end of the run.
class BenchmarkWorkbook {
public:
    BenchmarkWorkbook() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        path_ = (folder_ / "numbers-65536x3.xls").string();
        std::ofstream(path_, std::ios::binary) << compoundFile(workbookStream());
    }
    ~BenchmarkWorkbook() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchmarkWorkbook(const BenchmarkWorkbook&) = delete;
    BenchmarkWorkbook& operator=(const BenchmarkWorkbook&) = delete;
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

const BenchmarkWorkbook& theWorkbook() {
    static const BenchmarkWorkbook workbook;
    return workbook;
}

// The sum of every cell, as both readers compute it.
double expectedSum() {
    double sum = 0.0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            sum += valueAt(r, c);
    return sum;
}

void BM_ReadXlsSheetOf65536RowsAnd3Columns(benchmark::State& state) {
    const std::string& path = theWorkbook().path();
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        const auto sum = tolvane::bench::sumOfActiveSheet(path, kColumns, state);
        if (!sum)
            return;
        if (*sum != expectedSum()) {
            state.SkipWithError("wrong sum");
            return;
        }
        benchmark::DoNotOptimize(*sum);
    }
    children.report(state);
}
BENCHMARK(BM_ReadXlsSheetOf65536RowsAnd3Columns)->Unit(benchmark::kMillisecond);

// The sum of the sheet read as one reader reads it (the sheets' names, then the rows of the
// sheet asked for), with the reader's job run in this process (ChildLimits::inThisProcess, as the
// fuzzing harnesses run it): freexl's parse, the frames the job makes and the program's taking
// them into its sheet, all but the reader's start.  What callgrind counts
// (--toggle-collect='*sumThroughTheJobInThisProcess*'), since under valgrind the reader program
// cannot confine itself and reads nothing.  Nothing when the read fails.
[[gnu::noinline]] std::optional<double> sumThroughTheJobInThisProcess(const std::string& path) {
    using namespace tolvane::platform;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    const workbook::ColumnRange columns{1, kColumns};
    std::optional<double> sum;
    {
        isolation::ChildStream stream(
            workbook::xls_child::workbookJob(workbook::xls_child::SheetRequest{0, 1, kColumns}),
            isolation::ChildLimits::inThisProcess(), {}, file);
        workbook::StoredSheet sheet("Data", nullptr);
        if (stream.next() != nullptr &&
            !workbook::takeXlsRows(stream, sheet, path, columns).has_value() &&
            stream.outcome().kind == isolation::ChildOutcome::Kind::Passed) {
            sheet.finish();
            sum = 0.0;
            for (int row = 1; row <= sheet.lastRow(); ++row)
                for (int column = 1; column <= kColumns; ++column)
                    *sum += sheet.cell(row, column).number;
        }
    }
    ::close(file);
    return sum;
}

void BM_ReadXlsSheetWithTheJobInThisProcess(benchmark::State& state) {
    const std::string& path = theWorkbook().path();
    for (auto _ : state) {
        const auto sum = sumThroughTheJobInThisProcess(path);
        if (!sum || *sum != expectedSum()) {
            state.SkipWithError(sum ? "wrong sum" : "the job could not read the sheet");
            return;
        }
        benchmark::DoNotOptimize(*sum);
    }
}
BENCHMARK(BM_ReadXlsSheetWithTheJobInThisProcess)->Unit(benchmark::kMillisecond);

// The bare loop's sum (callgrind: --toggle-collect='*sumWithABareFreexlLoop*'); nothing when
// freexl cannot open the sheet.
[[gnu::noinline]] std::optional<double> sumWithABareFreexlLoop(const std::string& path) {
    return tolvane::bench::bareFreexlSum(path.c_str(), kColumns);
}

// freexl alone opening the same workbook in this process and summing every cell: the floor no
// reader of it can go below.  Compare the program's CPU plus child_cpu_ms with this one's CPU.
void BM_BareFreexlLoopReadsTheSameSheet(benchmark::State& state) {
    const std::string& path = theWorkbook().path();
    for (auto _ : state) {
        const auto sum = sumWithABareFreexlLoop(path);
        if (!sum || *sum != expectedSum()) {
            state.SkipWithError(sum ? "wrong sum" : "freexl could not open the sheet");
            return;
        }
        benchmark::DoNotOptimize(*sum);
    }
}
BENCHMARK(BM_BareFreexlLoopReadsTheSameSheet)->Unit(benchmark::kMillisecond);

// The bare loop in a program of its own started afresh for each read (bare_freexl_loop.cpp), as
// the reader program is started for each read of the program's: the floor of a read done in a
// fresh process.  Its processor time is child_cpu_ms; compare the program's CPU plus its
// child_cpu_ms with it.  Nothing when the program did not run or wrote no sum.
std::optional<double> sumInAFreshProcess(const std::string& path) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::string program = TOLVANE_BARE_FREEXL_LOOP;
    std::string workbook = path;
    std::string columns = std::to_string(kColumns);
    char* arguments[] = {program.data(), workbook.data(), columns.data(), nullptr};
    char* environment[] = {nullptr};
    pid_t child = -1;
    const int started =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string written;
    char chunk[64];
    for (ssize_t got; started == 0 && (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        written.append(chunk, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    if (started != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || written.empty())
        return std::nullopt;
    return std::strtod(written.c_str(), nullptr);
}

void BM_BareFreexlLoopInAFreshProcess(benchmark::State& state) {
    const std::string& path = theWorkbook().path();
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        const auto sum = sumInAFreshProcess(path);
        if (!sum || *sum != expectedSum()) {
            state.SkipWithError(sum ? "wrong sum" : "the bare loop's program did not run");
            return;
        }
        benchmark::DoNotOptimize(*sum);
    }
    children.report(state);
}
BENCHMARK(BM_BareFreexlLoopInAFreshProcess)->Unit(benchmark::kMillisecond);

// xlrd opening the same workbook and reading every cell, timed in Python itself (Python's own
// start is not counted).  Debian's own Python, which sees the packages Debian installs.
void BM_XlrdReadsTheSameSheet(benchmark::State& state) {
    const std::string command = "/usr/bin/python3 -c 'import sys, time, xlrd\n"
                                "start = time.perf_counter()\n"
                                "book = xlrd.open_workbook(sys.argv[1])\n"
                                "sheet = book.sheet_by_index(0)\n"
                                "total = 0.0\n"
                                "for r in range(sheet.nrows):\n"
                                "    for value in sheet.row_values(r):\n"
                                "        total += value\n"
                                "print(time.perf_counter() - start, total)' " +
                                theWorkbook().path() + " 2>/dev/null";
    for (auto _ : state) {
        std::FILE* python = ::popen(command.c_str(), "r");
        double seconds = -1.0, sum = 0.0;
        if (python != nullptr) {
            if (std::fscanf(python, "%lf %lf", &seconds, &sum) != 2)
                seconds = -1.0;
            ::pclose(python);
        }
        if (seconds < 0.0) {
            state.SkipWithError("python3-xlrd is not installed");
            return;
        }
        if (sum != expectedSum()) {
            state.SkipWithError("xlrd read another sum");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_XlrdReadsTheSameSheet)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
