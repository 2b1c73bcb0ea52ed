#include "platform/missing_reader.h"

#include "platform/database/file_kind.h"
#include "platform/database/messages.h"
#include "platform/isolation/child_check.h"
#include "platform/isolation/child_stream.h"
#include "platform/isolation/reader_program.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/workbook.h"

namespace tolvane::platform {

std::optional<std::string> missingReaderRefusal(const std::string& path) {
    // What stands at the reader's place is named as it is: missing, not a program, or a
    // program that may not be run.
    const auto fault = isolation::installationFault(isolation::readerProgramPath());
    if (!fault) {
        return std::nullopt;
    }
    const isolation::ChildOutcome missing{*fault, {}, false};
    const std::string reason = isolation::describe(missing, isolation::ChildLimits{});
    if (workbook::isCompoundFile(path)) {
        return workbook::unreadableMessage(path, reason);
    }
    if (database::probeFile(path).kind == database::FileKind::Access) {
        return database::messages::beyondLimit(path, reason).message;
    }
    return std::nullopt;
}

} // namespace tolvane::platform
