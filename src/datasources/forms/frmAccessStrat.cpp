#include "datasources/forms/frmAccessStrat.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/database_table_list.h"
#include "datasources/forms/frmInputFileStrat.h"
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

using state::DataFormatCode;
using state::InputCallerCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmAccessStrat)

namespace {

QLabel* colouredLabel(QWidget* parent, const char* name, const QString& caption,
                      const QColor& color, double left, double top, double width, double height) {
    auto* label = placeControl<QLabel>(parent, name, caption, left, top, width, height);
    label->setWordWrap(true);
    ui::setBackColor(*label, color);
    return label;
}

const QColor kLightGreen(128, 255, 128);
const QColor kLightYellow(255, 255, 192);
const QColor kYellowButton(255, 255, 128);

} // namespace

frmAccessStrat::frmAccessStrat() {
    setObjectName(QStringLiteral("frmAccessStrat"));
    setWindowTitle(QStringLiteral("Access Table and Field Names - Stratified Variable Appraisal"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 7035, 8070);

    lblDBName = placeControl<QLabel>(this, "lblDBName", QStringLiteral("Database Name"), 360, 240,
                                     1455, 255);
    txtDBName = placeControl<QLineEdit>(this, "txtDBName", 1800, 240, 4575, 315);
    Label3 = colouredLabel(
        this, "Label3",
        QStringLiteral("The boxes below will specify the universe/sample sizes table."),
        kLightGreen, 120, 800, 6855, 255);
    Label7 = placeControl<QLabel>(this, "Label7", QStringLiteral("Select the table"), 240, 1440,
                                  1815, 255);
    cboUnivTblNames = placeControl<QComboBox>(this, "cboUnivTblNames", 120, 1680, 2055, 315);
    cboUnivTblNames->setEditable(true);
    Command3 = placeControl<QPushButton>(
        this, "Command3", QStringLiteral("Click here to see field names."), 2520, 1200, 2640, 495);
    ui::setBackColor(*Command3, kYellowButton);
    List2 = placeControl<QListWidget>(this, "List2", 2520, 1800, 1815, 1035);
    Label4 =
        placeControl<QLabel>(this, "Label4", QStringLiteral(" FIELD NAMES"), 5880, 1200, 855, 495);
    Label4->setWordWrap(true);
    Label5 = placeControl<QLabel>(this, "Label5", QStringLiteral("Universe Sizes"), 5760, 1800,
                                  1095, 255);
    Text4 = placeControl<QLineEdit>(this, "Text4", 5520, 2040, 1455, 375);
    Label6 =
        placeControl<QLabel>(this, "Label6", QStringLiteral("Sample Sizes"), 5760, 2640, 1095, 255);
    Text5 = placeControl<QLineEdit>(this, "Text5", 5520, 2880, 1455, 375);
    lblUnivInstruct =
        colouredLabel(this, "lblUnivInstruct",
                      QStringLiteral("  Select the field containing the universe sizes and    "
                                     "click on the box below \"Universe Sizes\".                 "
                                     "Select the field containing the sample sizes and       "
                                     "click on the box below \"Sample Sizes\"."),
                      kLightYellow, 1680, 3120, 3615, 855);

    Label2 = colouredLabel(this, "Label2",
                           QStringLiteral("The boxes below will specify the data table."),
                           kLightGreen, 120, 4200, 6855, 255);
    lblTblNames = placeControl<QLabel>(this, "lblTblNames", QStringLiteral("Select the table"), 360,
                                       4800, 1815, 255);
    cboTblNames = placeControl<QComboBox>(this, "cboTblNames", 240, 5040, 2055, 315);
    cboTblNames->setEditable(true);
    Command1 = placeControl<QPushButton>(
        this, "Command1", QStringLiteral("Click here to see field names."), 2760, 4560, 2640, 495);
    ui::setBackColor(*Command1, kYellowButton);
    List1 = placeControl<QListWidget>(this, "List1", 2760, 5160, 1815, 1035);
    Label1 =
        placeControl<QLabel>(this, "Label1", QStringLiteral(" FIELD NAMES"), 5760, 4560, 855, 495);
    Label1->setWordWrap(true);
    lblLabel1 = placeControl<QLabel>(this, "lblLabel1", QStringLiteral("Examined Values"), 5520,
                                     5160, 1335, 255);
    Text1 = placeControl<QLineEdit>(this, "Text1", 5520, 5400, 1335, 375);
    lblLabel2 = placeControl<QLabel>(this, "lblLabel2", QStringLiteral("Audited Values"), 5520,
                                     5880, 1335, 255);
    Text2 = placeControl<QLineEdit>(this, "Text2", 5520, 6120, 1335, 375);
    lblLabel3 = placeControl<QLabel>(this, "lblLabel3", QStringLiteral("Difference Values"), 5520,
                                     6600, 1455, 255);
    Text3 = placeControl<QLineEdit>(this, "Text3", 5520, 6840, 1335, 375);
    lblInstruct = colouredLabel(
        this, "lblInstruct",
        QStringLiteral("  Select a field from the list and click on        one of the right-hand "
                       "boxes.  Repeat this    for any remaining fields in the data set         "
                       "Then click on OK."),
        kLightYellow, 2160, 6480, 3015, 855);

    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 1200, 7560, 1335, 375);
    ui::setBackColor(*cmdExit, QColor(255, 192, 192));
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 3360, 7560, 1215, 375);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 5760, 7560, 855, 375);
    ui::setBackColor(*cmdOK, QColor(128, 255, 255));

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Command3, List2, lblUnivInstruct, Command1, List1, lblLabel1, Text1, lblLabel2, Text2,
             lblLabel3, Text3, lblInstruct, cmdOK}) {
        hidden->setVisible(false);
    }

    connect(cboTblNames, &QComboBox::activated, this, &frmAccessStrat::cboTblNames_Click);
    connect(cboUnivTblNames, &QComboBox::activated, this, &frmAccessStrat::cboUnivTblNames_Click);
    ui::onLostFocus(*cboTblNames, [this] { cboTblNames_LostFocus(); });
    ui::onLostFocus(*cboUnivTblNames, [this] { cboUnivTblNames_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmAccessStrat::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAccessStrat::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAccessStrat::cmdExit_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccessStrat::Command2_Click);
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        ui::onMouseDown(*box, [this, box] {
            dropSelectedField(*List1, *box);
            return false;
        });
    }
    for (QLineEdit* box : {Text4, Text5}) {
        ui::onMouseDown(*box, [this, box] {
            dropSelectedField(*List2, *box);
            return false;
        });
    }
}

