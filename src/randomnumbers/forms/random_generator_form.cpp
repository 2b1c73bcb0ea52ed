/*
 * Carries a generator form from its choices to the end of a run. The derived form must make its
 * controls and dialogs before connecting them, because the handlers use these pointers without
 * testing them. Chosen file names stay in the save dialogs until fillChoices copies them for the
 * run, and finishRun then shows either the refusal or the messages and the summary.
 * OutputFileCount in the program state decides on activation whether "Check File Names" stays on
 * view, and returning to the main menu sets it back to zero.
 */
#include "randomnumbers/forms/random_generator_form.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/forms/frmFileNames.h"
#include "randomnumbers/forms/generator_controls.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "randomnumbers/random_set_checks.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::randomnumbers::forms {

RandomGeneratorForm::RandomGeneratorForm(state::FileNamesRandomCaller caller) : caller_(caller) {}

// The first four dialogs are named after the number of their file kind, and askOutputFileNames
// finds them by that name. The printer dialog belongs to no file kind, so it is made directly.
void RandomGeneratorForm::makeDialogs() {
    CommonDialog1 = outputFileDialog(this, state::OutputFileKindCode::TextFile);
    CommonDialog2 = outputFileDialog(this, state::OutputFileKindCode::AccessDatabase);
    CommonDialog3 = outputFileDialog(this, state::OutputFileKindCode::ExcelWorkbook);
    CommonDialog4 = outputFileDialog(this, state::OutputFileKindCode::FlatFile);
    CommonDialog5 = new ui::CommonDialog(this, QStringLiteral("CommonDialog5"));
}

void RandomGeneratorForm::connectSharedControls(QPushButton& mainMenu, QPushButton& exitButton,
                                                QPushButton& help) {
    for (QCheckBox* c : {chkDisk, chkAccess, chkExcel, chkFlat}) {
        connect(c, &QCheckBox::toggled, this, &RandomGeneratorForm::chkFile_Click);
    }
    connect(chkPrinter, &QCheckBox::toggled, this, &RandomGeneratorForm::chkPrinter_Click);
    // Choosing one option makes both buttons emit toggled, one with true and one with false.
    // Without the test, going from "yes" to "no" would also run optyes_Click and could bring the
    // seed box back.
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
    connect(cmdFileNames, &QPushButton::clicked, this, &RandomGeneratorForm::cmdFileNames_Click);
    connect(checkFileNames, &QPushButton::clicked, this,
            &RandomGeneratorForm::CheckFileNames_Click);
    connect(&mainMenu, &QPushButton::clicked, this, &RandomGeneratorForm::Command2_Click);
    connect(&exitButton, &QPushButton::clicked, this, &RandomGeneratorForm::Command1_Click);
    connect(&help, &QPushButton::clicked, this, &RandomGeneratorForm::cmdHELP_Click);
}

void RandomGeneratorForm::hideMainMenu() {
    // The menu is looked up among the loaded forms, and nothing happens when it is not there.
    if (ui::TolvaneForm* menu = ui::forms::loadedInstance(QStringLiteral("frmTOLVANE"))) {
        ui::forms::hide(*menu);
    }
}

void RandomGeneratorForm::Form_Load() {
    hideMainMenu();
    // Once the controls are connected, checking "no" also runs optno_Click if "yes" was chosen
    // before, which hides the seed box.
    optno->setChecked(true);
}

void RandomGeneratorForm::Form_QueryUnload(bool& cancel) {
    // The main menu is hidden while a generator form is in use: closing the form would leave
    // no window of the program.
    cancel = true;
}

void RandomGeneratorForm::showFileNameControlsOnActivate(bool evenWithNamesChosen) {
    // This must come before the test of the band below. With a count of 0 the band is hidden
    // first, so a ticked file box brings "File Name(s)" back even when evenWithNamesChosen is
    // false.
    if (state::programState().randomNumbers.OutputFileCount == 0) {
        checkBand->hide();
        checkFileNames->hide();
    }
    // isHidden is true only for a widget hidden itself, whereas isVisible would also be false
    // while the form is not yet on screen.
    showFileNameButton((evenWithNamesChosen || checkBand->isHidden()) && anyFileBoxChecked());
}

