/*
 * Collects the table and six fields that describe the units of an RHC two- or three-stage
 * appraisal, and the table and value fields of the sample data. One form serves both appraisals:
 * Form_Activate reads the caller code, sets captions and layout to suit, and opens the file chosen
 * on frmInputFileRHC23Stage. A chosen table has its fields listed, Command3 and Command1 reveal
 * the boxes, and clicks put names into them. cmdOK_Click hides the form once the value boxes name
 * a usable data format without a repeat.
 */
#include "datasources/forms/frmAccessRHC23Stage.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/database_table_list.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/picker_layout.h"
#include "datasources/forms/value_role_boxes.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "shell/forms/end_program.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::datasources::forms {

using state::InputCallerCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmAccessRHC23Stage)

namespace {

// The captions of the six unit boxes: two-stage, then three-stage.
const std::array<const char*, 6> kTwoStageUnitLabels = {
    "Primary unit ID",
    "Number of secondary       units (universe)",
    "Number of secondary        units (sample)",
    "Size of primary unit",
    "Size of group containing         this primary unit",
    "Number of units in group"};
// Entry i captions the same box as entry i of the two-stage set, so the order is common to both;
// moving an entry in one would put a caption on the wrong box.
const std::array<const char*, 6> kThreeStageUnitLabels = {
    "           Unit ID",
    "        Number of units                (universe)",
    "        Number of units                 (sample)",
    "            Size of unit",
    "Size of group containing               this unit",
    "Number of units in group"};

// The count of remaining fields is the six unit boxes less the top one, and has to follow their
// number.
const char* const kPrimaryInstruction = "  Select the field containing the primary unit IDs and "
                                        "click on the top box.  Repeat for the remaining five "
                                        "fields.";
const char* const kDataInstruction =
    "  Select a field from the list and click on one of the right-hand boxes.           Repeat "
    "this for any remaining fields in the data set.  Then click on OK.";

} // namespace

frmAccessRHC23Stage::frmAccessRHC23Stage() {
    setObjectName(QStringLiteral("frmAccessRHC23Stage"));
    setWindowTitle(QStringLiteral("Access Table and Field Names - RHC 2-Stage Variable Appraisal"));
    ui::resizeTwips(*this, 9600, 8880);

    lblDBName = placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 360, 240,
                                     1455, 255);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 1920, 180, 7320, 315);

    // The unit table.
    TableBandDesign units{
        {"Label3",
         QStringLiteral(" Table for the  primary units"),
         {360, 840, 2055, 495},
         true,
         &Label3},
        BandTitleColor,
        {"Label7", QStringLiteral("Select the table"), {360, 1440, 2055, 255}, false, &Label7},
        {"cboUnivTblNames", {240, 1680, 2175, 315}, &cboUnivTblNames},
        {"Command3", {2640, 840, 2640, 495}, &Command3},
        {"List2", {2640, 1440, 2640, 2655}, &List2},
        {"Label4", QStringLiteral(" FIELD NAMES"), {5520, 840, 1455, 255}, false, &Label4},
        {},
        {"lblPrimInstruct",
         QString::fromLatin1(kPrimaryInstruction),
         {240, 4440, 9240, 495},
         true,
         &lblPrimInstruct}};
    // Six rows 540 twips apart: the first caption starts at 1140, the last at 1140 + 5 * 540 =
    // 3840 and ends at 4335, above the instruction at 4440. They must be added before
    // placeTableBand reads the design.
    units.roles = unitRows(kTwoStageUnitLabels, {5520, 1140, 2400, 495}, 540, 7980, 1500);
    placeTableBand(this, units);

    // The sample-data table.
    placeTableBand(
        this, {{"Label2",
                QStringLiteral("Table for the sample data"),
                {360, 5160, 2055, 495},
                true,
                &Label2},
               BandTitleColor,
               {"lblTblNames",
                QStringLiteral("Select the table"),
                {360, 5760, 2055, 255},
                false,
                &lblTblNames},
               {"cboTblNames", {240, 6000, 2175, 315}, &cboTblNames},
               {"Command1", {2640, 5160, 2640, 495}, &Command1},
               {"List1", {2640, 5760, 2640, 1335}, &List1},
               {"Label1", QStringLiteral(" FIELD NAMES"), {5520, 5160, 1455, 255}, false, &Label1},
               {{{"lblLabel1",
                  QStringLiteral("Examined Values"),
                  {5520, 5520, 2400, 255},
                  false,
                  &lblLabel1},
                 {"txtexam", {7980, 5490, 1500, 315}, &txtexam}},
                {{"lblLabel2",
                  QStringLiteral("Audited Values"),
                  {5520, 6060, 2400, 255},
                  false,
                  &lblLabel2},
                 {"txtaud", {7980, 6030, 1500, 315}, &txtaud}},
                {{"lblLabel3",
                  QStringLiteral("Difference Values"),
                  {5520, 6600, 2400, 255},
                  false,
                  &lblLabel3},
                 {"txtdiff", {7980, 6570, 1500, 315}, &txtdiff}}},
               {"lblInstruct",
                QString::fromLatin1(kDataInstruction),
                {240, 7200, 9240, 735},
                true,
                &lblInstruct}});

    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 1200, 8160, 1455, 495);
    ui::setBackColor(*cmdExit, QColor(255, 192, 255));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 4080, 8160, 1455, 495);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 6960, 8160, 1455, 495);
    ui::setBackColor(*cmdOK, QColor(192, 255, 255));

    setControlsVisible({Command3, List2, lblPrimInstruct, Command1, List1, lblLabel1, txtexam,
                        lblLabel2, txtaud, lblLabel3, txtdiff, lblInstruct, cmdOK},
                       false);
    // Hides the six unit rows until Command3 is pressed. The controls exist only since
    // placeTableBand ran, so this cannot move above it.
    for (std::size_t i = 0; i < 6; ++i) {
        lbl[i]->setVisible(false);
        unitBoxes()[i]->setVisible(false);
    }

    connect(cboUnivTblNames, &QComboBox::activated, this,
            &frmAccessRHC23Stage::cboUnivTblNames_Click);
    connect(cboTblNames, &QComboBox::activated, this, &frmAccessRHC23Stage::cboTblNames_Click);
    ui::onLostFocus(*cboUnivTblNames, [this] { cboUnivTblNames_LostFocus(); });
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    connect(Command3, &QPushButton::clicked, this, &frmAccessRHC23Stage::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAccessRHC23Stage::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccessRHC23Stage::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccessRHC23Stage::cmdExit_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccessRHC23Stage::Command2_Click);
    // The unit boxes get no amount check, since identifiers may be texts or dates; the value boxes
    // are checked against the table named in cboTblNames.
    dropFieldsOnClick(*List2, {Text1, Text2, Text3, Text4, Text5, Text6});
    dropFieldsOnClick(*List1, {txtexam, txtaud, txtdiff}, NoFieldSelected::EmptiesBox,
                      amountFieldCheck(database_, *cboTblNames));
}

