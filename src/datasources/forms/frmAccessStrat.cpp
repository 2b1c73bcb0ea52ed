/*
 * Lets the user pick, in one database, a table with universe and sample sizes and a data table
 * with one to three value fields. Form_Activate must run before the pickers are of use: it titles
 * the form by the caller code, empties what an earlier showing left, opens the database and fills
 * both table lists. Choosing a table lists its fields in the list beside it, and a click on a box
 * takes a field name from that list. The OK handler turns the filled value boxes into the shared
 * data format, refuses repeated names and hides the form, so the names stay in the boxes as its
 * result.
 */
#include "datasources/forms/frmAccessStrat.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/caller_file_name.h"
#include "datasources/forms/database_table_list.h"
#include "datasources/forms/picker_layout.h"
#include "datasources/forms/value_role_boxes.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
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

TOLVANE_REGISTER_FORM(frmAccessStrat)

namespace {

// Background shared by the two table bands, so the sizes table and the data table look alike.
const QColor kLightGreen(128, 255, 128);

} // namespace

// Builds the controls and wires them, but opens nothing: database_ stays empty until
// Form_Activate. The member pointers have no initial values, so the placing calls must come before
// the visibility, connect and field-drop calls that use them.
frmAccessStrat::frmAccessStrat() {
    setObjectName(QStringLiteral("frmAccessStrat"));
    setWindowTitle(QStringLiteral("Access Table and Field Names - Stratified Variable Appraisal"));
    // Without a close button the dialog is meant to end through cmdOK or cmdExit. Changing the
    // flags of a visible Qt window hides it, so this belongs here, before the first showing.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    // Sizes and positions are in twips, 1440 to the inch: 7035 by 8070 is about 4.9 by 5.6 inches,
    // or 469 by 538 pixels at 96 dpi.
    ui::resizeTwips(*this, 7035, 8070);

    lblDBName = placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 360, 240,
                                     1455, 255);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 1800, 240, 4575, 315);
    // The upper band, for the sizes table. Its entries are matched by position, so their order
    // must stay; each one carries the address of the member that is to point at the new control.
    placeTableBand(
        this,
        {{"Label3",
          QStringLiteral("The boxes below will specify the universe/sample sizes table."),
          {120, 800, 6855, 255},
          true,
          &Label3},
         kLightGreen,
         {"Label7", QStringLiteral("Select the table"), {240, 1440, 1815, 255}, false, &Label7},
         {"cboUnivTblNames", {120, 1680, 2055, 315}, &cboUnivTblNames},
         {"Command3", {2520, 1200, 2640, 495}, &Command3},
         {"List2", {2520, 1800, 1815, 1035}, &List2},
         {"Label4", QStringLiteral(" FIELD NAMES"), {5880, 1200, 855, 495}, true, &Label4},
         {{{"Label5", QStringLiteral("Universe Sizes"), {5760, 1800, 1095, 255}, false, &Label5},
           {"Text4", {5520, 2040, 1455, 375}, &Text4}},
          {{"Label6", QStringLiteral("Sample Sizes"), {5760, 2640, 1095, 255}, false, &Label6},
           {"Text5", {5520, 2880, 1455, 375}, &Text5}}},
         {"lblUnivInstruct",
          QStringLiteral("  Select the field containing the universe sizes and    "
                         "click on the box below \"Universe Sizes\".                 "
                         "Select the field containing the sample sizes and       "
                         "click on the box below \"Sample Sizes\"."),
          {1680, 3120, 3615, 855},
          true,
          &lblUnivInstruct}});
    // The lower band repeats the layout for the data table, with three label-and-box pairs where
    // the upper band has two.
    placeTableBand(
        this,
        {{"Label2",
          QStringLiteral("The boxes below will specify the data table."),
          {120, 4200, 6855, 255},
          true,
          &Label2},
         kLightGreen,
         {"lblTblNames",
          QStringLiteral("Select the table"),
          {360, 4800, 1815, 255},
          false,
          &lblTblNames},
         {"cboTblNames", {240, 5040, 2055, 315}, &cboTblNames},
         {"Command1", {2760, 4560, 2640, 495}, &Command1},
         {"List1", {2760, 5160, 1815, 1035}, &List1},
         {"Label1", QStringLiteral(" FIELD NAMES"), {5760, 4560, 855, 495}, true, &Label1},
         {{{"lblLabel1",
            QStringLiteral("Examined Values"),
            {5520, 5160, 1335, 255},
            false,
            &lblLabel1},
           {"Text1", {5520, 5400, 1335, 375}, &Text1}},
          {{"lblLabel2",
            QStringLiteral("Audited Values"),
            {5520, 5880, 1335, 255},
            false,
            &lblLabel2},
           {"Text2", {5520, 6120, 1335, 375}, &Text2}},
          {{"lblLabel3",
            QStringLiteral("Difference Values"),
            {5520, 6600, 1455, 255},
            false,
            &lblLabel3},
           {"Text3", {5520, 6840, 1335, 375}, &Text3}}},
         {"lblInstruct",
          QStringLiteral("  Select a field from the list and click on        one of the "
                         "right-hand boxes.  Repeat this    for any remaining fields in the data "
                         "set         Then click on OK."),
          {2160, 6480, 3015, 855},
          true,
          &lblInstruct}});

    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 1200, 7560, 1335, 375);
    ui::setBackColor(*cmdExit, QColor(255, 192, 192));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 3360, 7560, 1215, 375);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 5760, 7560, 855, 375);
    ui::setBackColor(*cmdOK, QColor(128, 255, 255));

    // Starts with the two table lists as the only pickers in view. The field lists, their
    // instructions and OK appear once a table is chosen; Form_Activate shows the value boxes
    // earlier.
    setControlsVisible({Command3, List2, lblUnivInstruct, Command1, List1, lblLabel1, Text1,
                        lblLabel2, Text2, lblLabel3, Text3, lblInstruct, cmdOK},
                       false);

    // The activated signal comes from a choice by the user and not from changes made in code, so
    // clearing and refilling the lists in Form_Activate does not run these handlers.
    connect(cboTblNames, &QComboBox::activated, this, &frmAccessStrat::cboTblNames_Click);
    connect(cboUnivTblNames, &QComboBox::activated, this, &frmAccessStrat::cboUnivTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    ui::onLostFocus(*cboUnivTblNames, [this] { cboUnivTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccessStrat::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccessStrat::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccessStrat::cmdExit_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccessStrat::Command2_Click);
    // Passes the owning pointer and not database_.get(): no database is open at this point, and a
    // raw pointer taken now would stay null after Form_Activate opens one.
    dropFieldsOnClick(*List1, {Text1, Text2, Text3}, NoFieldSelected::EmptiesBox,
                      amountFieldCheck(database_, *cboTblNames));
    // The two size boxes draw on List2 alone and have no amount check.
    dropFieldsOnClick(*List2, {Text4, Text5});
}

// Picks the form that holds the database name by the caller code. The three codes are the same as
// in the switch of Form_Activate, so a new caller needs an entry in both.
QString frmAccessStrat::databasePath() const {
    return callerFileName({{InputCallerCode::Stratified, "frmInputFileStrat"},
                           {InputCallerCode::TwoStage, "frmInputFile2Stage"},
                           {InputCallerCode::Poststratified, "frmInputFilePostStrat"}});
}

// Switches the three labels together with their boxes, so that no label is left without its box.
// cboTblNames_Click goes past it when a single pair is to show.
void frmAccessStrat::setValueBoxesVisible(bool visible) {
    setControlsVisible({lblLabel1, Text1, lblLabel2, Text2, lblLabel3, Text3}, visible);
}

// Prepares the form for a new showing. The caller code must be set before this runs, as both the
// title and the database path depend on it; with another code the title stays as it was.
void frmAccessStrat::Form_Activate() {
    switch (state::programState().InputCaller) {
    case InputCallerCode::Stratified:
        setWindowTitle(
            QStringLiteral("Access Table and Field Names - Stratified Variable Appraisal"));
        break;
    case InputCallerCode::Poststratified:
        setWindowTitle(
            QStringLiteral("Access Table and Field Names - Poststratified Variable Appraisal"));
        break;
    case InputCallerCode::TwoStage:
        setWindowTitle(
            QStringLiteral("Access Table and Field Names - Two-Stage Unrestricted Appraisal"));
        break;
    default:
        break;
    }
    // Names from an earlier database must not survive into this showing, so lists and boxes are
    // emptied before the new tables are read.
    txtDBName->clear();
    clearTableLists({cboUnivTblNames, cboTblNames});
    List1->clear();
    List2->clear();
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5}) {
        box->clear();
    }
    captionValueRoles(*lblLabel1, *lblLabel2, *lblLabel3);
    lblInstruct->setVisible(false);
    ui::setMousePointer(ui::MousePointer::Arrow);

    // Closes the old database first. The assignment alone would open the new one while the old was
    // still held, since its right side is evaluated before the old object is released.
    database_.reset();
    database_ = openAndListTables(databasePath(), *txtDBName, *cboUnivTblNames, {cboTblNames});
    // An earlier poststratified choice may have left two of the three pairs hidden, and the
    // constructor hides them too.
    setValueBoxesVisible(true);
}

