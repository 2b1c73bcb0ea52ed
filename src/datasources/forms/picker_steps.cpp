/*
 * Tries a chosen database before its picker is shown, and passes on the data format that the
 * filled role boxes give.
 */
#include "datasources/forms/picker_steps.h"

#include "datasources/forms/data_source_caller.h"
#include "platform/database/database.h"
#include "platform/isolation/watched_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_box.h"
#include "state/program_state.h"

namespace tolvane::datasources::forms {

bool databaseOpensForPicker(QString& path) {
    auto database = platform::database::openDatabase(path.toStdString());
    if (database) {
        return true;
    }
    if (platform::isolation::cancelledReadNote(database.error())) {
        path.clear();
    }
    // The arrow is restored before the message waits for the user; on success the pointer is left
    // as it was.
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::msgBox(QString::fromStdString(database.error()));
    return false;
}

void takeDataFormatFromRoles(DataSourceCaller* caller, const FieldRoles& roles) {
    // A null caller is only skipped: the state still takes the format.
    const auto format = dataFormatFromRoles(roles);
    if (caller != nullptr) {
        caller->chooseDataFormat(format ? std::optional(*format) : std::nullopt);
    }
    if (format) {
        state::programState().DataFormat = *format;
    }
}

} // namespace tolvane::datasources::forms
