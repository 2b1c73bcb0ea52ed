// A million-record Access table read two ways, side by side: through the program (the reader
// program parses, the records come over in batches), and by a bare libmdb loop in this process,
// the floor no reader can go below.  The table is forged beforehand from the repository's
// nwind.mdb, and named by TOLVANE_ACCESS_MILLION (the benchmarks are skipped without it):
//   /usr/bin/python3 forge_access_million.py tests/fixtures/access/nwind.mdb /tmp/acc1m.mdb
//   TOLVANE_ACCESS_MILLION=/tmp/acc1m.mdb build/bench/tolvane_bench --benchmark_filter=Million
// Its "Order Details" holds 1,002,075 records whose Quantity sums to 23,862,405.  Compare the
// program's CPU plus child_cpu_ms with the bare loop's CPU.
#include "child_processor_time.h"
#include "platform/database/database.h"
#include "platform/database/file_kind.h"
#include "platform/database/mdb_source.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mdbtools.h>
#include <string>

namespace {

constexpr std::int64_t kRecords = 1'002'075;
constexpr std::int64_t kQuantitySum = 23'862'405;

const char* forgedTable(benchmark::State& state) {
    const char* path = std::getenv("TOLVANE_ACCESS_MILLION");
    if (path == nullptr)
        state.SkipWithError("TOLVANE_ACCESS_MILLION names no forged table");
    return path;
}

// Reads Quantity of every record of the opened table; false, with the benchmark told why, when
// the records read are not the forged ones.
bool readsTheForgedRecords(benchmark::State& state,
                           tolvane::platform::database::Database& database) {
    auto cursor = database.openFields("Order Details", {"Quantity"});
    if (!cursor) {
        state.SkipWithError(cursor.error().c_str());
        return false;
    }
    std::int64_t records = 0;
    std::int64_t total = 0;
    for (auto more = (*cursor)->next(); more && *more; more = (*cursor)->next()) {
        total += std::get<std::int64_t>((*cursor)->value(0));
        ++records;
    }
    if (records != kRecords || total != kQuantitySum) {
        state.SkipWithError("wrong records read");
        return false;
    }
    return true;
}

void BM_ReadAMillionAccessRecordsThroughTheProgram(benchmark::State& state) {
    const char* path = forgedTable(state);
    if (path == nullptr)
        return;
    const tolvane::bench::ChildProcessorTime children;
    for (auto _ : state) {
        auto database = tolvane::platform::database::openDatabase(path);
        if (!database) {
            state.SkipWithError(database.error().c_str());
            return;
        }
        if (!readsTheForgedRecords(state, **database))
            return;
    }
    children.report(state);
}
BENCHMARK(BM_ReadAMillionAccessRecordsThroughTheProgram)->Unit(benchmark::kMillisecond);

// The same read with the reader's job run in this process (as the fuzzing harnesses run it):
// the library's parse, the batches made and taken in, and the records made of them, all seen by
// callgrind, which cannot follow the confined reader.  Only the reader's start, its confinement
// and the pipe are left out.
void BM_ReadAMillionAccessRecordsInThisProcess(benchmark::State& state) {
    const char* path = forgedTable(state);
    if (path == nullptr)
        return;
    namespace database = tolvane::platform::database;
    for (auto _ : state) {
        auto opened =
            database::MdbSource::open(path, database::probeFile(path),
                                      tolvane::platform::isolation::ChildLimits::inThisProcess());
        if (!opened) {
            state.SkipWithError(opened.error().c_str());
            return;
        }
        if (!readsTheForgedRecords(state, **opened))
            return;
    }
}
BENCHMARK(BM_ReadAMillionAccessRecordsInThisProcess)->Unit(benchmark::kMillisecond);

// The same read by libmdb alone: the file opened, its catalog and the table's columns read, and
// every record fetched with its Quantity taken from the page as the reader takes it.
void BM_ReadAMillionAccessRecordsWithABareLibmdbLoop(benchmark::State& state) {
    const char* path = forgedTable(state);
    if (path == nullptr)
        return;
    for (auto _ : state) {
        MdbHandle* mdb = mdb_open(path, MDB_NOFLAGS);
        if (mdb == nullptr || !mdb_read_catalog(mdb, MDB_TABLE)) {
            state.SkipWithError("libmdb could not open the table");
            return;
        }
        MdbTableDef* table =
            mdb_read_table_by_name(mdb, const_cast<char*>("Order Details"), MDB_TABLE);
        if (table == nullptr || !mdb_read_columns(table)) {
            state.SkipWithError("libmdb could not read the table");
            return;
        }
        MdbColumn* quantity = nullptr;
        for (unsigned i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (std::strcmp(column->name, "Quantity") == 0)
                quantity = column;
        }
        mdb_rewind_table(table);
        std::int64_t records = 0;
        std::int64_t total = 0;
        while (mdb_fetch_row(table)) {
            std::int16_t value = 0;
            if (quantity->cur_value_len >= 2)
                std::memcpy(&value, mdb->pg_buf + quantity->cur_value_start, sizeof value);
            total += value;
            ++records;
        }
        mdb_free_tabledef(table);
        mdb_close(mdb);
        if (records != kRecords || total != kQuantitySum) {
            state.SkipWithError("wrong records read");
            return;
        }
    }
}
BENCHMARK(BM_ReadAMillionAccessRecordsWithABareLibmdbLoop)->Unit(benchmark::kMillisecond);

} // namespace
