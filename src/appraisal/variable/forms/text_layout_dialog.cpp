/*
 * Runs the text-layout dialog modally and turns an accepted one into a column layout.
 */
#include "appraisal/variable/forms/text_layout_dialog.h"

#include "datasources/forms/frmDataTextFile.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

namespace tolvane::appraisal::variable::forms {

std::optional<datasources::ColumnDataLayout> askColumnDataLayout() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    auto& dialog = ui::forms::get<datasources::forms::frmDataTextFile>();
    ui::forms::showModal(dialog);
    if (!dialog.accepted()) {
        return std::nullopt;
    }
    ui::setMousePointer(ui::MousePointer::Hourglass);
    // The format is read from the state here, after the dialog has closed; code 4 (examined and
    // audited), for instance, has two value columns and so asks for the second.
    return dialog.layout(state::valueColumnCount(state::programState().DataFormat) == 2);
}

} // namespace tolvane::appraisal::variable::forms
