/*
 * Leads the user from a database to one table and one of its fields, showing the controls step by
 * step. Each activation empties the form and opens the database whose path stands in the calling
 * form's dialog. Choosing a table reveals the field list, leaving the table box fills it, and a
 * press on Text1 takes over the selected field, after which OK can appear. OK just hides the form,
 * so the choices stay in cboTblNames and Text1 for the caller.
 */
#include "samplesize/forms/frmAccessSample.h"

#include "datasources/forms/database_table_list.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form_registry.h"
#include "samplesize/forms/sample_size_controls.h"
#include "shell/forms/end_program.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmAccessSample)

frmAccessSample::frmAccessSample() {
    setWindowTitle(QStringLiteral("Access Table and Field Names (Probe Sample)"));
    ui::resizeTwips(*this, 7800, 5400);

    lblDBName = ui::placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 240,
                                         240, 1800, 285);
    txtDBName = ui::placeControl<QLineEdit>(this, "txtDBName", 2160, 240, 5400, 285);
    lblTblNames = ui::placeControl<QLabel>(this, "lblTblNames", QStringLiteral("Select a table."),
                                           240, 720, 1800, 285);
    cboTblNames = ui::placeControl<QComboBox>(this, "cboTblNames", 2160, 720, 3600, 315);
    cboTblNames->setEditable(true);
    Label1 = ui::placeControl<QLabel>(this, "Label1", QStringLiteral(" FIELD    NAME"), 3600, 1320,
                                      1800, 285);
    List1 = ui::placeControl<QListWidget>(this, "List1", 240, 1320, 3000, 2760);
    Command1 = ui::placeControl<QPushButton>(
        this, "Command1", QStringLiteral("Click here to see field names."), 240, 4200, 3000, 480);
    Text1 = ui::placeControl<QLineEdit>(this, "Text1", 5400, 1320, 2160, 315);
    lblInstruct = ui::placeCaption(
        this, "lblInstruct",
        QStringLiteral("  Select the field name from the     list of field names and click on     "
                       "the box alongside FIELD             NAME. Then click on OK."),
        3600, 1800, 3960, 1200);
    cmdOK =
        ui::placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 3600, 4200, 1800, 480);
    cmdExit = ui::placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 5760, 4200,
                                            1800, 480);
    // These come back in steps: cboTblNames_Click shows the list, its labels and Command1,
    // Command1_Click shows Text1, and Text1_DragDrop shows OK.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label1, List1, Command1, Text1, lblInstruct, cmdOK}) {
        hidden->setVisible(false);
    }

    // The activated signal comes only from a choice by the user, so clearing and filling the box
    // in Form_Activate does not count as choosing a table.
    connect(cboTblNames, &QComboBox::activated, this, &frmAccessSample::cboTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccessSample::Command1_Click);
    // A press on the role box is a drop on it: the field selected in the list goes in.
    ui::onMouseDown(*Text1, [this] {
        Text1_DragDrop();
        return false;
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmAccessSample::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccessSample::cmdExit_Click);
}

void frmAccessSample::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmAccessSample::Form_Activate() {
    txtDBName->clear();
    cboTblNames->clear();
    cboTblNames->setEditText(QString());
    List1->clear();
    Text1->clear();
    tableChosen_ = false;
    fieldsExplainedFor_.clear();
    cmdOK->setVisible(false);
    ui::setMousePointer(ui::MousePointer::Arrow);

    QString path;
    // Both names must match the names the caller gives its form and dialog. If either is not
    // found, the path stays empty and is passed on that way.
    if (auto* caller = ui::forms::find(QStringLiteral("frmVarSampleSize"))) {
        if (auto* dialog = caller->findChild<ui::CommonDialog*>(QStringLiteral("CommonDialog1"))) {
            path = dialog->FileName;
        }
    }
    // The old database is released before the next one is opened. With the assignment alone, the
    // new one would be opened while the old one was still held.
    database_.reset();
    database_ = datasources::forms::openAndListTables(path, *txtDBName, *cboTblNames);
}

void frmAccessSample::cboTblNames_Click() {
    Command1->setVisible(true);
    List1->setVisible(true);
    lblInstruct->setVisible(true);
    Label1->setVisible(true);
    // Text1 may still hold a field of the table chosen before, so OK goes away until a field is
    // dropped again.
    cmdOK->setVisible(false);
    tableChosen_ = true;
}

void frmAccessSample::cboTblNames_LostFocus() {
    const QString table = cboTblNames->currentText();
    // The list is not emptied: the fields of every table chosen follow each other.
    const std::optional<int> listed = datasources::forms::appendPickableFields(
        database_.get(), table, *List1, datasources::isPickableUnitField);
    // An optional without a value is not equal to 0, so only a definite count of zero is
    // explained. The table's name is remembered because this handler runs whenever the box loses
    // focus, and the same table would otherwise be explained each time.
    if (listed == 0 && fieldsExplainedFor_ != table) {
        // Stored before the explanation, so that a loss of focus during it does not bring up a
        // second one.
        fieldsExplainedFor_ = table;
        datasources::forms::explainNoFields(table);
    }
}

void frmAccessSample::Command1_Click() {
    lblInstruct->setVisible(true);
    Text1->setVisible(true);
    // The press takes the focus from the table box, whose fields are then listed.
    if (cboTblNames->hasFocus()) {
        Command1->setFocus();
    }
}

void frmAccessSample::Text1_DragDrop() {
    // A field that holds no amount is told when it is chosen, and stays out of the box.
    datasources::forms::dropSelectedField(
        *List1, *Text1, datasources::forms::NoFieldSelected::EmptiesBox,
        datasources::forms::amountFieldCheck(database_, *cboTblNames));
    // The box is editable, so its text can have been emptied after a table was chosen; that is why
    // the text is tested as well as the flag. The test comes after the drop because the drop can
    // also leave Text1 empty.
    cmdOK->setVisible(tableChosen_ && !Text1->text().isEmpty() &&
                      !cboTblNames->currentText().isEmpty());
}

void frmAccessSample::cmdOK_Click() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
}

void frmAccessSample::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::samplesize::forms
