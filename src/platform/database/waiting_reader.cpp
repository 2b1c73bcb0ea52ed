/*
 * Lets the reader that sent the catalog also serve the first table read. afterCatalog hands back
 * the waiting stream or judges how the reader ended, and readerOfTable uses that stream up or
 * starts a new reader.
 */
#include "platform/database/waiting_reader.h"

#include "platform/database/table_request.h"
#include "platform/isolation/child_check.h"

#include <utility>

namespace tolvane::platform::database::waiting_reader {

Result<std::unique_ptr<isolation::ChildStream>>
afterCatalog(std::unique_ptr<isolation::ChildStream> stream, bool whole,
             const isolation::WatchedFile& file,
             const std::function<std::string(const isolation::ChildOutcome&)>& refusal) {
    if (whole) {
        isolation::runAfterCheckHook();
        if (const Status unchanged = file.checkUnchanged(); !unchanged)
            return Error{unchanged.error()};
        return stream;
    }
    if (const Status read = isolation::judgeRead(file, stream->outcome(), refusal); !read)
        return Error{read.error()};
    // Success with a null stream: the read was good but no reader waits, so readerOfTable will
    // start one.
    return std::unique_ptr<isolation::ChildStream>();
}

std::unique_ptr<isolation::ChildStream>
readerOfTable(std::unique_ptr<isolation::ChildStream>& waiting, std::size_t table,
              const std::vector<std::size_t>& columns, const isolation::ChildJob& job,
              const isolation::ChildLimits& limits, const isolation::ReadBudget& budget, int file) {
    // Emptied whatever follows, so a waiting reader is asked once. One that declines is destroyed
    // only after its replacement has been built.
    std::unique_ptr<isolation::ChildStream> stream = std::move(waiting);
    if (!stream || !stream->ask(table_request::tableRequest(table, columns), budget))
        stream = std::make_unique<isolation::ChildStream>(job, limits, budget, file);
    return stream;
}

} // namespace tolvane::platform::database::waiting_reader
