/*
 * Collects, from one database, the table and three fields of the primary units, the same for the
 * secondary units, and the table and value fields of the sample data. The constructor lays out
 * three like bands through makeBand; choosing a table lists its fields, the band's button reveals
 * the list, and clicks put field names into the role boxes. The bands share database_, which
 * Form_Activate opens from the file chosen on frmInputFile3Stage. OK becomes visible through
 * Command1, the sample-data button, and settles the data format before the form is hidden.
 */
#include "datasources/forms/frmAccess3Stage.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/database_table_list.h"
#include "datasources/forms/frmInputFile3Stage.h"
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

#include <array>
#include <string>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmAccess3Stage)

namespace {

// One band of the dialog: a table, the button that reveals its fields, the field list, three
// role boxes and the instruction under it.
struct BandDesign {
    // The names are the object names of the controls, the title and labels their texts. The
    // constructor fills these members by position, so a member added or moved here must be added
    // or moved in the three makeBand calls as well.
    const char* titleName;
    const char* title;
    const char* combo;
    const char* button;
    const char* list;
    const char* heading;
    std::array<const char*, 3> labelNames;
    std::array<const char*, 3> labels;
    std::array<const char*, 3> boxes;
    const char* instructName;
    const char* instruct;
    double top;
    // The form's members: the table list, button, field list, heading, labels, boxes and
    // instruction (a null one is not kept).
    QComboBox** tablesMember;
    QPushButton** buttonMember;
    QListWidget** fieldsMember;
    QLabel** headingMember;
    // Empty braces in a call give three null pointers here, which leaves the captions on the form
    // without a member to reach them.
    std::array<QLabel**, 3> labelMembers;
    std::array<QLineEdit**, 3> boxMembers;
    QLabel** instructMember;
};

// Turns one design into a TableBandDesign at fixed offsets from its top and places it. With top
// 3480 the combo sits at 4080, the field list runs from 4080 to 5535 and the instruction from 5640
// to 6135, just above the next band at 6360.
void makeBand(QWidget* form, const BandDesign& d) {
    TableBandDesign band{{d.titleName, QString::fromLatin1(d.title), {120, d.top, 2520, 255}},
                         BandTitleColor,
                         {QString::fromLatin1(d.combo) + QStringLiteral("Label"),
                          QStringLiteral("Select the table"),
                          {120, d.top + 300, 2520, 255}},
                         {d.combo, {120, d.top + 600, 2520, 315}, d.tablesMember},
                         {d.button, {2880, d.top, 2760, 495}, d.buttonMember},
                         {d.list, {2880, d.top + 600, 2760, 1455}, d.fieldsMember},
                         {d.heading,
                          QStringLiteral(" FIELD NAMES"),
                          {5880, d.top, 1455, 255},
                          false,
                          d.headingMember},
                         {},
                         {d.instructName,
                          QString::fromLatin1(d.instruct),
                          {120, d.top + 2160, 9060, 495},
                          true,
                          d.instructMember}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows are 600 apart and begin 300 below the top, so for top 600 the captions lie at 900,
        // 1500 and 2100; the boxes sit 60 lower.
        const double row = d.top + 300 + 600 * static_cast<double>(i);
        band.roles.push_back({{d.labelNames[i],
                               QString::fromLatin1(d.labels[i]),
                               {5880, row, 1680, 495},
                               true,
                               d.labelMembers[i]},
                              {d.boxes[i], {7620, row + 60, 1560, 315}, d.boxMembers[i]}});
    }
    placeTableBand(form, band);
}

} // namespace

