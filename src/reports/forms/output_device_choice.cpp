/*
 * Builds the frame of output options and keeps a report's destination in step with the user's
 * clicks. Each click handler shows the dialogs its option needs and answers whether the choice is
 * kept. The report file name lives in the save dialog itself, so a choice that is dropped has to
 * put the old name back there. Code that changes the options without a click goes through
 * chooseScreenOnly or clearChoice, which show no dialog.
 */
#include "reports/forms/output_device_choice.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/dialog_options.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "reports/output_device.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolvane::reports::forms {

namespace {

// Captions and patterns alternate between the bars, which makes two entries here: *.txt and *.*.
const QString kTextFileFilter = QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*");

QRadioButton* makeOption(QGroupBox& frame, const QString& name, const QString& caption,
                         const QString& toolTip) {
    auto* option = ui::namedControl<QRadioButton>(&frame, name, caption);
    option->setToolTip(toolTip);
    return option;
}

} // namespace

// Creates all four options first and places them afterwards, so an option that topToBottom leaves
// out still exists, but has no place in the layout.
OutputToFrame createOutputToFrame(QWidget& parent, const OutputToFrameDesign& design) {
    OutputToFrame built;
    built.frame = ui::namedControl<QGroupBox>(&parent, design.frameName, design.frameCaption);
    built.frame->setToolTip(design.frameToolTip);
    built.optScreen =
        makeOption(*built.frame, design.screenName, design.screenCaption, design.screenToolTip);
    built.optPrinter =
        makeOption(*built.frame, design.printerName, design.printerCaption, design.printerToolTip);
    built.optDisk = makeOption(*built.frame, design.textFileName, design.textFileCaption,
                               design.textFileToolTip);
    built.optAll = makeOption(*built.frame, design.allName, design.allCaption, design.allToolTip);
    auto* layout = new QVBoxLayout(built.frame);
    // The options stand 120 twips inside the frame's left edge, as designed, which leaves the
    // longest caption ("Text File, Printer, and Screen") its room in the narrower frames.
    QMargins margins = layout->contentsMargins();
    // With 1440 twips to the inch, 120 come to 8 pixels at 96 dots an inch, and the 60 on the
    // right to 4.
    margins.setLeft(ui::twipsToPixels(120));
    margins.setRight(ui::twipsToPixels(60));
    layout->setContentsMargins(margins);
    for (const OutputOption option : design.topToBottom) {
        switch (option) {
        case OutputOption::Screen:
            layout->addWidget(built.optScreen);
            break;
        case OutputOption::Printer:
            layout->addWidget(built.optPrinter);
            break;
        case OutputOption::TextFile:
            layout->addWidget(built.optDisk);
            break;
        case OutputOption::All:
            layout->addWidget(built.optAll);
            break;
        }
    }
    // Checked before any click handler is attached, so the starting choice runs none.
    built.optScreen->setChecked(true);
    return built;
}

OutputDeviceChoice::OutputDeviceChoice(const OutputToFrame& frame, ui::CommonDialog& saveDialog,
                                       ui::CommonDialog& printerDialog,
                                       OutputDeviceChoiceBehaviour behaviour)
    : QObject(frame.frame), frame_(frame), saveDialog_(saveDialog), printerDialog_(printerDialog),
      behaviour_(std::move(behaviour)), options_(new ui::DialogOptions(this)) {
    options_->add(frame_.optScreen, [this] { return optScreen_Click(); });
    options_->add(frame_.optPrinter, [this] { return optPrinter_Click(); });
    options_->add(frame_.optDisk, [this] { return optDisk_Click(); });
    options_->add(frame_.optAll, [this] { return optAll_Click(); });
}

bool OutputDeviceChoice::showSaveDialog() {
    saveDialog_.Filter = kTextFileFilter;
    saveDialog_.Flags = ui::CommonDialog::OverwritePrompt;
    saveDialog_.DefaultExt = QStringLiteral("txt"); // a report named without an extension
    // Clearing loses the earlier name, which is why the click handlers copy it before they call
    // this.
    if (behaviour_.emptyFileNameBeforeSave) {
        saveDialog_.FileName.clear();
    }
    return saveDialog_.ShowSave();
}

