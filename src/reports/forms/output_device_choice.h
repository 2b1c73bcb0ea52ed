// The "OUTPUT TO" frame of the computing forms, built once: four option buttons ("Screen Only",
// "Printer and Screen", "Text File and Screen", "Text File, Printer, and Screen") whose choice
// opens the report's Save dialog and/or the printer dialog at once, and which the run turns
// into the output device letter and the report request.
//
//   auto frame = reports::forms::createOutputToFrame(*this);          // Frame1, optScreen ...
//   frame.frame->setGeometry(ui::twipsRect(...));
//   auto* save = new ui::CommonDialog(this, "CommonDialog1");
//   auto* printerDialog = new ui::CommonDialog(this, "CommonDialog2");
//   outputChoice_ = new reports::forms::OutputDeviceChoice(frame, *save, *printerDialog);
//   ...
//   // CONTINUE, before any work:
//   if (Status ok = outputChoice_->checkReport(); !ok) { ui::msgBox(...ok.error()...); return; }
//   reports::ReportRequest request = outputChoice_->reportRequest();
#pragma once

#include "platform/result.h"
#include "platform/ui/form_controls.h"
#include "reports/report_run.h"
#include "state/codes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace tolvane::ui {
class CommonDialog;
class DialogOptions;
} // namespace tolvane::ui

namespace tolvane::reports::forms {

enum class OutputOption { Screen, Printer, TextFile, All };

// Names, captions and order of a form's "OUTPUT TO" frame; the defaults are those of the
// unrestricted appraisal form.
struct OutputToFrameDesign {
    QString frameName = QStringLiteral("Frame1");
    QString frameCaption = QStringLiteral("OUTPUT TO");
    QString frameToolTip = QStringLiteral("Select an output device");
    QString screenName = QStringLiteral("optScreen");
    QString printerName = QStringLiteral("optPrinter");
    QString textFileName = QStringLiteral("optDisk");
    QString allName = QStringLiteral("optAll");
    QString screenCaption = QStringLiteral("Screen Only");
    QString printerCaption = QStringLiteral("Printer and Screen");
    QString textFileCaption = QStringLiteral("Text File and Screen");
    QString allCaption = QStringLiteral("Text File, Printer, and Screen");
    QString screenToolTip = QStringLiteral("Output to the screen only");
    QString printerToolTip = QStringLiteral("Output to a printer");
    QString textFileToolTip = QStringLiteral("Output to a text file");
    QString allToolTip = QStringLiteral("Output to a text file and printer");
    std::vector<OutputOption> topToBottom = {OutputOption::Screen, OutputOption::Printer,
                                             OutputOption::TextFile, OutputOption::All};
};

struct OutputToFrame {
    QGroupBox* frame = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAll = nullptr;
};

// Builds the frame on `parent` with its four exclusive options laid out top to bottom, "Screen
// Only" chosen.  The form places the frame.
OutputToFrame createOutputToFrame(QWidget& parent, const OutputToFrameDesign& design = {});

// What the copies of the frame vary in their behaviour.
struct OutputDeviceChoiceBehaviour {
    // true: each Save dialog opens with an empty file name; false: it proposes the name chosen
    // last (the forms whose copy keeps it).
    bool emptyFileNameBeforeSave = true;
    // A form's own step after the dialogs of any option, "Screen Only" included (for instance
    // showing CONTINUE); empty for none.
    std::function<void()> afterChoice;
    // The name a report printed without a text file is proposed under: the audit name the form
    // holds when the printer dialog opens; empty (or none) for the form's caption.
    std::function<QString()> reportName;
};

// The behaviour of the frame.  Choosing an option, by the user or from code, runs its Click
// handler; choosing the option already chosen runs it again (so a cancelled Save dialog can be
// reopened):
//   "Text File and Screen": the Save dialog (filter "Text Files (*.txt)|*.txt|All files
//       (*.*)|*.*", the overwrite prompt, the file name emptied unless the behaviour keeps it);
//   "Text File, Printer, and Screen": the same Save dialog, then the printer dialog whatever
//       the Save dialog's answer;
//   "Printer and Screen": the printer dialog;  "Screen Only": nothing.
// A cancelled dialog puts back the option chosen before (and the report file name it had),
// so that the run never starts on a printer or a file the user turned down; choosing the same
// option again and cancelling keeps it, with the file name the Save dialog then holds.  The
// arrow keys move the focus between the options without choosing, so passing an option opens
// no dialog.  Nothing is stored: the run reads the choice and the Save dialog's file name when
// it starts.
class OutputDeviceChoice : public QObject {
    Q_OBJECT

public:
    OutputDeviceChoice(const OutputToFrame& frame, ui::CommonDialog& saveDialog,
                       ui::CommonDialog& printerDialog, OutputDeviceChoiceBehaviour behaviour = {});

    // The output device letter of the chosen option, tested in the program's order: "Text File
    // and Screen" (D), "Text File, Printer, and Screen" (A), "Printer and Screen" (P), else S.
    state::OutputDeviceLetter device() const;
    // The report file name the Save dialog holds (empty after a cancelled dialog).
    QString reportFileName() const;
    // A report request with the device, the report file name and the forms' current printer;
    // the run adds its heading, layout and messages.
    ReportRequest reportRequest() const;
    // Checks, before any work of a run, that the report can be written: with a text file
    // output, a file named (not a cancelled Save dialog) in a folder that takes it.
    Status checkReport() const;

    // Chooses "Screen Only" (what "Main Menu" and the activations of some forms do); opens no
    // dialog and runs no handler.
    void chooseScreenOnly();
    // Leaves no option chosen (the resets that clear every option); runs no handler.
    void clearChoice();
    // Names a report printed without a text file after what `reportName` gives when the printer
    // dialog opens (the form's audit name box), as the behaviour's reportName does.
    void setReportName(std::function<QString()> reportName);
    // Whether one of the four options is chosen.
    bool anyChosen() const;

    const OutputToFrame& frame() const { return frame_; }

    // The options' Click handlers; each returns false when a dialog was cancelled.
    bool optDisk_Click();
    bool optAll_Click();
    bool optPrinter_Click();
    bool optScreen_Click();

private:
    bool showSaveDialog();
    bool showPrinterDialog(const QString& reportFile);
    // The step after an option's dialogs: the form's own step, then the file name put back
    // when the choice goes back to another option.
    bool finishChoice(QRadioButton* option, bool kept, const QString& fileNameBefore);

    OutputToFrame frame_;
    ui::CommonDialog& saveDialog_;
    ui::CommonDialog& printerDialog_;
    OutputDeviceChoiceBehaviour behaviour_;
    ui::DialogOptions* options_;
};

} // namespace tolvane::reports::forms
