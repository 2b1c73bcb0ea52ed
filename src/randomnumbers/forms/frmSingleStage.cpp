#include "randomnumbers/forms/frmSingleStage.h"

#include "platform/format/number_picture.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/forms/caption_lines.h"
#include "randomnumbers/forms/frmFileNames.h"
#include "randomnumbers/forms/frmOutOne.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolvane::randomnumbers {

TOLVANE_REGISTER_FORM(frmSingleStage)

namespace {
template <class T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = named(new QLabel(caption, parent), name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* b = named(new QLineEdit(parent), name);
    b->setToolTip(toolTip);
    return b;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption,
                 const QString& toolTip) {
    auto* c = named(new QCheckBox(caption, parent), name);
    c->setToolTip(toolTip);
    return c;
}

state::RandomNumberState& runState() {
    return state::programState().randomNumbers;
}
} // namespace

frmSingleStage::frmSingleStage() {
    setWindowTitle(QStringLiteral("Single Stage Random Numbers"));

    txtauditname = box(this, QStringLiteral("txtauditname"),
                       QStringLiteral("Enter the title of this audit/review"));
    txtseqorder = box(this, QStringLiteral("txtseqorder"),
                      QStringLiteral("The number of random values in sequential order"));
    txtspares = box(this, QStringLiteral("txtspares"),
                    QStringLiteral("The number of spare values in random order"));
    txtlow = box(this, QStringLiteral("txtlow"), QStringLiteral("The smallest universe value"));
    txthigh = box(this, QStringLiteral("txthigh"), QStringLiteral("The largest universe value"));

    Frame1 = named(new QGroupBox(this), QStringLiteral("Frame1"));
    Frame1->setToolTip(QStringLiteral("You may enter a seed number or use a random seed"));
    optyes = named(new QRadioButton(QStringLiteral("yes"), Frame1), QStringLiteral("optyes"));
    optno = named(new QRadioButton(QStringLiteral("no"), Frame1), QStringLiteral("optno"));
    auto* seedLayout = new QVBoxLayout(Frame1);
    seedLayout->addWidget(label(Frame1, QStringLiteral("Label1"),
                                QStringLiteral("Do you want to enter a seed number?")));
    auto* seedOptions = new QHBoxLayout;
    seedOptions->addWidget(optyes);
    seedOptions->addWidget(optno);
    seedLayout->addLayout(seedOptions);
    lblseed = label(this, QStringLiteral("lblseed"), QStringLiteral("Enter the seed number below"));
    txtseed = box(this, QStringLiteral("txtseed"), QString());
    lblseed->hide();
    txtseed->hide();

    Frame2 = named(new QGroupBox(QStringLiteral("OUTPUT TO"), this), QStringLiteral("Frame2"));
    Frame2->setToolTip(QStringLiteral("Enter one or more output devices"));
    chkDisk = check(Frame2, QStringLiteral("chkDisk"), QStringLiteral("Text File"),
                    QStringLiteral("Output to text file"));
    chkPrinter = check(Frame2, QStringLiteral("chkPrinter"), QStringLiteral("Printer"),
                       QStringLiteral("Output to a printer"));
    chkAccess = check(Frame2, QStringLiteral("chkAccess"), QStringLiteral("Access File"),
                      QStringLiteral("Output to an Access table"));
    chkExcel = check(Frame2, QStringLiteral("chkExcel"), QStringLiteral("Excel File"),
                     QStringLiteral("Output to an Excel spreadsheet"));
    chkFlat = check(Frame2, QStringLiteral("chkFlat"), QStringLiteral("Flat File"),
                    QStringLiteral("Output to a flat file"));
    auto* outputLayout = new QVBoxLayout(Frame2);
    for (QCheckBox* c : {chkDisk, chkPrinter, chkAccess, chkExcel, chkFlat}) {
        outputLayout->addWidget(c);
    }
    Frame2->setAcceptDrops(true);
    Frame2->installEventFilter(new DropTarget(this, [this]() { Frame2_DragDrop(); }));

    lblFileNames = label(
        this, QStringLiteral("lblFileNames"),
        brokenAtBlankRuns(QStringLiteral(" Click on File Name(s) when the desired       output "
                                         "formats have been checked in the    OUTPUT TO box.")));
    cmdFileNames = named(new QPushButton(QStringLiteral("File Name(s)"), this),
                         QStringLiteral("cmdFileNames"));
    Label2 = label(this, QStringLiteral("Label2"), QString());
    Label2->setAutoFillBackground(true);
    Label2->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    Command3 = named(new QPushButton(QStringLiteral("Check File Names"), Label2),
                     QStringLiteral("Command3"));
    auto* backdrop = new QHBoxLayout(Label2);
    backdrop->setContentsMargins(8, 8, 8, 8);
    backdrop->addWidget(Command3);
    for (QWidget* hidden : {static_cast<QWidget*>(lblFileNames),
                            static_cast<QWidget*>(cmdFileNames), static_cast<QWidget*>(Label2)}) {
        hidden->hide();
    }

    cmdcontinue =
        named(new QPushButton(QStringLiteral("CONTINUE"), this), QStringLiteral("cmdcontinue"));
    auto* mainMenu =
        named(new QPushButton(QStringLiteral("Main Menu"), this), QStringLiteral("Command2"));
    auto* exitButton =
        named(new QPushButton(QStringLiteral("EXIT"), this), QStringLiteral("Command1"));
    auto* help = named(new QPushButton(QStringLiteral("HELP"), this), QStringLiteral("cmdHELP"));

    CommonDialog1 = outputFileDialog(this, state::OutputFileKindCode::TextFile);
    CommonDialog2 = outputFileDialog(this, state::OutputFileKindCode::AccessDatabase);
    CommonDialog3 = outputFileDialog(this, state::OutputFileKindCode::ExcelWorkbook);
    CommonDialog4 = outputFileDialog(this, state::OutputFileKindCode::FlatFile);
    CommonDialog5 = new ui::CommonDialog(this, QStringLiteral("CommonDialog5"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(
        label(this, QStringLiteral("Label3"), QStringLiteral(" Name of the audit/review:")), 0, 0);
    grid->addWidget(txtauditname, 0, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Label4"),
                          QStringLiteral(" Enter the quantity of numbers to be generated in:")),
                    1, 0, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Label5"), QStringLiteral("Sequential Order")), 2,
                    0);
    grid->addWidget(txtseqorder, 2, 1);
    grid->addWidget(label(this, QStringLiteral("Label6"), QStringLiteral("Spares in Random Order")),
                    3, 0);
    grid->addWidget(txtspares, 3, 1);
    grid->addWidget(label(this, QStringLiteral("Label8"), QStringLiteral("The sampling frame:")), 1,
                    2, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Label9"), QStringLiteral("Low Number")), 2, 2);
    grid->addWidget(txtlow, 2, 3);
    grid->addWidget(label(this, QStringLiteral("Label10"), QStringLiteral("High Number")), 3, 2);
    grid->addWidget(txthigh, 3, 3);
    grid->addWidget(Frame1, 4, 0, 1, 2);
    grid->addWidget(lblseed, 5, 0);
    grid->addWidget(txtseed, 5, 1);
    grid->addWidget(Frame2, 4, 2, 2, 2);
    grid->addWidget(lblFileNames, 6, 0, 1, 2);
    grid->addWidget(cmdFileNames, 6, 2);
    // The coloured panel lies behind the button, a little larger on every side.
    Label2->setMinimumHeight(Command3->sizeHint().height() + 16);
    grid->addWidget(Label2, 7, 2);
    grid->addWidget(Command3, 7, 2, Qt::AlignCenter);
    Command3->raise();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdcontinue, mainMenu, exitButton, help}) {
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 8, 0, 1, 4);

    ui::installKeyFilter(*txtauditname, ui::KeyFilterMode::AuditName);
    for (QLineEdit* number : {txtlow, txthigh, txtseqorder, txtspares}) {
        ui::installKeyFilter(*number, ui::KeyFilterMode::Digits);
    }
    ui::installKeyFilter(*txtseed, ui::KeyFilterMode::Decimal);
    ui::onLostFocus(*txtlow, [this]() { txtlow_LostFocus(); });
    ui::onLostFocus(*txtspares, [this]() { txtspares_LostFocus(); });
    ui::onLostFocus(*txthigh, [this]() { txthigh_LostFocus(); });
    ui::onLostFocus(*txtseqorder, [this]() { txtseqorder_LostFocus(); });
    connect(txtspares, &QLineEdit::textChanged, this, &frmSingleStage::txtspares_Change);

    for (QCheckBox* c : {chkDisk, chkAccess, chkExcel, chkFlat}) {
        connect(c, &QCheckBox::toggled, this, &frmSingleStage::chkFile_Click);
    }
    connect(chkPrinter, &QCheckBox::toggled, this, &frmSingleStage::chkPrinter_Click);
    connect(optyes, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optyes_Click();
        }
    });
    connect(optno, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optno_Click();
        }
    });
    connect(cmdcontinue, &QPushButton::clicked, this, &frmSingleStage::cmdcontinue_Click);
    connect(cmdFileNames, &QPushButton::clicked, this, &frmSingleStage::cmdFileNames_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSingleStage::Command3_Click);
    connect(mainMenu, &QPushButton::clicked, this, &frmSingleStage::Command2_Click);
    connect(exitButton, &QPushButton::clicked, this, &frmSingleStage::Command1_Click);
    connect(help, &QPushButton::clicked, this, &frmSingleStage::cmdHELP_Click);
}