std::array<std::string, 6> frmAccessRHC23Stage::unitFieldNames() const {
    return unitTexts(false);
}

// Does less than Form_Activate: the unit table's combo and its field list keep their content, and
// the database stays open.
void frmAccessRHC23Stage::resetChoices() {
    txtDBName->clear();
    clearTableLists({cboTblNames});
    List1->clear();
    for (QLineEdit* box : unitBoxes()) {
        box->clear();
    }
    for (QLineEdit* box : {txtexam, txtaud, txtdiff}) {
        box->clear();
    }
    lblInstruct->setVisible(false);
}

// Prepares the dialog for the caller of the moment. The clearing comes first, because
// openAndListTables fills the name box and both table combos at the end.
void frmAccessRHC23Stage::Form_Activate() {
    txtDBName->clear();
    clearTableLists({cboTblNames, cboUnivTblNames});
    List1->clear();
    List2->clear();
    for (QLineEdit* box : unitBoxes()) {
        box->clear();
    }
    captionValueRoles(*lblLabel1, *lblLabel2, *lblLabel3);
    lblInstruct->setVisible(false);
    ui::setMousePointer(ui::MousePointer::Arrow);

    // A caller other than RhcThreeStage gets the two-stage wording and layout.
    const bool threeStage = state::programState().InputCaller == InputCallerCode::RhcThreeStage;
    const auto& captions = threeStage ? kThreeStageUnitLabels : kTwoStageUnitLabels;
    for (std::size_t i = 0; i < 6; ++i) {
        lbl[i]->setText(QString::fromLatin1(captions[i]));
    }
    if (threeStage) {
        setWindowTitle(
            QStringLiteral("Access Table and Field Names - RHC 3-Stage Variable Appraisal"));
        // The longer title gets a label 735 high instead of 495, which ends at 1575; the caption
        // and the combo below therefore move down by 240, from 1440 to 1680 and from 1680 to 1920.
        ui::setGeometryTwips(*Label3, 360, 840, 2055, 735);
        ui::setGeometryTwips(*Label7, 360, 1680, 2055, 255);
        ui::setGeometryTwips(*cboUnivTblNames, 240, 1920, 2175, 315);
        Label3->setText(QStringLiteral("Table for the primary/secondary units"));
    } else {
        setWindowTitle(
            QStringLiteral("Access Table and Field Names - RHC 2-Stage Variable Appraisal"));
        // The two-stage text and positions are written back as well, since an earlier three-stage
        // activation may have changed them.
        Label3->setText(QStringLiteral(" Table for the  primary units"));
        ui::setGeometryTwips(*Label3, 360, 840, 2055, 495);
        ui::setGeometryTwips(*Label7, 360, 1440, 2055, 255);
        ui::setGeometryTwips(*cboUnivTblNames, 240, 1680, 2175, 315);
    }
    lblPrimInstruct->setText(QString::fromLatin1(kPrimaryInstruction));

    // Freed before the next is opened, as the assignment alone would close the old database after
    // opening the new one.
    database_.reset();
    database_ = openAndListTables(ui::forms::get<frmInputFileRHC23Stage>().CommonDialog1->FileName,
                                  *txtDBName, *cboUnivTblNames, {cboTblNames});
}