// The report name is asked for at each showing; without a reportName function, which would throw
// if called empty, the dialog gets an empty name.
bool OutputDeviceChoice::showPrinterDialog(const QString& reportFile) {
    return printerDialog_.ShowPrinter(reportFile,
                                      behaviour_.reportName ? behaviour_.reportName() : QString());
}

void OutputDeviceChoice::setReportName(std::function<QString()> reportName) {
    behaviour_.reportName = std::move(reportName);
}

// Common end of the four click handlers. With a.txt as the file and Screen chosen, cancelling Text
// File brings a.txt back; cancelling on the option that was already chosen leaves the name as the
// dialog has it.
bool OutputDeviceChoice::finishChoice(QRadioButton* option, bool kept,
                                      const QString& fileNameBefore) {
    // Runs whether or not the choice is kept, and before the name is put back, so it sees the name
    // the dialog left.
    if (behaviour_.afterChoice) {
        behaviour_.afterChoice();
    }
    if (!kept && options_->choiceBefore() != option) {
        // The choice goes back to the option before, with the report file it had.
        saveDialog_.FileName = fileNameBefore;
    }
    return kept;
}

bool OutputDeviceChoice::optDisk_Click() {
    const QString before = saveDialog_.FileName;
    const bool saved = showSaveDialog();
    return finishChoice(frame_.optDisk, saved, before);
}

// Shows the printer dialog even when the save dialog was cancelled, and keeps the choice only if
// both were accepted.
bool OutputDeviceChoice::optAll_Click() {
    const QString before = saveDialog_.FileName;
    const bool saved = showSaveDialog();
    // A report printed to a file is proposed the name of its text file.
    const bool printing = showPrinterDialog(saved ? saveDialog_.FileName : QString());
    return finishChoice(frame_.optAll, saved && printing, before);
}

bool OutputDeviceChoice::optPrinter_Click() {
    const bool printing = showPrinterDialog(QString());
    // No save dialog ran, so the present name also serves as the name before.
    return finishChoice(frame_.optPrinter, printing, saveDialog_.FileName);
}

bool OutputDeviceChoice::optScreen_Click() {
    return finishChoice(frame_.optScreen, true, saveDialog_.FileName);
}

// With Screen checked all three arguments are false, just as after clearChoice; anyChosen tells
// the two apart.
state::OutputDeviceLetter OutputDeviceChoice::device() const {
    return outputDeviceFromOptions(frame_.optDisk->isChecked(), frame_.optAll->isChecked(),
                                   frame_.optPrinter->isChecked());
}

// Gives the name whichever option is checked, so one may be present with Screen or Printer chosen.
QString OutputDeviceChoice::reportFileName() const {
    return saveDialog_.FileName;
}

ReportRequest OutputDeviceChoice::reportRequest() const {
    return reportTo(device(), reportFileName().toStdString(), &ui::currentPrinter());
}

Status OutputDeviceChoice::checkReport() const {
    return checkReportRequest(reportRequest());
}

// Blocks the button's signals so that its handlers do not run, then restores the earlier blocking
// state, which may have been a caller's own.
void OutputDeviceChoice::chooseScreenOnly() {
    const bool quiet = frame_.optScreen->blockSignals(true);
    frame_.optScreen->setChecked(true);
    frame_.optScreen->blockSignals(quiet);
    // The change was made without a signal, so it has to be recorded here as the choice a later
    // cancelled dialog goes back to.
    options_->remember();
}

void OutputDeviceChoice::clearChoice() {
    for (QRadioButton* option :
         {frame_.optScreen, frame_.optPrinter, frame_.optDisk, frame_.optAll}) {
        // Exclusive options cannot all be off; lift the exclusivity for the moment.
        const bool quiet = option->blockSignals(true);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        option->blockSignals(quiet);
    }
    // Recorded after the loop, once all four options are off, not while some are still checked.
    options_->remember();
}

bool OutputDeviceChoice::anyChosen() const {
    return frame_.optScreen->isChecked() || frame_.optPrinter->isChecked() ||
           frame_.optDisk->isChecked() || frame_.optAll->isChecked();
}

} // namespace tolvane::reports::forms
