/*
 * Asks where the output of an RHC selection goes: one place for the complete output and one or
 * more file formats for the summary. The complete output's text file or printer is settled in a
 * dialog as soon as it is chosen, while the summary files are named together through File Name(s),
 * which also brings up OK. OK checks the choices and returns to frmRHCsample. The chosen names are
 * kept in this form's dialogs and nowhere else here, and frmOutRHCsample later reads them from
 * there along with the ticks.
 */
#include "randomnumbers/forms/frmRHCoutput.h"

#include "platform/files/whole_file.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/dialog_options.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "randomnumbers/output_file_names.h"
#include "shell/forms/end_program.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::randomnumbers::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmRHCoutput)

frmRHCoutput::frmRHCoutput() {
    setObjectName(QStringLiteral("frmRHCoutput"));
    setWindowTitle(QStringLiteral("RHC Output"));
    ui::resizeTwips(*this, 6030, 4485);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 3480, 2040, 1935, 1575);
    Frame1->setTitle(QStringLiteral("Summary Output To"));
    Frame1->setToolTip(QStringLiteral("Output format for summary output"));
    chkDisk = placeControl<QCheckBox>(Frame1, "chkDisk", QStringLiteral("Text File"), 120, 360,
                                      1095, 255);
    chkDisk->setToolTip(QStringLiteral("Summary output to a text file"));
    chkAccess = placeControl<QCheckBox>(Frame1, "chkAccess", QStringLiteral("Access File"), 120,
                                        720, 1215, 255);
    chkAccess->setToolTip(QStringLiteral("Summary output to an Access table"));
    chkExcel = placeControl<QCheckBox>(Frame1, "chkExcel", QStringLiteral("Excel File"), 120, 1080,
                                       1095, 375);
    chkExcel->setToolTip(QStringLiteral("Summary output to an Excel spreadsheet"));

    Frame2 = placeControl<QGroupBox>(this, "Frame2", 3480, 120, 2055, 1695);
    Frame2->setTitle(QStringLiteral("Complete Output To"));
    Frame2->setToolTip(QStringLiteral("Output device for complete output"));
    optDisk = placeControl<QRadioButton>(Frame2, "optDisk", QStringLiteral("Text File"), 240, 360,
                                         1335, 255);
    optDisk->setToolTip(QStringLiteral("Complete output to a text file"));
    optPrinter = placeControl<QRadioButton>(Frame2, "optPrinter", QStringLiteral("Printer"), 240,
                                            840, 1455, 255);
    optPrinter->setToolTip(QStringLiteral("Complete output to printer"));
    optScreen = placeControl<QRadioButton>(Frame2, "optScreen", QStringLiteral("Screen (Summary)"),
                                           240, 1320, 1695, 255);
    optScreen->setToolTip(QStringLiteral("Complete output to screen"));

    // Full or summary output: always full; the frame is never shown.
    frasummary = placeControl<QGroupBox>(this, "frasummary", 240, 240, 2175, 1455);
    frasummary->setToolTip(QStringLiteral("Full or summary output?"));
    auto* question = placeControl<QLabel>(frasummary, "Label2",
                                          QStringLiteral("Do you want the full or summary ouput?"),
                                          240, 240, 1815, 495);
    question->setWordWrap(true);
    optfull = placeControl<QRadioButton>(frasummary, "optfull", QStringLiteral("Full"), 480, 720,
                                         975, 375);
    optfull->setToolTip(QStringLiteral("Full (complete) output"));
    optsummary = placeControl<QRadioButton>(frasummary, "optsummary", QStringLiteral("Summary"),
                                            480, 1080, 1455, 315);
    optsummary->setToolTip(QStringLiteral("Summary output only"));
    frasummary->hide();

    Label1 = placeControl<QLabel>(
        this, "Label1",
        ui::brokenAtBlankRuns(QStringLiteral(
            " This program creates a file that      is used by the appraisal program.    Enter "
            "the file formats in the            Summary Output To box. Click on   File Name(s) "
            "when the desired        output formats have  been             checked in this box.")),
        120, 2040, 3015, 1455);
    ui::setBackColor(*Label1, QColor(255, 255, 192));
    lblFileNames = placeControl<QLabel>(this, "lblFileNames", 840, 3600, 1455, 495);
    ui::setBackColor(*lblFileNames, ui::FileStepLabelColor);
    cmdFileNames = placeControl<QPushButton>(this, "cmdFileNames", QStringLiteral("File Name(s)"),
                                             960, 3720, 1215, 255);
    // The button lies inside the coloured label: 960 to 2175 across within 840 to 2295, and 3720
    // to 3975 down within 3600 to 4095. It has to stack above the label to be seen and clicked.
    cmdFileNames->raise();
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 2520, 3840, 975, 375);
    cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("EXIT"), 3840, 3840, 855, 375);
    ui::setBackColor(*Command1, ui::ExitButtonColor);
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), 5040, 3840, 855, 375);
    ui::setBackColor(*cmdOK, QColor(255, 255, 192));
    // Stays hidden until cmdFileNames_Click shows it, so the file names are asked for before the
    // choices can be accepted.
    cmdOK->hide();

    // Dialogs 1 to 3 hold the summary's text, Access and Excel file names, 4 the complete output's
    // text file, and 5 is the printer dialog. Other code relies on these numbers.
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog3 = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    CommonDialog4 = new ui::CommonDialog(this, QStringLiteral("CommonDialog4"));
    CommonDialog5 = new ui::CommonDialog(this, QStringLiteral("CommonDialog5"));
    // The number of the kind's code is built into the dialog's name, so a code of 2 finds
    // CommonDialog2. The dialogs must exist before this loop, and a kind added to it needs a
    // dialog with its number.
    for (auto kind :
         {state::OutputFileKindCode::TextFile, state::OutputFileKindCode::AccessDatabase,
          state::OutputFileKindCode::ExcelWorkbook}) {
        findChild<ui::CommonDialog*>(QStringLiteral("CommonDialog%1").arg(static_cast<int>(kind)))
            ->DialogTitle = QString::fromStdString(saveDialogSettings(kind).title);
    }

    // The toggled signal also comes when code changes a tick, so the unticking in cmdOK_Click
    // updates the File Name(s) button as well.
    for (QCheckBox* box : {chkDisk, chkAccess, chkExcel}) {
        connect(box, &QCheckBox::toggled, this, &frmRHCoutput::chkFormat_Click);
    }
    // A cancelled dialog puts back the output chosen before; arrowing opens no dialog.
    auto* completeOutput = new ui::DialogOptions(Frame2);
    completeOutput->add(optDisk, [this] { return optDisk_Click(); });
    completeOutput->add(optPrinter, [this] { return optPrinter_Click(); });
    // Screen output has nothing to ask, so this choice always stands.
    completeOutput->add(optScreen, [] { return true; });
    connect(cmdFileNames, &QPushButton::clicked, this, &frmRHCoutput::cmdFileNames_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmRHCoutput::cmdOK_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmRHCoutput::cmdHELP_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRHCoutput::Command1_Click);
}