void frmAccessRHC23Stage::cboUnivTblNames_Click() {
    Command3->setVisible(true);
    List2->setVisible(true);
    List2->clear();
    // Called directly because picking a table need not take the focus off the combo, and the list
    // was just emptied.
    cboUnivTblNames_LostFocus();
}

void frmAccessRHC23Stage::cboUnivTblNames_LostFocus() {
    // Identifiers may be texts or dates: the unit list offers every field but Yes/No and Byte.
    if (listFieldsOfNamedTable(database_.get(), *cboUnivTblNames, *List2, isPickableUnitField)) {
        lblPrimInstruct->setVisible(true);
    }
}

void frmAccessRHC23Stage::cboTblNames_Click() {
    Command1->setVisible(true);
    List1->setVisible(true);
    List1->clear();
    lblInstruct->setVisible(true);
    cmdOK->setVisible(true);
    const int format = static_cast<int>(state::programState().DataFormat);
    // Formats 4 to 6 take two values, so the second and third rows appear already on choosing the
    // table and the instruction changes; with other codes the rows wait for Command1_Click.
    if (format >= 4 && format <= 6) {
        setControlsVisible({lblLabel2, txtaud, lblLabel3, txtdiff}, true);
        lblInstruct->setText(otherValueFieldInstruction());
    }
    cboTblNames_LostFocus();
}

// No filter is passed, so the default of listFieldsOfNamedTable decides, unlike the unit list with
// its isPickableUnitField.
void frmAccessRHC23Stage::cboTblNames_LostFocus() {
    listFieldsOfNamedTable(database_.get(), *cboTblNames, *List1);
}

// Reveals the rows and lists nothing: List2 was filled and shown when the table was chosen.
void frmAccessRHC23Stage::Command3_Click() {
    for (std::size_t i = 0; i < 6; ++i) {
        lbl[i]->setVisible(true);
        unitBoxes()[i]->setVisible(true);
    }
}

// Each press starts the value fields anew: names already put into the three boxes are dropped.
void frmAccessRHC23Stage::Command1_Click() {
    setControlsVisible({lblLabel1, txtexam, lblInstruct, lblLabel2, txtaud, lblLabel3, txtdiff},
                       true);
    for (QLineEdit* box : {txtexam, txtaud, txtdiff}) {
        box->clear();
    }
}

// The checks run in a fixed order: nothing filled, a name used twice, then a set of fields that
// makes no format. Each refusal returns before the form is hidden, so the dialog stays open for a
// correction.
void frmAccessRHC23Stage::cmdOK_Click() {
    const FieldRoles roles = valueRoles(*txtexam, *txtaud, *txtdiff);
    if (roles.examined.empty() && roles.audited.empty() && roles.difference.empty()) {
        ui::msgBox(
            QStringLiteral("You must specify a format for the table containing the sample data."));
        return;
    }
    takeDataFormatOfFilledBoxes(roles);
    // The repeat is caught before dataFormatFromRoles is asked, so it goes through
    // refuseFieldNames with the boxes rather than ending in a plain message.
    if (fieldNamedTwice(roles)) {
        ui::setMousePointer(ui::MousePointer::Arrow);
        refuseFieldNames(QStringLiteral("Two of your field names are the same."),
                         {txtexam, txtaud, txtdiff});
        List1->clearSelection();
        // clearSelection leaves the current row in place, so that is reset too; otherwise the
        // refused field could remain the current one at the next click on a box.
        List1->setCurrentRow(-1);
        return;
    }
    // Three value fields name no data format: the appraisal could not tell which two to read.
    if (const auto format = dataFormatFromRoles(roles); !format) {
        ui::msgBox(QString::fromStdString(format.error()));
        return;
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
}

void frmAccessRHC23Stage::cmdExit_Click() {
    // EXIT hands over to EndProgram instead of returning to the input form.
    shell::forms::EndProgram();
}

void frmAccessRHC23Stage::Command2_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
