/*
 * Shows the outcome of an RHC selection: seeds and counts from the run state and the selection
 * form's boxes, and the groups read back from a summary file. The work sits in Form_Activate, so
 * the summary must already be written when the screen appears. Two other forms have to keep their
 * contents until then: the selection form, found by name, and frmRHCoutput, whose ticks and
 * dialogs say which file to read. The way to the main menu, by button or by closing the window,
 * runs through mainMenuReset.
 */
#include "randomnumbers/forms/frmOutRHCsample.h"

#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/read_only_box_guard.h"
#include "platform/ui/run_date_time.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/forms/frmRHCoutput.h"
#include "randomnumbers/forms/frmRHCsample.h"
#include "randomnumbers/rhc_results_list.h"
#include "randomnumbers/rhc_summary.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::randomnumbers::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmOutRHCsample)

frmOutRHCsample::frmOutRHCsample() {
    setObjectName(QStringLiteral("frmOutRHCsample"));
    setWindowTitle(QStringLiteral("RHC Sample Selection"));
    ui::resizeTwips(*this, 9900, 5580);

    ui::placeTitle(this, QStringLiteral("Label2"),
                   QStringLiteral("Windows TOLVANE\nStatistical Software\nRHC Sample Selection"),
                   3360, 120, 3735, 615);
    placeControl<QLabel>(this, "Label1", QStringLiteral("Date"), 360, 240, 495, 255);
    txtdate = placeControl<QLineEdit>(this, "txtdate", 120, 480, 1095, 315);
    placeControl<QLabel>(this, "Label3", QStringLiteral("Time"), 9000, 240, 495, 255);
    txttime = placeControl<QLineEdit>(this, "txttime", 8760, 480, 975, 315);
    placeControl<QLabel>(this, "Label4", QStringLiteral("Seed #1"), 120, 1080, 735, 255);
    txtseed1 = placeControl<QLineEdit>(this, "txtseed1", 960, 1080, 2415, 285);
    placeControl<QLabel>(this, "Label5", QStringLiteral("Seed #2"), 120, 1560, 735, 255);
    txtseed2 = placeControl<QLineEdit>(this, "txtseed2", 960, 1560, 2415, 285);
    placeControl<QLabel>(this, "Label6", QStringLiteral("Primary units in the population:"), 3720,
                         1080, 2655, 255);
    txtpop = placeControl<QLineEdit>(this, "txtpop", 6480, 1080, 735, 315);
    placeControl<QLabel>(this, "Label7", QStringLiteral("Primary units in the sample:"), 3990, 1560,
                         2415, 255);
    txtsample = placeControl<QLineEdit>(this, "txtsample", 6480, 1560, 735, 315);

    // The list's columns are counted in characters, which line up only in a fixed-pitch font. The
    // style hint asks Qt for another such font where Courier New is missing.
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setStyleHint(QFont::Monospace);
    listFont.setPointSizeF(8.25);
    lblTOP = ui::placeListColumnHeading(this, "lblTOP", 360, 2160, 9375, 240);
    lblBOTTOM = ui::placeListColumnHeading(this, "lblBOTTOM", 360, 2400, 9375, 240);
    lstOutput = placeControl<QListWidget>(this, "lstOutput", 360, 2640, 9375, 1740);
    lstOutput->setFont(listFont);
    // The columns of rhcResultsListLine: the identifier in 20, three figures in 18 each after
    // 2 and 2 blanks, the units in the group in 6 after 3 blanks.
    const std::vector<ui::ListColumn> columns{
        {0, 20, false}, {20, 18, true}, {40, 18, true}, {60, 18, true}, {81, 6, true}};
    // Each start follows from the column before it: 20 + 18 + 2 = 40, 40 + 18 + 2 = 60 and 60 + 18
    // + 3 = 81. Both heading lines take the same columns, so they stay above the same figures.
    lblTOP->setColumns(*lstOutput, columns);
    lblBOTTOM->setColumns(*lstOutput, columns);
    ui::setBackColor(*lblTOP, QColor(255, 255, 192));
    ui::setBackColor(*lblBOTTOM, QColor(255, 255, 192));

    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), 840, 4920, 1095, 375);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdExit =
        placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), 3120, 4920, 1095, 375);
    ui::setBackColor(*cmdExit, ui::ExitButtonColor);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Main Menu"), 5400, 4920,
                                         1335, 375);
    ui::setBackColor(*Command1, ui::MainMenuButtonColor);

    for (QLineEdit* box : {txtdate, txttime, txtseed1, txtseed2, txtpop, txtsample}) {
        box->setReadOnly(true);
        ui::guardReadOnlyBox(*box, *box);
    }
    ui::guardReadOnlyBox(*lstOutput, *lstOutput);

    connect(Command1, &QPushButton::clicked, this, &frmOutRHCsample::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOutRHCsample::Command2_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmOutRHCsample::cmdExit_Click);
}

