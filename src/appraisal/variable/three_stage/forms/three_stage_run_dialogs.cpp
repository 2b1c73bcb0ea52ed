/*
 * Puts the three-stage run's questions about the layout of its input to the user as modal forms
 * and hands back the answers, with an empty optional for a cancelled workbook form.
 */
#include "appraisal/variable/three_stage/forms/three_stage_run_dialogs.h"

#include "appraisal/variable/forms/text_layout_dialog.h"
#include "datasources/forms/frmExcel3StageInfo.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLineEdit>

namespace tolvane::appraisal::variable::forms {

using datasources::forms::frmExcel3StageInfo;

std::optional<datasources::ColumnDataLayout> ThreeStageRunFormDialogs::askTextLayout() {
    return askColumnDataLayout();
}

std::optional<ThreeStageExcelLayout> ThreeStageRunFormDialogs::askExcelLayout() {
    // The arrow pointer stays while the form waits for the user. A cancel returns with it still
    // set; only an accepted form goes on under the hourglass.
    ui::setMousePointer(ui::MousePointer::Arrow);
    auto& d = ui::forms::get<frmExcel3StageInfo>();
    ui::forms::showModal(d);
    if (!d.accepted()) {
        return std::nullopt;
    }
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    ThreeStageExcelLayout layout;
    // The eight values go by position: sheet, id, universe and sample of the primary units, then
    // the same four for the secondary units.
    layout.units = {d.cboPUsheet->currentText().toStdString(),
                    text(d.txtPUid),
                    text(d.txtPUuniv),
                    text(d.txtPUsample),
                    d.cboSUsheet->currentText().toStdString(),
                    text(d.txtSUid),
                    text(d.txtSUuniv),
                    text(d.txtSUsample)};
    layout.dataSheet = d.cboDataSheet->currentText().toStdString();
    layout.firstValueCell = text(d.txtTOP);
    layout.secondValueCell = text(d.txtBOTTOM);
    ui::setMousePointer(ui::MousePointer::Hourglass);
    return layout;
}

} // namespace tolvane::appraisal::variable::forms
