// The database readers on any bytes: the file probe, SQLite, and Access through libmdb in this
// process so that the fuzzer sees it (the program runs libmdb in a child process, which
// survives libmdb's own faults; those show here as findings in libmdb).  Every table, every
// record, every value.
#include "fuzz_input_file.h"
#include "platform/database/open_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane::platform;
    auto database = database::openDatabase(tolvane::fuzz::inputFile(data, size),
                                           isolation::ChildLimits::inThisProcess());
    if (!database)
        return 0;
    auto tables = (*database)->tableNames();
    if (!tables)
        return 0;
    for (const std::string& table : *tables) {
        (void)(*database)->fields(table);
        auto cursor = (*database)->openTable(table);
        if (!cursor)
            continue;
        for (int record = 0; record < 10000; ++record) {
            const auto more = (*cursor)->next();
            if (!more || !*more)
                break;
            for (std::size_t field = 0; field < (*cursor)->fields().size(); ++field)
                (void)database::valueText((*cursor)->value(field));
        }
    }
    return 0;
}