void frmSingleStage::Form_Load() {
    if (ui::TolvaneForm* menu = ui::forms::loadedInstance(QStringLiteral("frmTOLVANE"))) {
        ui::forms::hide(*menu);
    }
    optno->setChecked(true);
}

void frmSingleStage::Form_Activate() {
    if (ui::TolvaneForm* menu = ui::forms::loadedInstance(QStringLiteral("frmTOLVANE"))) {
        ui::forms::hide(*menu);
    }
    if (runState().OutputFileCount == 0) {
        Label2->hide();
        Command3->hide();
    }
    showFileNameButton(Label2->isHidden() && anyFileBoxChecked());
    txtauditname->setFocus();
}

void frmSingleStage::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

bool frmSingleStage::anyFileBoxChecked() const {
    return chkDisk->isChecked() || chkAccess->isChecked() || chkExcel->isChecked() ||
           chkFlat->isChecked();
}

void frmSingleStage::showFileNameButton(bool shown) {
    lblFileNames->setVisible(shown);
    cmdFileNames->setVisible(shown);
}

void frmSingleStage::chkFile_Click() {
    showFileNameButton(anyFileBoxChecked());
}

void frmSingleStage::chkPrinter_Click() {
    if (chkPrinter->isChecked()) {
        CommonDialog5->ShowPrinter();
    }
}

