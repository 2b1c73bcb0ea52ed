/*
 * Puts the questions of a running appraisal to the user as windows and hands the answers back to
 * the run. The run works under an hourglass, so the methods that open a modal form here show the
 * arrow first and bring the hourglass back before the run goes on.
 */
#include "appraisal/variable/rhc_two_stage/forms/rhc_run_dialogs.h"

#include "appraisal/variable/forms/text_layout_dialog.h"
#include "appraisal/variable/rhc_two_stage/forms/frmInputPURHCOK.h"
#include "appraisal/variable/rhc_two_stage/forms/frmInputRHCOK.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"

#include <QComboBox>
#include <QLineEdit>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmExcelRHC23Stage;

std::optional<datasources::ColumnDataLayout> RhcTwoStageRunFormDialogs::askTextLayout() {
    return askColumnDataLayout();
}

std::optional<RhcExcelLayout> RhcTwoStageRunFormDialogs::askExcelLayout() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    auto& d = ui::forms::get<frmExcelRHC23Stage>();
    ui::forms::showModal(d);
    // Without acceptance no layout is returned and the arrow stays, which Command7_Click sets
    // after the run in any case.
    if (!d.accepted()) {
        return std::nullopt;
    }
    RhcExcelLayout layout;
    layout.unitSheet = d.cboUnivSheet->currentText().toStdString();
    layout.unitCells = d.unitCells();
    layout.dataSheet = d.cboDataSheet->currentText().toStdString();
    // Cell references lose the blanks around them, while the sheet names are taken from the combo
    // boxes unchanged.
    layout.firstValueCell = d.txtTOP->text().trimmed().toStdString();
    layout.secondValueCell = d.txtBOTTOM->text().trimmed().toStdString();
    ui::setMousePointer(ui::MousePointer::Hourglass);
    return layout;
}

void RhcTwoStageRunFormDialogs::showDataSummary() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::showModal(ui::forms::get<frmInputRHCOK>());
    ui::setMousePointer(ui::MousePointer::Hourglass);
}

void RhcTwoStageRunFormDialogs::showUnitSummary() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::showModal(ui::forms::get<frmInputPURHCOK>());
    ui::setMousePointer(ui::MousePointer::Hourglass);
}

} // namespace tolvane::appraisal::variable::forms
