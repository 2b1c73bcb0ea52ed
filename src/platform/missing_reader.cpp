#include "platform/missing_reader.h"

#include "platform/database/file_kind.h"
#include "platform/database/messages.h"
#include "platform/isolation/child_check.h"
#include "platform/isolation/reader_program.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/workbook.h"

#include <unistd.h>

namespace tolvane::platform {

std::optional<std::string> missingReaderRefusal(const std::string& path) {
    if (::access(isolation::readerProgramPath().c_str(), X_OK) == 0) {
        return std::nullopt;
    }
    const isolation::ChildOutcome missing{isolation::ChildOutcome::Kind::NoReader, {}, false};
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