frmAccess3Stage::frmAccess3Stage() {
    setObjectName(QStringLiteral("frmAccess3Stage"));
    setWindowTitle(QStringLiteral("Access Table and Field Names - Three-Stage Variable Appraisal"));
    ui::resizeTwips(*this, 9360, 9960);

    lblDBName = placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 120, 180,
                                     1455, 255);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 1680, 120, 7500, 315);

    makeBand(this, {"lblPrimTable",
                    "Table for the primary units",
                    "cboPrimTblNames",
                    "Command3",
                    "List2",
                    "Label2",
                    {"lblPrimID", "lblSecUniv", "lblSecSamp"},
                    {"Primary Unit ID", "Number of secondary       units (universe)",
                     "Number of secondary       units (sample)"},
                    {"txtprimID", "txtsecuniv", "txtsecsamp"},
                    "lblPrimInstruct",
                    "  Select the field containing the primary unit IDs and click on the top box.  "
                    "Repeat for the remaining two fields.",
                    600,
                    &cboPrimTblNames,
                    &Command3,
                    &List2,
                    nullptr,
                    {},
                    {&txtprimID, &txtsecuniv, &txtsecsamp},
                    &lblPrimInstruct});
    makeBand(this,
             {"lblSecTable",
              "Table for the secondary units",
              "cboSecTblNames",
              "Command4",
              "List3",
              "Label3",
              {"lblSecID", "lbl3Univ", "lbl3Samp"},
              {"Secondary Unit ID", "Number of third-stage       units (universe)",
               "Number of third-stage       units (sample)"},
              {"txtsecid", "txt3univ", "txt3samp"},
              "lblSecInstruct",
              "  Select the field containing the secondary unit IDs and click on the top box.  "
              "Repeat for the remaining two fields.",
              3480,
              &cboSecTblNames,
              &Command4,
              &List3,
              nullptr,
              {},
              {&txtsecid, &txt3univ, &txt3samp},
              &lblSecInstruct});
    // This band keeps its heading and captions: they are hidden until Command1 is pressed, and
    // captionValueRoles sets the captions at each activation.
    makeBand(this,
             {"lblDataTable",
              "Table for the sample data",
              "cboTblNames",
              "Command1",
              "List1",
              "Label1",
              {"lblLabel1", "lblLabel2", "lblLabel3"},
              {"Examined Values", "Audited Values", "Difference Values"},
              {"txtexam", "txtaud", "txtdiff"},
              "lblInstruct",
              "  Select a field from the list and click on one of the right-hand boxes.           "
              "Repeat this for any remaining fields in the data set.  Then click on OK.",
              6360,
              &cboTblNames,
              &Command1,
              &List1,
              &Label1,
              {&lblLabel1, &lblLabel2, &lblLabel3},
              {&txtexam, &txtaud, &txtdiff},
              &lblInstruct});

    // makeBand made the instruction 9060 wide at 6360 + 2160 = 8520. Cut to 6960 it ends at 7080
    // and leaves room for the OK button, which starts at 7320 on the same row.
    ui::setGeometryTwips(*lblInstruct, 120, 8520, 6960, 495);

    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 7320, 8520, 1455, 495);
    ui::setBackColor(*cmdOK, QColor(192, 255, 255));
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 2040, 9240, 1455, 495);
    ui::setBackColor(*cmdExit, QColor(255, 192, 255));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 4440, 9240, 1455, 495);
    ui::setBackColor(*Command2, ui::HelpButtonColor);

    // The member pointers have no initial value, so this call and the connections below, which use
    // them, must stay after the controls are placed.
    setControlsVisible({Command3, Command4, Command1, List1, List2, List3, lblPrimInstruct,
                        lblSecInstruct, lblInstruct, cmdOK, Label1, lblLabel1, lblLabel2,
                        lblLabel3},
                       false);

    connect(cboPrimTblNames, &QComboBox::activated, this, &frmAccess3Stage::cboPrimTblNames_Click);
    connect(cboSecTblNames, &QComboBox::activated, this, &frmAccess3Stage::cboSecTblNames_Click);
    connect(cboTblNames, &QComboBox::activated, this, &frmAccess3Stage::cboTblNames_Click);
    // A table name typed in rather than picked is looked up when the focus leaves the combo.
    ui::onLostFocus(*cboPrimTblNames, [this] { listFields(*cboPrimTblNames, *List2); });
    ui::onLostFocus(*cboSecTblNames, [this] { listFields(*cboSecTblNames, *List3); });
    ui::onLostFocus(*cboTblNames, [this] { listFields(*cboTblNames, *List1); });
    connect(Command3, &QPushButton::clicked, this, &frmAccess3Stage::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmAccess3Stage::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAccess3Stage::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccess3Stage::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccess3Stage::cmdExit_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccess3Stage::Command2_Click);
    // The two unit lists are given no check of their fields, as identifiers need not be amounts;
    // the sample data's boxes get amountFieldCheck.
    dropFieldsOnClick(*List2, {txtprimID, txtsecuniv, txtsecsamp});
    dropFieldsOnClick(*List3, {txtsecid, txt3univ, txt3samp});
    dropFieldsOnClick(*List1, {txtexam, txtaud, txtdiff}, NoFieldSelected::EmptiesBox,
                      amountFieldCheck(database_, *cboTblNames));
}