bool RandomGeneratorForm::anyFileBoxChecked() const {
    return chkDisk->isChecked() || chkAccess->isChecked() || chkExcel->isChecked() ||
           chkFlat->isChecked();
}

void RandomGeneratorForm::showFileNameButton(bool shown) {
    lblFileNames->setVisible(shown);
    cmdFileNames->setVisible(shown);
}

void RandomGeneratorForm::chkFile_Click() {
    // Changing a file box brings "File Name(s)" back even after names were chosen, so that they
    // can be asked for again. It goes when the last of the four boxes is cleared.
    showFileNameButton(anyFileBoxChecked());
}

void RandomGeneratorForm::chkPrinter_Click() {
    if (chkPrinter->isChecked()) {
        // A report printed to a file is proposed the name of the text report, once one is
        // named, else the audit name.
        CommonDialog5->ShowPrinter(chkDisk->isChecked() ? CommonDialog1->FileName : QString(),
                                   txtauditname->text());
    }
}

void RandomGeneratorForm::optyes_Click() {
    lblseed->show();
    txtseed->show();
    txtseed->setFocus();
}

void RandomGeneratorForm::optno_Click() {
    lblseed->hide();
    txtseed->hide();
}

void RandomGeneratorForm::fillEmptyQuantities() {
    for (QLineEdit* b : {txtseqorder, txtspares}) {
        if (b->text().isEmpty()) {
            b->setText(QStringLiteral("0"));
        }
    }
}

// File names and seed text are copied whether or not their option is chosen, so a name from an
// earlier choice can still be present. The flags tell which of them apply.
void RandomGeneratorForm::fillChoices(RandomRunChoices& choices) const {
    choices.auditName = txtauditname->text().toStdString();
    choices.seedTyped = optyes->isChecked();
    choices.seedText = txtseed->text().toStdString();
    choices.textFile = chkDisk->isChecked();
    choices.printer = chkPrinter->isChecked();
    choices.accessFile = chkAccess->isChecked();
    choices.excelFile = chkExcel->isChecked();
    choices.flatFile = chkFlat->isChecked();
    choices.textFileName = CommonDialog1->FileName.toStdString();
    choices.databaseFileName = CommonDialog2->FileName.toStdString();
    choices.workbookFileName = CommonDialog3->FileName.toStdString();
    choices.flatFileName = CommonDialog4->FileName.toStdString();
}