// Shows the field list, instruction and OK button for the chosen data table. Poststratified
// callers also get the value boxes that fit the current data format; for others the boxes stay as
// they are.
void frmAccessStrat::cboTblNames_Click() {
    Command1->setVisible(true);
    List1->setVisible(true);
    List1->clear();
    lblInstruct->setVisible(true);
    cmdOK->setVisible(true);
    // Restores the taller instruction box, since an earlier one-value choice may have shrunk it to
    // 775.
    ui::setGeometryTwips(*lblInstruct, 2160, 6480, 3015, 975);
    const auto& state = state::programState();
    if (state.InputCaller == InputCallerCode::Poststratified) {
        const int format = static_cast<int>(state.DataFormat);
        // Formats 4 to 6 use two value fields, so the three pairs stay on offer; formats 1 to 3
        // use one.
        if (format >= 4 && format <= 6) {
            setValueBoxesVisible(true);
            lblInstruct->setText(otherValueFieldInstruction());
        } else if (format >= 1 && format <= 3) {
            QLabel* labels[] = {lblLabel1, lblLabel2, lblLabel3};
            QLineEdit* boxes[] = {Text1, Text2, Text3};
            // Shows just the pair at index format - 1: format 2 gives k = 1, so lblLabel2 and
            // Text2 show and the other two pairs are hidden. Hiding does not empty a box, and
            // cmdOK_Click reads the three boxes whether they show or not.
            for (int k = 0; k < 3; ++k) {
                labels[k]->setVisible(k == format - 1);
                boxes[k]->setVisible(k == format - 1);
            }
            ui::setGeometryTwips(*lblInstruct, 2160, 6480, 3015, 775);
            lblInstruct->setText(oneValueFieldInstruction(state.DataFormat));
        }
    }
    cboTblNames_LostFocus();
}

