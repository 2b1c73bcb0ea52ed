// The reader program (tolvane-reader): started by the program for each read of an .xls
// workbook, an Access database or a SQLite database the user chose, it runs the job it is told by
// name, confined, and sends what it read.  It links the parsing libraries and the sandbox, not the
// window system.
#include "platform/database/mdb_library.h"
#include "platform/database/sqlite_library.h"
#include "platform/isolation/reader_child.h"
#include "platform/workbook/xls_child.h"

#include <unistd.h>

namespace {

using namespace tolvane::platform;

// Every job the program may name.
const isolation::JobKind* const kJobs[] = {
    &workbook::xls_child::kWorkbookJob,     &database::mdb_library::kCatalogJob,
    &database::mdb_library::kRecordsJob,    &database::sqlite_library::kCatalogJob,
    &database::sqlite_library::kRecordsJob,
};

} // namespace

int main() {
    // Ends without running destructors: the reader's memory ends with it.
    ::_exit(isolation::runReader(kJobs));
}
