/*
 * Asks where a workbook keeps its universe sizes, sample sizes and sample data, for three kinds of
 * appraisal. The constructor places the shared layout but leaves the two size prompts blank.
 * Form_Activate then picks the title, the prompts and the input form that supplies the file name
 * from the caller code in the program state, so that code must be set before the form is shown.
 * The sheet lists and cell boxes go to offerSheets last, whichever caller is set.
 */
#include "datasources/forms/frmExcelStratInfo.h"

#include "datasources/forms/frmInputFile2Stage.h"
#include "datasources/forms/frmInputFilePostStrat.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tolvane::datasources::forms {

using state::InputCallerCode;

TOLVANE_REGISTER_FORM(frmExcelStratInfo)

frmExcelStratInfo::frmExcelStratInfo() {
    setObjectName(QStringLiteral("frmExcelStratInfo"));
    setWindowTitle(QStringLiteral("Excel Information - Stratified Variable Appraisal"));
    ui::resizeTwips(*this, 8160, 7200);

    placeFileName({240, 240, 1200, 285}, {1560, 240, 6360, 315});
    // Label4 and Label5 get empty captions here because their wording, stratum or primary unit, is
    // known only at activation.
    placeSheetGroup({{"Label2",
                      QStringLiteral("         The boxes below refer to the spreadsheet          "
                                     "         containing the universe sizes and sample sizes."),
                      {1200, 720, 5760, 480},
                      true,
                      &Label2},
                     {},
                     {"Label3", {240, 1320, 2400, 285}, &Label3},
                     {"cboUnivSheet", {240, 1680, 2400, 315}, &cboUnivSheet},
                     std::nullopt,
                     {},
                     {},
                     // The two prompts stand side by side, each within its own column, three
                     // lines high, so that neither runs into the other.
                     {{{"Label4", {}, {2880, 1320, 2400, 720}, true, &Label4},
                       {"txtuniv", {2880, 2100, 1200, 315}, &txtuniv}},
                      {{"Label5", {}, {5400, 1320, 2640, 720}, true, &Label5},
                       {"txtsample", {5400, 2100, 1200, 315}, &txtsample}}}});
    // The columns start at 2880 and 5400 as in the group above, so the data cells stand under the
    // size cells.
    placeDataSheet(
        {QStringLiteral("  The boxes below refer to the spreadsheet containing the sample data."),
         {1200, 2640, 5760, 480},
         {},
         {240, 3240, 2400, 285},
         {240, 3600, 2400, 315},
         false,
         {2880, 3240, 2400, 720},
         {2880, 4080, 1200, 315},
         {5400, 3240, 2400, 720},
         {5400, 4080, 1200, 315}});
    placeButtons(5880, 960, 3240, 5520);
}

void frmExcelStratInfo::Form_Activate() {
    beginShowing();
    const auto& state = state::programState();
    // Shared by the stratified and poststratified cases, which ask for the same cells and differ
    // in the title and the source of the file name.
    const QString universeOfStratum = QStringLiteral(
        " Enter the cell location for the universe   size of the first stratum; e.g., A1");
    const QString sampleOfStratum = QStringLiteral(
        " Enter the cell location for the sample      size of the first stratum;  e.g., B1");
    // Each case sets all four texts anew, since the same form may last have been shown for another
    // appraisal. A new caller has to do the same, or texts of the previous one remain.
    switch (state.InputCaller) {
    case InputCallerCode::Stratified:
        setWindowTitle(QStringLiteral("Excel Information - Stratified Variable Appraisal"));
        Label4->setText(universeOfStratum);
        Label5->setText(sampleOfStratum);
        txtFileName->setText(ui::forms::get<frmInputFileStrat>().CommonDialog1->FileName);
        break;
    case InputCallerCode::Poststratified:
        setWindowTitle(QStringLiteral("Excel Information - Poststratified Variable Appraisal"));
        Label4->setText(universeOfStratum);
        Label5->setText(sampleOfStratum);
        txtFileName->setText(ui::forms::get<frmInputFilePostStrat>().CommonDialog1->FileName);
        break;
    // Here the sizes belong to primary units instead of strata, so both prompts are replaced; the
    // cells are still entered in txtuniv and txtsample.
    case InputCallerCode::TwoStage:
        setWindowTitle(
            QStringLiteral("Excel Information - Two-Stage Unrestricted Variable Appraisal"));
        Label4->setText(QStringLiteral(" Enter the cell location for the universe   size of the "
                                       "first primary unit; e.g., A1"));
        Label5->setText(QStringLiteral(" Enter the cell location for the sample      size of the "
                                       "first primary unit;  e.g., B1"));
        txtFileName->setText(ui::forms::get<frmInputFile2Stage>().CommonDialog1->FileName);
        break;
    // Title, prompts and file name stay as they were; on a form not yet shown for one of the three
    // callers the two prompts are still blank.
    default:
        break;
    }
    offerSheets({cboUnivSheet, cboDataSheet}, {txtuniv, txtsample, txtTOP, txtBOTTOM});
}

} // namespace tolvane::datasources::forms