void frmAccess3Stage::clearChoices() {
    txtDBName->clear();
    clearTableLists({cboPrimTblNames, cboSecTblNames, cboTblNames});
    for (QListWidget* list : {List1, List2, List3}) {
        list->clear();
    }
    // A role box added to the form has to join this list, or it would keep a field name from the
    // database opened before.
    for (QLineEdit* box : {txtprimID, txtsecuniv, txtsecsamp, txtsecid, txt3univ, txt3samp, txtexam,
                           txtaud, txtdiff}) {
        box->clear();
    }
    for (QLabel* label : {lblPrimInstruct, lblSecInstruct, lblInstruct}) {
        label->setVisible(false);
    }
}

// Starts the dialog afresh. The clearing must precede openAndListTables, which fills the name box
// and all three table combos from the one file.
void frmAccess3Stage::Form_Activate() {
    cmdOK->setVisible(false);
    clearChoices();
    captionValueRoles(*lblLabel1, *lblLabel2, *lblLabel3);
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Releases the old database before the next is opened; in a plain assignment both would be
    // open for a moment.
    database_.reset();
    const QString path = ui::forms::get<frmInputFile3Stage>().CommonDialog1->FileName;
    database_ =
        openAndListTables(path, *txtDBName, *cboPrimTblNames, {cboSecTblNames, cboTblNames});
}

// All three bands use the wide filter isPickableUnitField, so List1 may also offer fields that are
// no amounts; the check given to dropFieldsOnClick judges them when one is put into a box. Runs on
// choosing a table, on leaving the combo and from the band's button.
void frmAccess3Stage::listFields(QComboBox& tables, QListWidget& list) {
    listFieldsOfNamedTable(database_.get(), tables, list, isPickableUnitField);
}

void frmAccess3Stage::cboPrimTblNames_Click() {
    Command3->setVisible(true);
    List2->clear();
    listFields(*cboPrimTblNames, *List2);
}

void frmAccess3Stage::cboSecTblNames_Click() {
    Command4->setVisible(true);
    List3->clear();
    listFields(*cboSecTblNames, *List3);
}

// Choosing another data table hides OK again, so Command1 has to be pressed once more before the
// dialog can be accepted.
void frmAccess3Stage::cboTblNames_Click() {
    Command1->setVisible(true);
    List1->clear();
    cmdOK->setVisible(false);
    listFields(*cboTblNames, *List1);
}

// The list filled by cboPrimTblNames_Click stays hidden until this button reveals it; listing
// again here takes in a table name changed since.
void frmAccess3Stage::Command3_Click() {
    listFields(*cboPrimTblNames, *List2);
    List2->setVisible(true);
    lblPrimInstruct->setVisible(true);
}

void frmAccess3Stage::Command4_Click() {
    listFields(*cboSecTblNames, *List3);
    List3->setVisible(true);
    lblSecInstruct->setVisible(true);
}

void frmAccess3Stage::Command1_Click() {
    listFields(*cboTblNames, *List1);
    setControlsVisible({Label1, lblLabel1, lblLabel2, lblLabel3, lblInstruct, List1, cmdOK}, true);
}

void frmAccess3Stage::cmdOK_Click() {
    auto& state = state::programState();
    lblInstruct->setVisible(false);
    const FieldRoles roles = valueRoles(*txtexam, *txtaud, *txtdiff);
    takeDataFormatOfFilledBoxes(roles);
    // DataFormat is tested after takeDataFormatOfFilledBoxes, so that the test sees the format now
    // in the state. Formats 1 to 3 read one value field and need no comparison; from 4 on two
    // fields are read, and a repeated name is refused with the form left open.
    if (static_cast<int>(state.DataFormat) > 3 && fieldNamedTwice(roles)) {
        refuseFieldNames(QStringLiteral("Two of your field names are the same."),
                         {txtexam, txtaud, txtdiff});
        return;
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
}

void frmAccess3Stage::cmdExit_Click() {
    // EXIT goes to EndProgram and not back to the input form; OK is the way on that keeps the
    // choices.
    shell::forms::EndProgram();
}

void frmAccess3Stage::Command2_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
