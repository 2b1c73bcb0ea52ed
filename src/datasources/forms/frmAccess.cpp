#include "datasources/forms/frmAccess.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/database_table_list.h"
#include "datasources/forms/frmInputFile.h"
#include "platform/ui/busy_cursor.h"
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

using ui::placeControl;

using platform::database::FieldType;
using state::InputCallerCode;

namespace {

const QString kDefaultInstructions = QStringLiteral(
    "  Select a field from the list and      click on one of the right-hand      boxes.  "
    "Repeat this for any          remaining fields in the data set    Then click on OK.");

} // namespace

TOLVANE_REGISTER_FORM(frmAccess)

frmAccess::frmAccess() {
    setObjectName(QStringLiteral("frmAccess"));
    setWindowTitle(QStringLiteral("Form to Select Access Table and Field Names"));
    ui::resizeTwips(*this, 8400, 6000);

    lblDBName = placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 240, 240,
                                     1800, 285);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 2160, 240, 6000, 285);
    lblTblNames = placeControl<QLabel>(this, "lblTblNames", QStringLiteral("Select a table"), 240,
                                       720, 1800, 285);
    cboTblNames = placeControl<QComboBox>(this, "cboTblNames", 2160, 720, 3600, 315);
    cboTblNames->setEditable(true);
    Label1 =
        placeControl<QLabel>(this, "Label1", QStringLiteral(" FIELD NAMES"), 240, 1320, 2400, 285);
    List1 = placeControl<QListWidget>(this, "List1", 240, 1680, 2760, 2760);
    Command1 = placeControl<QPushButton>(
        this, "Command1", QStringLiteral("Click here to see field names."), 240, 4560, 2760, 480);

    lblLabel1 = placeControl<QLabel>(this, "lblLabel1", 3360, 1320, 2160, 285);
    Text1 = placeControl<QLineEdit>(this, "Text1", 5640, 1320, 2520, 315);
    lblLabel2 = placeControl<QLabel>(this, "lblLabel2", 3360, 1800, 2160, 285);
    Text2 = placeControl<QLineEdit>(this, "Text2", 5640, 1800, 2520, 315);
    lblLabel3 = placeControl<QLabel>(this, "lblLabel3", 3360, 2280, 2160, 285);
    Text3 = placeControl<QLineEdit>(this, "Text3", 5640, 2280, 2520, 315);
    lblInstruct =
        placeControl<QLabel>(this, "lblInstruct", kDefaultInstructions, 3360, 2880, 4800, 975);
    lblInstruct->setWordWrap(true);

    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 3360, 5160, 1440, 480);
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 5040, 5160, 1440, 480);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 6720, 5160, 1440, 480);

    connect(cboTblNames, &QComboBox::activated, this, &frmAccess::cboTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccess::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccess::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccess::cmdExit_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccess::Command2_Click);
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        // A click on a role box drops the field selected in the list into it.
        ui::onMouseDown(*box, [this, box] {
            fillRoleBox(*box);
            return false;
        });
    }
}

QString frmAccess::databasePath() const {
    const char* callerForm = nullptr;
    switch (state::programState().InputCaller) {
    case InputCallerCode::Unrestricted:
        return ui::forms::get<frmInputFile>().CommonDialog1->FileName;
    case InputCallerCode::StratifiedCluster:
        callerForm = "frmInputFileStrClus";
        break;
    case InputCallerCode::RhcThreeStage:
        callerForm = "frmInputFileRHC3Stage";
        break;
    default:
        return {};
    }
    if (auto* form = ui::forms::find(QString::fromLatin1(callerForm))) {
        if (auto* dialog = form->findChild<ui::CommonDialog*>(QStringLiteral("CommonDialog1"))) {
            return dialog->FileName;
        }
    }
    return {};
}

void frmAccess::setRolesVisible(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblLabel1, Text1, lblLabel2, Text2, lblLabel3, Text3}) {
        w->setVisible(visible);
    }
}

void frmAccess::clearChoices() {
    txtDBName->clear();
    cboTblNames->clear();
    cboTblNames->setEditText(QString());
    List1->clear();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    lblInstruct->setVisible(false);
}

void frmAccess::Form_Activate() {
    Label1->setVisible(false);
    setRolesVisible(false);
    Command1->setVisible(false);
    List1->setVisible(false);
    cmdOK->setVisible(true);
    clearChoices();
    fieldsExplainedFor_.clear();
    lblLabel1->setText(QStringLiteral("Examined Values"));
    lblLabel2->setText(QStringLiteral("Audited Values"));
    lblLabel3->setText(QStringLiteral("Difference Values"));
    ui::setMousePointer(ui::MousePointer::Arrow);

    const auto caller = state::programState().InputCaller;
    if (caller == InputCallerCode::Unrestricted) {
        setRolesVisible(true);
    } else if (caller == InputCallerCode::RhcThreeStage) {
        setWindowTitle(QStringLiteral("Form to Select Access Data File - Table and Field Names"));
    }

    database_.reset();
    database_ = openAndListTables(databasePath(), *txtDBName, *cboTblNames);
}