void frmSingleStage::optyes_Click() {
    lblseed->show();
    txtseed->show();
    txtseed->setFocus();
}

void frmSingleStage::optno_Click() {
    lblseed->hide();
    txtseed->hide();
}

QString frmSingleStage::separated(const QString& text) {
    const auto number = boxNumber(text.toStdString());
    return QString::fromStdString(
        platform::formatNumber(static_cast<double>(number.value_or(0)), "###,##0"));
}

void frmSingleStage::txtlow_LostFocus() {
    if (!txtlow->text().isEmpty()) {
        txtlow->setText(separated(txtlow->text()));
    }
}

void frmSingleStage::txtspares_LostFocus() {
    if (!txtspares->text().isEmpty()) {
        txtspares->setText(separated(txtspares->text()));
    }
}

void frmSingleStage::txthigh_LostFocus() {
    if (txthigh->text().isEmpty()) {
        return;
    }
    const HighBoxCheck check = checkOnLeavingHigh(gatherInputs().boxes);
    if (check.reformatHigh) {
        txthigh->setText(separated(txthigh->text()));
    }
    if (check.frameSize) {
        runState().FrameSize = *check.frameSize;
    }
    if (check.refusal) {
        applyRefusal(*check.refusal);
    }
}

void frmSingleStage::txtseqorder_LostFocus() {
    if (txtseqorder->text().isEmpty()) {
        return;
    }
    if (const auto refusal = checkOnLeavingSequential(txtseqorder->text().toStdString())) {
        applyRefusal(*refusal);
        return;
    }
    txtseqorder->setText(separated(txtseqorder->text()));
}

void frmSingleStage::txtspares_Change() {
    if (const auto refusal = checkOnSparesChange(gatherInputs().boxes)) {
        applyRefusal(*refusal);
    }
}

void frmSingleStage::Frame2_DragDrop() {
    if (txtlow->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Supply values for low number and/or high number"));
    }
}

