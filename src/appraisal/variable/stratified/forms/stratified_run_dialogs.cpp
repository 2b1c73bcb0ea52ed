/*
 * Lets a stratified run ask its questions through modal forms. Each form is fetched from the
 * registry, shown, and its boxes copied into a plain layout or its answer returned as a bool, so
 * the run handles no widgets. The number of value columns comes from DataFormat in the program
 * state, which must be set before the workbook layout or the data summary is asked for.
 */
#include "appraisal/variable/stratified/forms/stratified_run_dialogs.h"

#include "appraisal/variable/forms/text_layout_dialog.h"
#include "datasources/forms/frmExcelStratInfo.h"
#include "datasources/forms/frmInputStratOK.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLineEdit>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmExcelStratInfo;
using datasources::forms::frmInputStratOK;

namespace {

// Returns the stratified form as its base type, so that its address fits SummaryForm and can stand
// in when the constructor is given null.
datasources::forms::frmInputOK& stratifiedSummary() {
    return ui::forms::get<frmInputStratOK>();
}

} // namespace

StratifiedRunFormDialogs::StratifiedRunFormDialogs(SummaryForm summaryForm)
    : summaryForm_(summaryForm != nullptr ? summaryForm : &stratifiedSummary) {}

std::optional<datasources::ColumnDataLayout> StratifiedRunFormDialogs::askTextLayout() {
    return askColumnDataLayout();
}

// The run works under the hourglass, so the pointer turns to an arrow while the user types. A
// dismissed dialog gives nullopt and leaves the arrow in place, since the run ends there.
std::optional<datasources::ExcelCellAddressLayout> StratifiedRunFormDialogs::askExcelLayout() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    auto& dialog = ui::forms::get<frmExcelStratInfo>();
    ui::forms::showModal(dialog);
    if (!dialog.accepted()) {
        return std::nullopt;
    }
    datasources::ExcelCellAddressLayout layout;
    layout.universeSheet = dialog.cboUnivSheet->currentText().toStdString();
    layout.universeCell = dialog.txtuniv->text().toStdString();
    layout.sampleCell = dialog.txtsample->text().toStdString();
    layout.dataSheet = dialog.cboDataSheet->currentText().toStdString();
    layout.firstValueCell = dialog.txtTOP->text().toStdString();
    // A one-column format leaves secondValueCell at its default, even if txtBOTTOM still holds
    // text.
    if (state::valueColumnCount(state::programState().DataFormat) == 2) {
        layout.secondValueCell = dialog.txtBOTTOM->text().toStdString();
    }
    ui::setMousePointer(ui::MousePointer::Hourglass);
    return layout;
}

void StratifiedRunFormDialogs::clearExcelAddresses() {
    auto& dialog = ui::forms::get<frmExcelStratInfo>();
    for (QLineEdit* box : {dialog.txtuniv, dialog.txtsample, dialog.txtTOP, dialog.txtBOTTOM}) {
        box->clear();
    }
}

bool StratifiedRunFormDialogs::showDataSummary() {
    auto& summary = summaryForm_();
    // Must precede showModal, which returns only after the user has answered.
    summary.setSecondRowVisible(state::valueColumnCount(state::programState().DataFormat) == 2);
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::showModal(summary);
    ui::setMousePointer(ui::MousePointer::Hourglass);
    return summary.accepted();
}

} // namespace tolvane::appraisal::variable::forms
