// Our own reading of .xls files on any bytes, without freexl: the compound file (header,
// sector chains, directory, mini stream) and the workbook stream's records that say which sheet
// is active and how many cells the sheets declare.  The .xls harness also reaches this code,
// but spends its time restarting after freexl's own faults; this one stays in our code.
#include "fuzz_input_file.h"
#include "platform/workbook/xls_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane::platform;
    const std::string path = tolvane::fuzz::inputFile(data, size);
    if (const auto globals = workbook::readXlsGlobals(path)) {
        const std::size_t sheets = globals->isWorksheet.size();
        // freexl may list fewer or more sheets than the records: each count is asked.
        for (const std::size_t listed : {sheets, sheets > 0 ? sheets - 1 : 0, sheets + 1})
            if (const auto active = workbook::activeSheetIndex(*globals, listed);
                active && *active >= listed)
                __builtin_trap(); // an index outside freexl's list would be followed blindly
    }
    return 0;
}