void frmAccess::cboTblNames_Click() {
    Label1->setVisible(true);
    Command1->setVisible(true);
    List1->setVisible(true);
    List1->clear();
    lblInstruct->setVisible(true);
    cmdOK->setVisible(true);
    const auto caller = state::programState().InputCaller;
    if (caller == InputCallerCode::StratifiedCluster) {
        lblLabel1->setText(QStringLiteral("First Field"));
        lblLabel2->setText(QStringLiteral("Second Field"));
        lblLabel3->setText(QStringLiteral("Third Field"));
        setRolesVisible(true);
        lblInstruct->setText(QStringLiteral(
            "  Select a field from the list and      click on one of the right-hand      boxes.  "
            "Repeat this for the          remaining fields in the data set.   Then click on OK."));
    } else if (caller == InputCallerCode::RhcThreeStage) {
        const int format = static_cast<int>(state::programState().DataFormat);
        if (format >= 4 && format <= 6) {
            lblLabel2->setVisible(true);
            Text2->setVisible(true);
            lblLabel3->setVisible(true);
            Text3->setVisible(true);
            lblInstruct->setText(QStringLiteral(
                "  Select a field from the list and      click on one of the right-hand      "
                "boxes.  Repeat this for the          other field in the data set.            "
                "Then click on OK."));
        } else if (format >= 1 && format <= 3) {
            static const char* const kinds[] = {"Examined Values", "Audited Values",
                                                "Difference Values"};
            QLabel* labels[] = {lblLabel1, lblLabel2, lblLabel3};
            QLineEdit* boxes[] = {Text1, Text2, Text3};
            for (int k = 0; k < 3; ++k) {
                if (k != format - 1) {
                    labels[k]->setVisible(false);
                    boxes[k]->setVisible(false);
                }
            }
            lblInstruct->setText(
                QStringLiteral("Select a field name from the list and click on the box labeled "
                               "%1.  Then click on OK.")
                    .arg(QString::fromLatin1(kinds[format - 1])));
        }
    }
    cboTblNames_LostFocus();
}

void frmAccess::cboTblNames_LostFocus() {
    const QString table = cboTblNames->currentText();
    if (table.isEmpty() || database_ == nullptr) {
        return;
    }
    List1->clear();
    auto fields = database_->fields(table.toStdString());
    if (!fields) {
        return; // a typed name that names no table lists no field
    }
    const bool clusterCaller =
        state::programState().InputCaller == InputCallerCode::StratifiedCluster;
    bool textMet = false;
    for (const auto& field : *fields) {
        const int code = platform::database::typeCode(field.type);
        bool listed = false;
        if (clusterCaller) {
            listed = code >= 3 && code <= 10 && (code < 8 || !textMet);
            if (code > 8 && code <= 10) {
                textMet = true;
            }
        } else {
            listed = isPickableValueField(field.type);
        }
        if (listed) {
            List1->addItem(QString::fromStdString(field.name));
        }
    }
    if (List1->count() == 0 && fieldsExplainedFor_ != table) {
        fieldsExplainedFor_ = table;
        explainNoFields(table);
    }
}

void frmAccess::Command1_Click() {
    Label1->setVisible(true);
    setRolesVisible(true);
    lblInstruct->setVisible(true);
    cboTblNames_LostFocus();
}

void frmAccess::fillRoleBox(QLineEdit& box) {
    dropSelectedField(*List1, box);
}

void frmAccess::cmdOK_Click() {
    auto& state = state::programState();
    const FieldRoles roles{Text1->text().toStdString(), Text2->text().toStdString(),
                           Text3->text().toStdString()};
    if (state.InputCaller == InputCallerCode::StratifiedCluster) {
        // The cluster appraisal takes three fields of its own; only repeats are refused.
        if ((!roles.examined.empty() && roles.examined == roles.audited) ||
            (!roles.examined.empty() && roles.examined == roles.difference) ||
            (!roles.audited.empty() && roles.audited == roles.difference)) {
            ui::msgBox(QStringLiteral("Two of your field names are the same."));
            Text1->clear();
            Text2->clear();
            Text3->clear();
            return;
        }
    } else {
        auto format = dataFormatFromRoles(roles);
        if (!format) {
            ui::msgBox(QString::fromStdString(format.error()));
            if (format.error() == "Two of your field names are the same.") {
                Text1->clear();
                Text2->clear();
                Text3->clear();
            }
            return;
        }
        state.DataFormat = *format;
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
}

void frmAccess::cmdExit_Click() {
    shell::forms::EndProgram();
}

void frmAccess::Command2_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