void RandomGeneratorForm::applyRefusal(const FormRefusal& refusal) {
    // The message comes before the clearing, so the refused entry is still in its box while the
    // user reads why. An empty message leaves only the effect.
    if (!refusal.message.empty()) {
        ui::msgBox(QString::fromStdString(refusal.message));
    }
    switch (refusal.effect) {
    case FormEffect::ClearRange:
        // Only the derived form knows its range boxes, so the range number is passed on to it.
        clearRange(refusal.range);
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

void RandomGeneratorForm::placeSeedControls() {
    using namespace generator_controls;
    label(*this, "Label1", QStringLiteral("Do you want to enter a seed number?"), 120, 360, 2415,
          495);
    Frame1 = ui::placeControl<QGroupBox>(this, QStringLiteral("Frame1"), 2640, 240, 1575, 615);
    Frame1->setToolTip(QStringLiteral("You may enter a seed number or use a random seed"));
    // Both options have Frame1 as parent, so their positions count from the frame's corner, and as
    // siblings they exclude each other.
    optno = ui::placeControl<QRadioButton>(Frame1, QStringLiteral("optno"), QStringLiteral("no"),
                                           120, 220, 495, 255);
    optyes = ui::placeControl<QRadioButton>(Frame1, QStringLiteral("optyes"), QStringLiteral("yes"),
                                            840, 220, 615, 255);
    lblseed = label(*this, "lblseed", QStringLiteral("Enter the seed number below"), 4560, 240,
                    2535, 255);
    txtseed = box(*this, QStringLiteral("txtseed"), QString(), 4680, 480, 2175, 285);
    lblseed->hide();
    txtseed->hide();
}

void RandomGeneratorForm::hideFileNameControls() {
    checkFileNames->raise();
    for (QWidget* hidden :
         {static_cast<QWidget*>(lblFileNames), static_cast<QWidget*>(cmdFileNames),
          static_cast<QWidget*>(checkBand), static_cast<QWidget*>(checkFileNames)}) {
        hidden->hide();
    }
}

void RandomGeneratorForm::leaveSetSequential() {
    using generator_controls::separated;
    // An empty box is left as it is; fillEmptyQuantities can put a "0" there.
    if (txtseqorder->text().isEmpty()) {
        return;
    }
    if (const auto refusal = checkOnLeavingSetSequential(txtseqorder->text().toStdString())) {
        applyRefusal(*refusal);
        return;
    }
    // Reached only when the check refused nothing: 12500 becomes 12,500. After a refusal the early
    // return keeps this from writing into the box just cleared.
    txtseqorder->setText(separated(txtseqorder->text(), "###,###"));
}

void RandomGeneratorForm::finishRun(const RandomRunOutcome& outcome) {
    if (outcome.refusal) {
        // The pointer normally turns back to the arrow before the message. When
        // messageUnderBusyPointer is set it stays busy until the message is closed, and the second
        // call then restores it.
        if (!outcome.messageUnderBusyPointer) {
            ui::setMousePointer(ui::MousePointer::Arrow);
        }
        applyRefusal(*outcome.refusal);
        ui::setMousePointer(ui::MousePointer::Arrow);
        return;
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    for (const std::string& message : outcome.messages) {
        ui::msgBox(QString::fromStdString(message));
    }
    showSummary();
    // Only a completed run empties the review dialog's boxes; a refusal returns earlier and leaves
    // them filled.
    ui::forms::get<frmFileNames>().clearFileNameBoxes();
}

void RandomGeneratorForm::cmdFileNames_Click() {
    // The dialogs run one after another inside this call. The lines after it record which form
    // asked and put "Check File Names" in the place of "File Name(s)".
    askOutputFileNames(*this, chkDisk->isChecked(), chkAccess->isChecked(), chkExcel->isChecked(),
                       chkFlat->isChecked(), fileNameAsking_);
    state::programState().FileNamesCallerRandom = caller_;
    checkBand->show();
    checkFileNames->show();
    showFileNameButton(false);
}

void RandomGeneratorForm::CheckFileNames_Click() {
    auto& fileNames = ui::forms::get<frmFileNames>();
    // The property is set before the dialog opens, because showModal is the call that hands
    // control to it.
    fileNames.setProperty(generator_controls::openedByProperty, objectName());
    ui::forms::showModal(fileNames);
}

void RandomGeneratorForm::Command2_Click() {
    auto& fileNames = ui::forms::get<frmFileNames>();
    ui::forms::hide(*this);
    ui::forms::hide(fileNames);
    fileNames.clearFileNameBoxes();
    shell::forms::ShowMainMenu();
    // Setting the options and boxes from code emits toggled just as a click does, so the seed box
    // and "File Name(s)" are hidden through their usual handlers.
    optno->setChecked(true);
    for (QLineEdit* b : {txtauditname, txtseqorder, txtspares}) {
        b->clear();
    }
    clearRanges();
    for (QCheckBox* c : {chkDisk, chkPrinter, chkAccess, chkExcel, chkFlat}) {
        c->setChecked(false);
    }
    // With the count at zero, the next activation hides "Check File Names" and its band.
    state::programState().randomNumbers.OutputFileCount = 0;
}

void RandomGeneratorForm::Command1_Click() {
    shell::forms::EndProgram();
}

void RandomGeneratorForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::randomnumbers::forms
