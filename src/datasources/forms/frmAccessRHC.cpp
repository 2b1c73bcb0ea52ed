#include "datasources/forms/frmAccessRHC.h"

#include "datasources/forms/database_table_list.h"
#include "datasources/forms/frmRHCinput.h"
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
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 8400, 6000);

    lblDBName = placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 240, 240,
                                     1800, 285);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 2160, 240, 6000, 285);
    lblTblNames = placeControl<QLabel>(this, "lblTblNames", QStringLiteral("Select a table."), 240,
                                       720, 1800, 285);
    cboTblNames = placeControl<QComboBox>(this, "cboTblNames", 2160, 720, 3600, 315);
    cboTblNames->setEditable(true);
    Label1 =
        placeControl<QLabel>(this, "Label1", QStringLiteral(" FIELD NAMES"), 240, 1320, 2400, 285);
    List1 = placeControl<QListWidget>(this, "List1", 240, 1680, 2760, 2760);
    Command1 = placeControl<QPushButton>(
        this, "Command1", QStringLiteral("Click here to see field names."), 240, 4560, 2760, 480);
    lblLabel1 = placeControl<QLabel>(this, "lblLabel1", QStringLiteral("Unit Description"), 3360,
                                     1320, 2160, 285);
    Text1 = placeControl<QLineEdit>(this, "Text1", 5640, 1320, 2520, 315);
    lblLabel2 = placeControl<QLabel>(this, "lblLabel2", QStringLiteral("Number of Sub-Units"), 3360,
                                     1800, 2160, 285);
    Text2 = placeControl<QLineEdit>(this, "Text2", 5640, 1800, 2520, 315);
    lblLabel3 =
        placeControl<QLabel>(this, "lblLabel3", QStringLiteral("Unit Size"), 3360, 2280, 2160, 285);
    Text3 = placeControl<QLineEdit>(this, "Text3", 5640, 2280, 2520, 315);
    lblInstruct = placeControl<QLabel>(
        this, "lblInstruct",
        QStringLiteral("Select the Unit Description\nfield from the list and click on\nthe top "
                       "right-hand box.\nRepeat this for the remaining\ntwo fields in the data "
                       "set.\nThen click on OK."),
        3360, 2760, 4800, 1560);
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 3360, 5160, 1440, 480);
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 5040, 5160, 1440, 480);

    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Command1, Label1, List1, lblInstruct, lblLabel1, Text1,
                                         lblLabel2, Text2, lblLabel3, Text3, cmdOK}) {
        hidden->hide();
    }

    connect(cboTblNames, &QComboBox::activated, this, &frmAccessRHC::cboTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccessRHC::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccessRHC::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccessRHC::cmdExit_Click);
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        // Dropping a field name on a box: a click on the box takes the field selected in the list.
        ui::onMouseDown(*box, [this, box] {
            QListWidgetItem* selected = List1->currentItem();
            if (selected != nullptr && selected->isSelected()) {
                box->setText(selected->text());
            }
            return false;
        });
    }
}

void frmAccessRHC::Form_Load() {
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmAccessRHC::Form_Activate() {
    txtDBName->clear();
    cboTblNames->clear();
    cboTblNames->setEditText(QString());
    List1->clear();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    ui::setMousePointer(ui::MousePointer::Arrow);
    database_.reset();
    database_ = openAndListTables(ui::forms::get<frmRHCinput>().CommonDialog1->FileName, *txtDBName,
                                  *cboTblNames);
}

void frmAccessRHC::cboTblNames_Click() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command1, List1, lblInstruct, cmdOK, Label1, lblLabel1,
                                         Text1, lblLabel2, Text2, lblLabel3, Text3}) {
        w->show();
    }
}

void frmAccessRHC::cboTblNames_LostFocus() {
    const QString table = cboTblNames->currentText();
    if (table.isEmpty() || database_ == nullptr) {
        return;
    }
    auto fields = database_->fields(table.toStdString());
    if (!fields) {
        return; // a typed name that names no table lists no field
    }
    // Integer to Text (type codes 3 to 10); the list grows each time the box is left.
    for (const auto& field : *fields) {
        const int code = platform::database::typeCode(field.type);
        if (code >= 3 && code <= 10) {
            List1->addItem(QString::fromStdString(field.name));
        }
    }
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
