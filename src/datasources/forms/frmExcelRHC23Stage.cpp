/*
 * Asks for the sheets and first cells of an RHC workbook, with one dialog serving both the
 * two-stage and the three-stage appraisal. The constructor places the controls with neutral design
 * captions, and Form_Activate rewords the title, the sheet heading and the unit prompts to suit
 * the current caller. The caller code in the program state must therefore be set before the form
 * is shown. After that the file name is refreshed and the sheet lists and cell boxes are handed to
 * offerSheets.
 */
#include "datasources/forms/frmExcelRHC23Stage.h"

#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tolvane::datasources::forms {

using state::InputCallerCode;

TOLVANE_REGISTER_FORM(frmExcelRHC23Stage)

namespace {

// The labels of the six unit boxes: design (and three-stage where it differs), two-stage.
const std::array<const char*, 6> kDesignLabels = {
    "            Unit ID",
    "Number of secondary       units (universe)",
    "Number of secondary        units (sample)",
    "            Size of unit",
    "Size of group containing          this primary unit",
    "Number of units in group"};
// Differs from the design captions in the first entry alone.
const std::array<const char*, 6> kTwoStageLabels = {
    " Primary unit ID",
    "Number of secondary       units (universe)",
    "Number of secondary        units (sample)",
    "            Size of unit",
    "Size of group containing          this primary unit",
    "Number of units in group"};
// Differs from the design captions in the second, third and fifth entries. The first is the design
// text again, which is needed to replace " Primary unit ID" after a two-stage showing.
const std::array<const char*, 6> kThreeStageLabels = {
    "            Unit ID",
    "         Number of units                 (universe)",
    "         Number of units                 (sample)",
    "            Size of unit",
    "Size of group containing                this unit",
    "Number of units in group"};

} // namespace

frmExcelRHC23Stage::frmExcelRHC23Stage() {
    setObjectName(QStringLiteral("frmExcelRHC23Stage"));
    setWindowTitle(QStringLiteral("Excel Information - RHC 2-Stage Variable Appraisal"));
    ui::resizeTwips(*this, 9960, 8520);

    placeFileName({120, 180, 1200, 285}, {1440, 120, 8280, 315});
    // Label2 is kept as a member because Form_Activate rewrites its text for each kind of
    // appraisal.
    SheetGroupDesign units{
        {"Label2",
         QStringLiteral("Spreadsheet for the primary unit file"),
         {120, 600, 2760, 495},
         true,
         &Label2},
        BandTitleColor,
        {"Label3", {120, 1200, 2760, 285}, &Label3},
        {"cboUnivSheet", {120, 1500, 2760, 315}, &cboUnivSheet},
        LabelDesign{"Label4",
                    QStringLiteral(" Enter the cell location of each of the    six columns for "
                                   "the first primary unit;     e.g., A1, B1, C1, D1, E1, F1"),
                    {120, 2040, 2760, 975},
                    true,
                    &Label4},
        QColor(255, 255, 192),
        {},
        {}};
    // The rows are built before the group is placed, since placeSheetGroup works from the cells
    // held in the design.
    units.cells = unitRows(kDesignLabels, {3240, 600, 3600, 495}, 600, 7080, 1440);
    placeSheetGroup(units);
    placeDataSheet({QStringLiteral(" Spreadsheet for the sample data"),
                    {120, 4440, 2760, 495},
                    BandTitleColor,
                    {120, 5040, 2760, 285},
                    {120, 5340, 2760, 315},
                    true,
                    {3240, 4440, 3000, 735},
                    {3240, 5340, 1440, 315},
                    {6480, 4440, 3000, 735},
                    {6480, 5340, 1440, 315}});
    placeButtons(6600, 1440, 4080, 6720);
}

std::array<std::string, 6> frmExcelRHC23Stage::unitCells() const {
    return unitTexts(true);
}

void frmExcelRHC23Stage::Form_Activate() {
    beginShowing();
    const auto& state = state::programState();
    // Stays null for any other caller; the title, the heading and the prompts then keep the texts
    // they had.
    const std::array<const char*, 6>* captions = nullptr;
    if (state.InputCaller == InputCallerCode::RhcTwoStage) {
        setWindowTitle(QStringLiteral("Excel Information - RHC 2-Stage Variable Appraisal"));
        Label2->setText(QStringLiteral("Spreadsheet for the primary unit file"));
        captions = &kTwoStageLabels;
    } else if (state.InputCaller == InputCallerCode::RhcThreeStage) {
        setWindowTitle(QStringLiteral("Excel Information - RHC 3-Stage Variable Appraisal"));
        Label2->setText(QStringLiteral("Spreadsheet for the P.U. / S.U. file"));
        captions = &kThreeStageLabels;
    }
    // The indexes 0, 1, 2 and 4 cover each place where the caption tables differ; entries 3 and 5
    // read the same in all three. A new wording at index 3 or 5 would not appear unless that index
    // were added to the loop.
    if (captions != nullptr) {
        // lbl4 and lbl6 keep their design captions.
        for (std::size_t i : {0U, 1U, 2U, 4U}) {
            lbl[i]->setText(QString::fromLatin1((*captions)[i]));
        }
    }
    // Unlike the captions, the file name does not depend on the caller code: both appraisals
    // choose their file on the same input form.
    txtFileName->setText(ui::forms::get<frmInputFileRHC23Stage>().CommonDialog1->FileName);
    offerSheets({cboUnivSheet, cboDataSheet},
                {Text1, Text2, Text3, Text4, Text5, Text6, txtTOP, txtBOTTOM});
}

} // namespace tolvane::datasources::forms
