/*
 * Asks which table lists the units of an RHC selection and which of its fields give the
 * description, the number of sub-units and the size. Form_Activate empties the dialog and opens
 * the file chosen on frmRHCinput, choosing a table reveals the controls, and the fields are listed
 * when the focus leaves the combo or Command1 is pressed. OK just hides the form, so the answer is
 * what the three boxes hold.
 */
#include "datasources/forms/frmAccessRHC.h"

#include "datasources/forms/database_table_list.h"
#include "datasources/forms/frmRHCinput.h"
#include "datasources/forms/picker_layout.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/end_program.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmAccessRHC)

frmAccessRHC::frmAccessRHC() {
    setObjectName(QStringLiteral("frmAccessRHC"));
    setWindowTitle(QStringLiteral("Access Table and Field Names (RHC Sample Selection)"));
    // Without a close button the dialog is left through OK or EXIT. The flag is set while the form
    // is still unshown, because Qt hides a visible window when its flags change.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 8400, 6000);

    placeOneTablePicker(
        this, *this, QStringLiteral("Select a table."),
        {QStringLiteral("Unit Description"), QStringLiteral("Number of Sub-Units"),
         QStringLiteral("Unit Size")},
        {"lblInstruct",
         QStringLiteral("Select the Unit Description\nfield from the list and click on\nthe top "
                        "right-hand box.\nRepeat this for the remaining\ntwo fields in the data "
                        "set.\nThen click on OK."),
         {3360, 2760, 4800, 1560}});

    // These stay hidden until cboTblNames_Click shows the same controls; the two lists have to
    // match.
    setControlsVisible({Command1, Label1, List1, lblInstruct, lblLabel1, Text1, lblLabel2, Text2,
                        lblLabel3, Text3, cmdOK},
                       false);

    connect(cboTblNames, &QComboBox::activated, this, &frmAccessRHC::cboTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccessRHC::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccessRHC::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccessRHC::cmdExit_Click);
    // Dropping a field name on a box: with no field selected the box keeps its name.
    dropFieldsOnClick(*List1, {Text1, Text2, Text3}, NoFieldSelected::KeepsBox);
}

void frmAccessRHC::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmAccessRHC::Form_Activate() {
    clearChoices();
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Closing the old database first keeps two from being open at once during the assignment.
    database_.reset();
    database_ = openAndListTables(ui::forms::get<frmRHCinput>().CommonDialog1->FileName, *txtDBName,
                                  *cboTblNames);
}

// Shows the controls without listing anything; the fields come once the focus moves on from the
// combo.
void frmAccessRHC::cboTblNames_Click() {
    setControlsVisible({Command1, List1, lblInstruct, cmdOK, Label1, lblLabel1, Text1, lblLabel2,
                        Text2, lblLabel3, Text3},
                       true);
}

void frmAccessRHC::cboTblNames_LostFocus() {
    // Integer to Text (type codes 3 to 10); the list grows each time the box is left.
    appendPickableFields(database_.get(), cboTblNames->currentText(), *List1, isPickableUnitField);
}

void frmAccessRHC::Command1_Click() {
    lblInstruct->show();
    lblLabel1->show();
    Text1->show();
    cboTblNames_LostFocus();
}

void frmAccessRHC::cmdOK_Click() {
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
}

void frmAccessRHC::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