void frmRHCoutput::Form_Load() {
    optfull->setChecked(true);
    optScreen->setChecked(true);
}

// Sets only the full output again; the place chosen for the complete output is left alone, so it
// survives a return to this form.
void frmRHCoutput::Form_Activate() {
    optfull->setChecked(true);
}

// The label and button stay visible while at least one format is ticked and go when the last tick
// is removed. Raising the button again keeps it above the label.
void frmRHCoutput::chkFormat_Click() {
    const bool any = chkDisk->isChecked() || chkAccess->isChecked() || chkExcel->isChecked();
    lblFileNames->setVisible(any);
    cmdFileNames->setVisible(any);
    cmdFileNames->raise();
}

void frmRHCoutput::cmdFileNames_Click() {
    // The summary text file's dialog opens empty each time; the others keep their names.
    if (chkDisk->isChecked()) {
        CommonDialog1->FileName.clear();
    }
    askOutputFileNames(*this, chkDisk->isChecked(), chkAccess->isChecked(), chkExcel->isChecked(),
                       false);
    state::programState().FileNamesCallerRHC = state::FileNamesRhcCaller::RhcSample;
    cmdOK->show();
}

// Empties the name first, so the dialog does not offer the file of an earlier choice. The dialog's
// result is returned to the option group, which needs it to tell an accepted choice from a
// cancelled one.
bool frmRHCoutput::optDisk_Click() {
    CommonDialog4->Filter =
        QString::fromStdString(saveDialogSettings(state::OutputFileKindCode::TextFile).filter);
    CommonDialog4->FileName.clear();
    CommonDialog4->Flags = ui::CommonDialog::OverwritePrompt;
    CommonDialog4->DefaultExt = QStringLiteral("txt");
    return CommonDialog4->ShowSave();
}

// Returns the printer dialog's result for the same reason as optDisk_Click.
bool frmRHCoutput::optPrinter_Click() {
    return CommonDialog5->ShowPrinter();
}

// Tests the formats here too, because OK stays visible once shown and the ticks can be removed
// afterwards. Either refusal leaves the form open.
void frmRHCoutput::cmdOK_Click() {
    if (!chkDisk->isChecked() && !chkAccess->isChecked() && !chkExcel->isChecked()) {
        ui::msgBox(QStringLiteral("You must specify a format for the summary output file"));
        return;
    }
    // The summary's text file and the complete output's text file must be two files, or one output
    // would land on the other.
    if (platform::files::sameTarget(CommonDialog1->FileName.toStdString(),
                                    CommonDialog4->FileName.toStdString())) {
        ui::msgBox(QStringLiteral("You must use different file names for the two output text "
                                  "files."));
        // Both names are dropped, so the user has to choose each of them again.
        CommonDialog1->FileName.clear();
        CommonDialog4->FileName.clear();
        // Qt does not let setChecked(false) clear the checked button of an exclusive group, so the
        // exclusive rule is lifted for this one change and put back straight after.
        optDisk->setAutoExclusive(false);
        optDisk->setChecked(false);
        optDisk->setAutoExclusive(true);
        // Runs chkFormat_Click through the toggled signal, which hides File Name(s) if no other
        // format is ticked.
        chkDisk->setChecked(false);
        return;
    }
    ui::forms::hide(*this);
    // Looked up by name, and both the form and its Command5 button may be absent. The button is
    // made visible before the form is shown, so the form comes up with it in place.
    if (ui::TolvaneForm* sample = ui::forms::find(QStringLiteral("frmRHCsample"))) {
        if (auto* next = sample->findChild<QPushButton*>(QStringLiteral("Command5"))) {
            next->show();
        }
        ui::forms::show(*sample);
    }
}

void frmRHCoutput::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmRHCoutput::Command1_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::randomnumbers::forms
