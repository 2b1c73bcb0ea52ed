/*
 * Lets the user pick one table of an Access database and the fields that hold the values, and
 * works out the data format the choice amounts to. Form_Activate opens the calling form's file and
 * fills the table combo; choosing a table lists its usable fields, and a click on a role box takes
 * over the selected one. The caller code in the program state steers the captions, the field
 * filter and the check on OK. Until Form_Activate has opened a database, database_ is null and no
 * fields are listed.
 */
#include "datasources/forms/frmAccess.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/caller_file_name.h"
#include "datasources/forms/database_table_list.h"
#include "datasources/forms/picker_layout.h"
#include "datasources/forms/value_role_boxes.h"
#include "platform/ui/busy_cursor.h"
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
using platform::database::typeCode;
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

    placeOneTablePicker(this, *this, QStringLiteral("Select a table"), {},
                        {"lblInstruct", kDefaultInstructions, {3360, 2880, 4800, 975}, true});
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 6720, 5160, 1440, 480);

    connect(cboTblNames, &QComboBox::activated, this, &frmAccess::cboTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccess::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccess::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccess::cmdExit_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccess::Command2_Click);
    // The cluster appraisal's first field holds identifiers: only the amounts' fields are
    // checked for amounts.
    dropFieldsOnClick(*List1, {Text1, Text2, Text3}, NoFieldSelected::EmptiesBox,
                      [amounts = amountFieldCheck(database_, *cboTblNames)](const QString& field) {
                          // The caller is read each time the check runs, so the answer follows the
                          // program state and not its value at construction. For the cluster
                          // caller amounts() is not asked at all.
                          return state::programState().InputCaller ==
                                     InputCallerCode::StratifiedCluster ||
                                 amounts(field);
                      });
}

QString frmAccess::databasePath() const {
    return callerFileName({{InputCallerCode::Unrestricted, "frmInputFile"},
                           {InputCallerCode::StratifiedCluster, "frmInputFileStrClus"},
                           {InputCallerCode::RhcThreeStage, "frmInputFileRHC3Stage"}});
}

void frmAccess::setRolesVisible(bool visible) {
    setControlsVisible({lblLabel1, Text1, lblLabel2, Text2, lblLabel3, Text3}, visible);
}

void frmAccess::clearChoices() {
    // The qualified name is needed: a plain clearChoices() would call this method again without
    // end.
    OneTablePickerControls::clearChoices();
    lblInstruct->setVisible(false);
}

void frmAccess::Form_Activate() {
    Label1->setVisible(false);
    setRolesVisible(false);
    Command1->setVisible(false);
    List1->setVisible(false);
    cmdOK->setVisible(true);
    // Clearing has to come before openAndListTables below, which is handed the same name box and
    // table combo to fill.
    clearChoices();
    fieldsExplainedFor_.clear();
    captionValueRoles(*lblLabel1, *lblLabel2, *lblLabel3);
    ui::setMousePointer(ui::MousePointer::Arrow);

    const auto caller = state::programState().InputCaller;
    if (caller == InputCallerCode::Unrestricted) {
        setRolesVisible(true);
    } else if (caller == InputCallerCode::RhcThreeStage) {
        setWindowTitle(QStringLiteral("Form to Select Access Data File - Table and Field Names"));
    }

    // The old database is released first. Assignment alone would run openAndListTables while it
    // was still open, since the right-hand side is evaluated before the old pointer is deleted.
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
        // These captions replace the ones captionValueRoles set in Form_Activate, because the
        // cluster caller's fields are not examined, audited and difference values.
        lblLabel1->setText(QStringLiteral("First Field"));
        lblLabel2->setText(QStringLiteral("Second Field"));
        lblLabel3->setText(QStringLiteral("Third Field"));
        setRolesVisible(true);
        lblInstruct->setText(QStringLiteral(
            "  Select a field from the list and      click on one of the right-hand      boxes.  "
            "Repeat this for the          remaining fields in the data set.   Then click on OK."));
    } else if (caller == InputCallerCode::RhcThreeStage) {
        const auto format = state::programState().DataFormat;
        const int code = static_cast<int>(format);
        if (code >= 4 && code <= 6) {
            lblLabel2->setVisible(true);
            Text2->setVisible(true);
            lblLabel3->setVisible(true);
            Text3->setVisible(true);
            lblInstruct->setText(otherValueFieldInstruction());
        } else if (code >= 1 && code <= 3) {
            QLabel* labels[] = {lblLabel1, lblLabel2, lblLabel3};
            QLineEdit* boxes[] = {Text1, Text2, Text3};
            for (int k = 0; k < 3; ++k) {
                // The pair that stays is the one at code - 1: format 2 hides positions 0 and 2 and
                // leaves lblLabel2 and Text2 as they were. The kept pair is not switched on here,
                // so it shows once Command1 has been pressed.
                if (k != code - 1) {
                    labels[k]->setVisible(false);
                    boxes[k]->setVisible(false);
                }
            }
            lblInstruct->setText(oneValueFieldInstruction(format));
        }
    }
    cboTblNames_LostFocus();
}

// Fills List1 from the table named in the combo. Besides the loss of focus, cboTblNames_Click and
// Command1_Click call it, so it clears the list first and can run several times for one table
// without doubling the names.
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
        // A field whose values may be of any kind is told apart as a text field is.
        const int code = field.valuesOfAnyKind ? typeCode(FieldType::Text) : typeCode(field.type);
        bool listed = false;
        if (clusterCaller) {
            // For the cluster caller, codes 3 to 7 are listed wherever they occur, while 8 to 10
            // are listed up to and including the first 9 or 10. Codes 8, 10, 4, 10 in table order
            // give the first three fields and drop the last; an 8 after a 10 is dropped too.
            listed = code >= 3 && code <= 10 && (code < 8 || !textMet);
            if (code > 8 && code <= 10) {
                textMet = true;
            }
        } else {
            listed = isPickableValueField(field);
        }
        if (listed) {
            addFieldName(*List1, field.name);
        }
    }
    // An empty list is not explained twice running for the same table, since this method runs
    // again on focus changes. The name is stored before explainNoFields is called, so a call made
    // meanwhile for that table stays silent.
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

void frmAccess::cmdOK_Click() {
    auto& state = state::programState();
    const FieldRoles roles = valueRoles(*Text1, *Text2, *Text3);
    if (state.InputCaller == InputCallerCode::StratifiedCluster) {
        // The cluster appraisal takes three fields of its own; only repeats are refused.
        if (fieldNamedTwice(roles)) {
            refuseFieldNames(QStringLiteral("Two of your field names are the same."),
                             {Text1, Text2, Text3});
            return;
        }
    } else {
        auto format = dataFormatFromRoles(roles);
        if (!format) {
            // The repeat is recognised by its exact wording, so this text has to match what
            // dataFormatFromRoles returns; otherwise the message would appear without the boxes
            // going through refuseFieldNames.
            if (format.error() == "Two of your field names are the same.") {
                refuseFieldNames(QString::fromStdString(format.error()), {Text1, Text2, Text3});
            } else {
                ui::msgBox(QString::fromStdString(format.error()));
            }
            return;
        }
        // Reached with a valid format alone. The cluster caller leaves DataFormat untouched, and
        // each refusal above returns with the dialog still open.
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
