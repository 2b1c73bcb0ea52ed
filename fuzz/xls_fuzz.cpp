// The .xls reader on any bytes: our reading of the compound file and its sheet records, then
// freexl itself, in this process so that the fuzzer sees it (the program runs freexl in a child
// process, which survives freexl's own faults; those show here as findings in freexl).
#include "fuzz_input_file.h"
#include "platform/workbook/xls_globals.h"
#include "platform/workbook/xls_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane::platform;
    const std::string path = tolvane::fuzz::inputFile(data, size);
    if (const auto globals = workbook::readXlsGlobals(path))
        (void)workbook::activeSheetIndex(*globals, globals->isWorksheet.size());
    if (size > 0 && data[0] == 0xD0) // the compound-file signature's first byte
        (void)workbook::openXls(path, isolation::ChildLimits::inThisProcess());
    return 0;
}