// Fills List1 from the named table. It serves both the loss of focus and the click handler, which
// calls it last. The database is only lent here; the form keeps ownership.
void frmAccessStrat::cboTblNames_LostFocus() {
    listFieldsOfNamedTable(database_.get(), *cboTblNames, *List1);
}

// Counterpart of cboTblNames_Click for the sizes table. It does not look at the data format,
// because this table has the same two fields for each caller.
void frmAccessStrat::cboUnivTblNames_Click() {
    Command3->setVisible(true);
    List2->setVisible(true);
    List2->clear();
    lblUnivInstruct->setVisible(true);
    cboUnivTblNames_LostFocus();
}

void frmAccessStrat::cboUnivTblNames_LostFocus() {
    listFieldsOfNamedTable(database_.get(), *cboUnivTblNames, *List2);
}

// Brings back the three value pairs, which undoes the narrowing to one pair in cboTblNames_Click.
void frmAccessStrat::Command1_Click() {
    Label1->setVisible(true);
    lblInstruct->setVisible(true);
    setValueBoxesVisible(true);
}

// Accepts the choice or refuses it with a message. A refusal returns before the hide, but the data
// format taken from the boxes has by then been stored in the shared state.
void frmAccessStrat::cmdOK_Click() {
    auto& state = state::programState();
    // One or two filled value boxes set the format, before any check; none or all three leave
    // it as it was.
    takeDataFormatOfFilledBoxes(valueRoles(*Text1, *Text2, *Text3));
    // Two empty boxes also count as equal, so leaving both size fields blank is refused here.
    if (Text4->text() == Text5->text()) {
        refuseFieldNames(
            QStringLiteral("The field names are the same in the universe/sample sizes table."),
            {Text4, Text5});
        return;
    }
    // Only two-value formats need distinct names. The unused box is empty and differs from the two
    // filled ones: "EXAM", "AUD" and "" pass, while "AMT", "AMT" and "" are refused.
    if (static_cast<int>(state.DataFormat) > 3) {
        const QString a = Text1->text();
        const QString b = Text2->text();
        const QString c = Text3->text();
        if (a == b || a == c || b == c) {
            refuseFieldNames(
                QStringLiteral("Two of your field names are the same in the data table."),
                {Text1, Text2, Text3});
            return;
        }
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
    // The two-stage appraisal has its input form hidden along with this one. The lookup can give
    // null, hence the test.
    if (state.InputCaller == InputCallerCode::TwoStage) {
        if (auto* info = ui::forms::find(QStringLiteral("frmInputFile2Stage"))) {
            ui::forms::hide(*info);
        }
    }
}

void frmAccessStrat::cmdExit_Click() {
    shell::forms::EndProgram();
}

void frmAccessStrat::Command2_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