QString frmAccessStrat::databasePath() const {
    const char* callerForm = nullptr;
    switch (state::programState().InputCaller) {
    case InputCallerCode::Stratified:
        return ui::forms::get<frmInputFileStrat>().CommonDialog1->FileName;
    case InputCallerCode::TwoStage:
        callerForm = "frmInputFile2Stage";
        break;
    case InputCallerCode::Poststratified:
        callerForm = "frmInputFilePostStrat";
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

void frmAccessStrat::setValueBoxesVisible(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblLabel1, Text1, lblLabel2, Text2, lblLabel3, Text3}) {
        w->setVisible(visible);
    }
}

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
    txtDBName->clear();
    for (QComboBox* combo : {cboUnivTblNames, cboTblNames}) {
        combo->clear();
        combo->setEditText(QString());
    }
    List1->clear();
    List2->clear();
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5}) {
        box->clear();
    }
    lblLabel1->setText(QStringLiteral("Examined Values"));
    lblLabel2->setText(QStringLiteral("Audited Values"));
    lblLabel3->setText(QStringLiteral("Difference Values"));
    lblInstruct->setVisible(false);
    ui::setMousePointer(ui::MousePointer::Arrow);

    database_.reset();
    database_ = openAndListTables(databasePath(), *txtDBName, *cboUnivTblNames);
    setValueBoxesVisible(true);
    for (int i = 0; i < cboUnivTblNames->count(); ++i) {
        cboTblNames->addItem(cboUnivTblNames->itemText(i));
    }
    cboTblNames->setCurrentIndex(-1);
    cboTblNames->setEditText(QString());
}

void frmAccessStrat::cboTblNames_Click() {
    Command1->setVisible(true);
    List1->setVisible(true);
    List1->clear();
    lblInstruct->setVisible(true);
    cmdOK->setVisible(true);
    ui::setGeometryTwips(*lblInstruct, 2160, 6480, 3015, 975);
    const auto& state = state::programState();
    if (state.InputCaller == InputCallerCode::Poststratified) {
        const int format = static_cast<int>(state.DataFormat);
        if (format >= 4 && format <= 6) {
            setValueBoxesVisible(true);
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
                labels[k]->setVisible(k == format - 1);
                boxes[k]->setVisible(k == format - 1);
            }
            ui::setGeometryTwips(*lblInstruct, 2160, 6480, 3015, 775);
            lblInstruct->setText(
                QStringLiteral("Select a field name from the list and click on the box labeled "
                               "%1.  Then click on OK.")
                    .arg(QString::fromLatin1(kinds[format - 1])));
        }
    }
    cboTblNames_LostFocus();
}

void frmAccessStrat::cboTblNames_LostFocus() {
    if (!cboTblNames->currentText().isEmpty()) {
        listPickableFields(database_.get(), cboTblNames->currentText(), *List1);
    }
}

void frmAccessStrat::cboUnivTblNames_Click() {
    Command3->setVisible(true);
    List2->setVisible(true);
    List2->clear();
    lblUnivInstruct->setVisible(true);
    cboUnivTblNames_LostFocus();
}

void frmAccessStrat::cboUnivTblNames_LostFocus() {
    if (!cboUnivTblNames->currentText().isEmpty()) {
        listPickableFields(database_.get(), cboUnivTblNames->currentText(), *List2);
    }
}

void frmAccessStrat::Command1_Click() {
    Label1->setVisible(true);
    lblInstruct->setVisible(true);
    setValueBoxesVisible(true);
}

void frmAccessStrat::cmdOK_Click() {
    auto& state = state::programState();
    const FieldRoles roles{Text1->text().toStdString(), Text2->text().toStdString(),
                           Text3->text().toStdString()};
    // One or two filled value boxes set the format, before any check; none or all three leave
    // it as it was.
    const bool e = !roles.examined.empty();
    const bool a = !roles.audited.empty();
    const bool d = !roles.difference.empty();
    if (e + a + d == 1) {
        state.DataFormat = e ? DataFormatCode::Examined
                             : (a ? DataFormatCode::Audited : DataFormatCode::Difference);
    } else if (e + a + d == 2) {
        state.DataFormat =
            !d ? DataFormatCode::ExaminedAudited
               : (e ? DataFormatCode::ExaminedDifference : DataFormatCode::AuditedDifference);
    }
    if (Text4->text() == Text5->text()) {
        ui::msgBox(QStringLiteral("The field names are the same in the universe/sample sizes "
                                  "table."));
        Text4->clear();
        Text5->clear();
        return;
    }
    if (static_cast<int>(state.DataFormat) > 3) {
        const QString a = Text1->text();
        const QString b = Text2->text();
        const QString c = Text3->text();
        if (a == b || a == c || b == c) {
            ui::msgBox(QStringLiteral("Two of your field names are the same in the data table."));
            Text1->clear();
            Text2->clear();
            Text3->clear();
            return;
        }
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    ui::forms::hide(*this);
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
