/*
 * Asks which sheets and cells of a workbook hold the primary units, the secondary units and the
 * sample data of a three-stage appraisal. The constructor describes two alike groups, lets
 * unitGroup turn each into a design, and adds the data-sheet area and the buttons through helpers
 * of the base dialog. Placement receives the addresses of the control members, so it has to come
 * before Form_Activate, which uses those controls to name the chosen file and offer the sheets.
 */
#include "datasources/forms/frmExcel3StageInfo.h"

#include "datasources/forms/frmInputFile3Stage.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <string>

namespace tolvane::datasources::forms {

TOLVANE_REGISTER_FORM(frmExcel3StageInfo)

namespace {

// One group of the dialog: its heading, the sheet list and three labelled cell boxes.
struct UnitGroup {
    // Top edge of the group, in the same units as the form size; unitGroup derives the other
    // vertical positions from it.
    double top;
    const char* headingName;
    QString heading;
    const char* sheetLabel;
    ControlDesign<QComboBox> sheet; // placed by the group
    std::array<const char*, 3> labels;
    std::array<QString, 3> captions;
    std::array<ControlDesign<QLineEdit>, 3> boxes; // placed by the group
};

// Takes just the name and member address from g.sheet and g.boxes. Their rectangles are ignored,
// so filling them in at the call would move nothing.
SheetGroupDesign unitGroup(const UnitGroup& g) {
    const double top = g.top;
    SheetGroupDesign design{{g.headingName, g.heading, {120, top, 2400, 480}, true},
                            {},
                            {g.sheetLabel, {120, top + 600, 2400, 285}},
                            {g.sheet.name, {120, top + 900, 2400, 315}, g.sheet.member},
                            std::nullopt,
                            {},
                            {},
                            {}};
    // Columns start 2640 apart and prompts are 2520 wide, which leaves a gap of 120. For i = 2 the
    // left edge is 2760 + 5280 = 8040 and the prompt ends at 10560, inside the form width of
    // 10800.
    for (std::size_t i = 0; i < 3; ++i) {
        const double left = 2760 + 2640 * static_cast<double>(i);
        design.cells.push_back(
            {{g.labels[i], g.captions[i], {left, top, 2520, 780}, true},
             {g.boxes[i].name, {left, top + 900, 1200, 315}, g.boxes[i].member}});
    }
    return design;
}

} // namespace

frmExcel3StageInfo::frmExcel3StageInfo() {
    setObjectName(QStringLiteral("frmExcel3StageInfo"));
    setWindowTitle(QStringLiteral("Excel Information - Three-Stage Variable Appraisal"));
    ui::resizeTwips(*this, 10800, 6960);

    placeFileName({120, 180, 1200, 285}, {1440, 120, 8760, 315});
    // Labels, captions and boxes are paired by index, so the three lists must keep one order. With
    // top 600 the boxes run from 1500 to 1815, clear of the next group at 2160.
    placeSheetGroup(unitGroup(
        {600,
         "Label2",
         QStringLiteral(" Spreadsheet for the          primary units"),
         "Label3",
         {"cboPUsheet", {}, &cboPUsheet},
         {"Label4", "Label5", "Label1"},
         {QStringLiteral(
              " Enter the cell location for the first          primary unit ID; e.g., A1"),
          QStringLiteral(" Enter the cell location for the number     of secondary units in the "
                         "universe for     the first primary unit;  e.g., B1"),
          QStringLiteral(" Enter the cell location for the number     of secondary units in the "
                         "sample for       the first primary unit;  e.g., C1")},
         {{{"txtPUid", {}, &txtPUid},
           {"txtPUuniv", {}, &txtPUuniv},
           {"txtPUsample", {}, &txtPUsample}}}}));
    placeSheetGroup(unitGroup(
        {2160,
         "Label8",
         QStringLiteral(" Spreadsheet for the        secondary units"),
         "Label9",
         {"cboSUsheet", {}, &cboSUsheet},
         {"Label10", "Label11", "Label12"},
         {QStringLiteral(" Enter the cell location for the first          secondary unit ID; e.g., "
                         "A1"),
          QStringLiteral(" Enter the cell location for the number     of third-stage units in the "
                         "universe for     the first secondary unit;  e.g., B1"),
          QStringLiteral(" Enter the cell location for the number     of third-stage units in the "
                         "sample for       the first secondary unit;  e.g., C1")},
         {{{"txtSUid", {}, &txtSUid},
           {"txtSUuniv", {}, &txtSUuniv},
           {"txtSUsample", {}, &txtSUsample}}}}));

    // Heading to box is again a step of 900 (3720 to 4620), so this area lines up with the two
    // groups above it.
    placeDataSheet({QStringLiteral(" Spreadsheet for the          sample data"),
                    {120, 3720, 2400, 480},
                    {},
                    {120, 4320, 2400, 285},
                    {120, 4620, 2400, 315},
                    true,
                    {2760, 3720, 2520, 735},
                    {2760, 4620, 1200, 315},
                    {5400, 3720, 2520, 735},
                    {5400, 4620, 1200, 315}});
    placeButtons(5640, 1440, 4200, 6960);
}

void frmExcel3StageInfo::Form_Activate() {
    beginShowing();
    const auto& state = state::programState();
    // Copied at activation rather than at construction, so a file chosen since the last showing is
    // the one named.
    if (state.InputCaller == state::InputCallerCode::ThreeStage) {
        txtFileName->setText(ui::forms::get<frmInputFile3Stage>().CommonDialog1->FileName);
    }
    offerSheets(
        {cboPUsheet, cboSUsheet, cboDataSheet},
        {txtPUid, txtPUuniv, txtPUsample, txtSUid, txtSUuniv, txtSUsample, txtTOP, txtBOTTOM});
}

} // namespace tolvane::datasources::forms