void frmSingleStage::applyRefusal(const FormRefusal& refusal) {
    if (!refusal.message.empty()) {
        ui::msgBox(QString::fromStdString(refusal.message));
    }
    switch (refusal.effect) {
    case FormEffect::ClearRange:
        txthigh->clear();
        txtlow->clear();
        txtlow->setFocus();
        break;
    case FormEffect::ClearQuantities:
        txtseqorder->clear();
        txtspares->clear();
        txtseqorder->setFocus();
        break;
    case FormEffect::ClearSequential:
        txtseqorder->clear();
        txtseqorder->setFocus();
        break;
    case FormEffect::None:
        break;
    }
}

SingleStageInputs frmSingleStage::gatherInputs() const {
    SingleStageInputs inputs;
    inputs.auditName = txtauditname->text().toStdString();
    inputs.boxes = {txtlow->text().toStdString(), txthigh->text().toStdString(),
                    txtseqorder->text().toStdString(), txtspares->text().toStdString()};
    inputs.seedTyped = optyes->isChecked();
    inputs.seedText = txtseed->text().toStdString();
    inputs.textFile = chkDisk->isChecked();
    inputs.printer = chkPrinter->isChecked();
    inputs.accessFile = chkAccess->isChecked();
    inputs.excelFile = chkExcel->isChecked();
    inputs.flatFile = chkFlat->isChecked();
    inputs.textFileName = CommonDialog1->FileName.toStdString();
    inputs.databaseFileName = CommonDialog2->FileName.toStdString();
    inputs.workbookFileName = CommonDialog3->FileName.toStdString();
    inputs.flatFileName = CommonDialog4->FileName.toStdString();
    return inputs;
}

void frmSingleStage::cmdcontinue_Click() {
    ui::setMousePointer(ui::MousePointer::Hourglass);
    const SingleStageEnvironment environment = formRunEnvironment();
    const SingleStageOutcome outcome = runSingleStage(gatherInputs(), environment, runState());
    if (outcome.zeroEmptyQuantities) {
        if (txtseqorder->text().isEmpty()) {
            txtseqorder->setText(QStringLiteral("0"));
        }
        if (txtspares->text().isEmpty()) {
            txtspares->setText(QStringLiteral("0"));
        }
    }
    if (outcome.refusal) {
        if (!outcome.messageUnderBusyPointer) {
            ui::setMousePointer(ui::MousePointer::Arrow);
        }
        applyRefusal(*outcome.refusal);
        ui::setMousePointer(ui::MousePointer::Arrow);
        return;
    }
    SeedValue = runState().SeedUsed;
    ui::setMousePointer(ui::MousePointer::Arrow);
    for (const std::string& message : outcome.messages) {
        ui::msgBox(QString::fromStdString(message));
    }
    ui::forms::show(ui::forms::get<frmOutOne>());
    ui::forms::get<frmFileNames>().clearFileNameBoxes();
}

void frmSingleStage::cmdFileNames_Click() {
    askOutputFileNames(*this, chkDisk->isChecked(), chkAccess->isChecked(), chkExcel->isChecked(),
                       chkFlat->isChecked());
    state::programState().FileNamesCallerRandom = state::FileNamesRandomCaller::SingleStage;
    Label2->show();
    Command3->show();
    showFileNameButton(false);
}

void frmSingleStage::Command3_Click() {
    ui::forms::showModal(ui::forms::get<frmFileNames>());
}

void frmSingleStage::Command2_Click() {
    auto& fileNames = ui::forms::get<frmFileNames>();
    ui::forms::hide(*this);
    ui::forms::hide(fileNames);
    fileNames.clearFileNameBoxes();
    shell::ShowMainMenu();
    optno->setChecked(true);
    for (QLineEdit* b : {txtauditname, txtseqorder, txtspares, txtlow, txthigh}) {
        b->clear();
    }
    for (QCheckBox* c : {chkDisk, chkPrinter, chkAccess, chkExcel, chkFlat}) {
        c->setChecked(false);
    }
    runState().OutputFileCount = 0;
}

void frmSingleStage::Command1_Click() {
    shell::EndProgram();
}

void frmSingleStage::cmdHELP_Click() {
    shell::UserGuideHelp();
}

} // namespace tolvane::randomnumbers
