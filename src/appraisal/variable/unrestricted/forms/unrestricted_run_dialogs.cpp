/*
 * Puts up the modal dialogs of an unrestricted run and turns what the user left in them into plain
 * answers: a workbook layout or nothing, go on or stop. After a modal show, the registry is asked
 * whether the form is still loaded before its accepted flag is read.
 */
#include "appraisal/variable/unrestricted/forms/unrestricted_run_dialogs.h"

#include "datasources/forms/frmExcel.h"
#include "datasources/forms/frmInputOK.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "platform/workbook/workbook.h"

#include <QLineEdit>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmExcel;
using datasources::forms::frmInputOK;

std::optional<datasources::ExcelListLayout> UnrestrictedRunFormDialogs::askExcelLayout() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    auto& dialog = ui::forms::get<frmExcel>();
    ui::forms::showModal(dialog);
    // The dialog may have been closed by its close box, which unloads it: ask the registry.
    auto* shown = ui::forms::loadedInstance(QStringLiteral("frmExcel"));
    // The order of the tests matters: accepted() may be called only on a form that is still
    // loaded.
    if (shown == nullptr || !dialog.accepted()) {
        return std::nullopt;
    }
    datasources::ExcelListLayout layout;
    layout.labelsRow = dialog.optLabels->isChecked();
    layout.lineNumbers = dialog.optLineNumbers->isChecked();
    bool ok = false;
    const qlonglong size = dialog.txtSampleSize->text().toLongLong(&ok);
    // More rows than a sheet has cannot hold values; the reading stops at the first empty one.
    constexpr qlonglong kSheetRows = platform::workbook::kMaxRows;
    // An empty or unreadable count becomes the full sheet, while "250" stays 250. The cap is
    // applied before the cast, so a huge count is not cut down to some other number.
    layout.sampleSize = static_cast<long>(ok && size < kSheetRows ? size : kSheetRows);
    return layout;
}

bool UnrestrictedRunFormDialogs::showDataSummary() {
    const int format = static_cast<int>(format_);
    return showDataSummaryModally(format == 5 || format == 6);
}

bool showDataSummaryModally(bool secondRowVisible) {
    auto& summary = ui::forms::get<frmInputOK>();
    // Must come before showModal, which returns only when the user has finished with the dialog.
    summary.setSecondRowVisible(secondRowVisible);
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::showModal(summary);
    return ui::forms::loadedInstance(QStringLiteral("frmInputOK")) != nullptr && summary.accepted();
}

} // namespace tolvane::appraisal::variable::forms