// Lets other forms empty the list; Form_Activate leaves the old rows standing when no summary
// output is ticked.
void frmOutRHCsample::clearList() {
    lstOutput->clear();
}

// The cast gives null both for a form that is not found and for one that is not a frmRHCsample,
// and either case falls back to the current form. An earlier version is therefore used only if it
// derives from frmRHCsample.
frmRHCsample& frmOutRHCsample::selectionForm() const {
    if (auto* form = dynamic_cast<frmRHCsample*>(ui::forms::find(selectionForm_))) {
        return *form;
    }
    return ui::forms::get<frmRHCsample>();
}

void frmOutRHCsample::Form_Activate() {
    const auto& run = state::programState().randomNumbers;
    ui::showDateAndTime(*txtdate, *txttime);
    txtseed1->setText(ui::pictured(run.RHCSeed1, "#####0.00"));
    txtseed2->setText(ui::pictured(run.RHCSeed2, "#####0.00"));
    txtpop->setText(QString::number(run.UniverseSize));

    auto& sample = selectionForm();
    // An empty primary box means that secondary units were drawn. With txtPrimary empty and 25 in
    // txtSecondary, the sample box shows 25 and the headings are those for secondary units.
    const bool primaryBoxEmpty = sample.txtPrimary->text().isEmpty();
    txtsample->setText(primaryBoxEmpty ? sample.txtSecondary->text() : sample.txtPrimary->text());
    const RhcUnitKind headingKind = primaryBoxEmpty ? RhcUnitKind::Secondary : RhcUnitKind::Primary;
    lblTOP->setText(QString::fromStdString(rhcResultsTopHeading(headingKind)));
    lblBOTTOM->setText(QString::fromStdString(rhcResultsBottomHeading(headingKind)));

    const auto& output = ui::forms::get<frmRHCoutput>();
    // Limits the rows to read to 3000 while the number is still 64 bits wide, so the cast to int
    // cannot overflow: 5000 gives 3000. A box without a usable number gives 0.
    const int count = static_cast<int>(
        std::min<std::uint64_t>(boxNumber(txtsample->text().toStdString()).value_or(0), 3000));
    Result<std::vector<RhcSummaryEntry>> entries = std::vector<RhcSummaryEntry>{};
    // Just one summary is read, even if several were written: the text file first, then the
    // workbook, then the table. The file names are still in the dialogs of the output form.
    if (output.chkDisk->isChecked()) {
        entries = readRhcSummaryTextFile(output.CommonDialog1->FileName.toStdString(), count);
    } else if (output.chkExcel->isChecked()) {
        entries = readRhcSummaryWorkbookFile(output.CommonDialog3->FileName.toStdString(), count);
    } else if (output.chkAccess->isChecked()) {
        // The table reader alone is told the unit kind, and it comes from the optPrimary button,
        // while the headings go by which box is empty.
        auto& program = state::programState();
        program.variable.AccessTableName = program.randomNumbers.OutputTableName;
        entries = readRhcSummaryTableFile(
            output.CommonDialog2->FileName.toStdString(), program.randomNumbers.OutputTableName,
            sample.optPrimary->isChecked() ? RhcUnitKind::Primary : RhcUnitKind::Secondary, count);
    } else {
        return; // no summary output: the list stays as it is
    }
    // Cleared before the result is tested, so a failed read leaves an empty list under its message
    // and not the rows of an earlier run.
    lstOutput->clear();
    if (!entries) {
        ui::msgBox(QString::fromStdString(entries.error()));
        return;
    }
    for (const RhcSummaryEntry& entry : *entries) {
        lstOutput->addItem(QString::fromStdString(rhcResultsListLine(entry)));
    }
}

// Hides the selection form before resetting it, so its boxes are not seen changing, and puts the
// complete output back to Screen, the choice frmRHCoutput also starts with. The main menu comes up
// last, once both forms are hidden.
void frmOutRHCsample::mainMenuReset() {
    auto& sample = selectionForm();
    ui::forms::hide(sample);
    sample.resetForMainMenu();
    ui::forms::get<frmRHCoutput>().optScreen->setChecked(true);
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

// Closing the window resets the forms only when ExitConfirmation returns true, the answer that
// leads to the main menu.
void frmOutRHCsample::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        mainMenuReset();
    }
}

void frmOutRHCsample::Command1_Click() {
    mainMenuReset();
}

void frmOutRHCsample::Command2_Click() {
    shell::forms::UserGuideHelp();
}

void frmOutRHCsample::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::randomnumbers::forms
