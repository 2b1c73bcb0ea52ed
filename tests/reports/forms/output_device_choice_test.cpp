// The "OUTPUT TO" frame driven headless: which dialogs each option opens, what the Save dialog
// is given, the output device letter and the check that refuses a missing report file name.
#include "reports/forms/output_device_choice.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "reports/text_report_file.h"
#include "support/forms/form_test.h"

#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace tolvane::reports::forms {

// A computing form with nothing but its "OUTPUT TO" frame and the two dialogs.
class frmOutputToProbe : public ui::TolvaneForm {
    Q_OBJECT

public:
    // The order matters: the choice is built from the frame and both dialogs, so they have to
    // exist first. Q_OBJECT in a .cpp file also needs the .moc include at the end of this file.
    frmOutputToProbe() {
        auto* layout = new QVBoxLayout(this);
        frame = createOutputToFrame(*this);
        layout->addWidget(frame.frame);
        saveDialog = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
        printerDialog = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
        // The leading true makes the Save dialog open with an empty name each time; the other
        // probe passes false and has the last name proposed again. The callback only counts, so
        // tests can see how often a choice ran to its end.
        choice = new OutputDeviceChoice(frame, *saveDialog, *printerDialog,
                                        {true, [this] { ++afterChoices; }, {}});
    }

    OutputToFrame frame;
    ui::CommonDialog* saveDialog = nullptr;
    ui::CommonDialog* printerDialog = nullptr;
    OutputDeviceChoice* choice = nullptr;
    int afterChoices = 0;
};
TOLVANE_REGISTER_FORM(frmOutputToProbe)

// A copy that keeps the name chosen last and lists its options in another order.
class frmOutputToKeepingProbe : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutputToKeepingProbe() {
        auto* layout = new QVBoxLayout(this);
        // The design replaces the default object names, so the tests must look these options up as
        // optOutDisk, optOutPrinter and so on.
        OutputToFrameDesign design;
        design.textFileName = QStringLiteral("optOutDisk");
        design.allName = QStringLiteral("optOutAll");
        design.printerName = QStringLiteral("optOutPrinter");
        design.screenName = QStringLiteral("optOutScreen");
        // This order sets both the place of each option in the layout and the path the arrow keys
        // take.
        design.topToBottom = {OutputOption::TextFile, OutputOption::Printer, OutputOption::All,
                              OutputOption::Screen};
        frame = createOutputToFrame(*this, design);
        layout->addWidget(frame.frame);
        saveDialog = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
        printerDialog = new ui::CommonDialog(this, QStringLiteral("CommonDialog4"));
        choice = new OutputDeviceChoice(frame, *saveDialog, *printerDialog, {false, {}, {}});
    }

    OutputToFrame frame;
    ui::CommonDialog* saveDialog = nullptr;
    ui::CommonDialog* printerDialog = nullptr;
    OutputDeviceChoice* choice = nullptr;
};
TOLVANE_REGISTER_FORM(frmOutputToKeepingProbe)

} // namespace tolvane::reports::forms

namespace {

using tolvane::reports::TextFileMessages;
using tolvane::reports::forms::frmOutputToKeepingProbe;
using tolvane::reports::forms::frmOutputToProbe;
using tolvane::state::OutputDeviceLetter;
using tolvane::ui::CommonDialog;
using tolvane::ui::FileDialogKind;
namespace forms = tolvane::ui::forms;

class OutputDeviceChoiceTest : public tolvane::testsupport::FormTest {
protected:
    // The base SetUp runs before any form is fetched. The tests count dialogs and callbacks from
    // zero and expect Screen Only to be chosen, so they need a form with no earlier clicks behind
    // it.
    void SetUp() override {
        FormTest::SetUp();
        form = &forms::get<frmOutputToProbe>();
        forms::show(*form);
    }
    QRadioButton& option(const char* name) {
        return control<QRadioButton>(*form, QString::fromLatin1(name));
    }
    // Only joins the name to the temporary folder's path and creates nothing, so a test can also
    // name a file in a folder that does not exist.
    QString reportPath(const char* name) const {
        return folder.filePath(QString::fromLatin1(name));
    }

    // Points at the form that the registry hands out in SetUp; the fixture does not delete it.
    frmOutputToProbe* form = nullptr;
    // Lives as long as one test and removes its folder when destroyed, so report files cannot
    // carry over to the next test.
    QTemporaryDir folder;
};

TEST_F(OutputDeviceChoiceTest, TheFrameHasTheFourOptionsWithTheirCaptionsAndScreenOnlyChosen) {
    auto& frame = control<QGroupBox>(*form, QStringLiteral("Frame1"));
    EXPECT_EQ(frame.title(), QStringLiteral("OUTPUT TO"));
    EXPECT_EQ(frame.toolTip(), QStringLiteral("Select an output device"));
    EXPECT_EQ(option("optScreen").text(), QStringLiteral("Screen Only"));
    EXPECT_EQ(option("optPrinter").text(), QStringLiteral("Printer and Screen"));
    EXPECT_EQ(option("optDisk").text(), QStringLiteral("Text File and Screen"));
    EXPECT_EQ(option("optAll").text(), QStringLiteral("Text File, Printer, and Screen"));
    EXPECT_TRUE(option("optScreen").isChecked());
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::Screen);
    EXPECT_TRUE(fileDialogs().empty());
    EXPECT_TRUE(printerDialogs().empty());
}

TEST_F(OutputDeviceChoiceTest, TextFileOpensTheSaveDialogWithAnEmptyNameAndTheOverwritePrompt) {
    // A stale name is planted first, so the empty request.fileName below shows that the name was
    // cleared before the dialog opened.
    form->saveDialog->FileName = QStringLiteral("/old/name.txt");
    // The answer has to be set before the click, because the dialog opens and is answered while
    // the click is being handled.
    answerNextFileDialog(reportPath("report.txt"));
    click(option("optDisk"));
    ASSERT_EQ(fileDialogs().size(), 1u);
    const auto& request = fileDialogs()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.dialogName, QStringLiteral("CommonDialog1"));
    EXPECT_EQ(request.filter, QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*"));
    // Masking with the flag checks this one bit and lets the dialog carry other flags as well.
    EXPECT_EQ(request.flags & CommonDialog::OverwritePrompt, CommonDialog::OverwritePrompt);
    EXPECT_EQ(request.fileName, QString());
    EXPECT_TRUE(printerDialogs().empty());
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::TextFile);
    EXPECT_EQ(form->choice->reportFileName(), reportPath("report.txt"));
    EXPECT_TRUE(form->choice->checkReport().ok());
    EXPECT_EQ(form->afterChoices, 1);
}

TEST_F(OutputDeviceChoiceTest, AllOpensTheSaveDialogThenThePrinterDialogEvenAfterACancel) {
    // The two dialogs of this option are answered independently. A cancelled Save dialog does not
    // skip the printer dialog, so both answers have to be prepared.
    cancelNextFileDialog();
    answerNextPrinterDialog(true);
    click(option("optAll"));
    ASSERT_EQ(fileDialogs().size(), 1u);
    ASSERT_EQ(printerDialogs().size(), 1u);
    EXPECT_EQ(printerDialogs()[0].dialogName, QStringLiteral("CommonDialog2"));
    // the cancelled Save dialog puts the choice back: no run starts without its file
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::Screen);
    // No file was ever named here, yet the check passes, because the device is back to Screen and
    // that needs no report file.
    EXPECT_TRUE(form->choice->checkReport().ok());
    // The callback runs once for the click even though the choice was put back, so it cannot be
    // read as a sign that the new option was accepted.
    EXPECT_EQ(form->afterChoices, 1);

    answerNextFileDialog(reportPath("all.txt"));
    answerNextPrinterDialog(true);
    click(option("optAll"));
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::All);
    EXPECT_EQ(form->choice->reportFileName(), reportPath("all.txt"));
    EXPECT_TRUE(form->choice->checkReport().ok());
}

TEST_F(OutputDeviceChoiceTest, PrinterOpensThePrinterDialogAloneAndScreenNothing) {
    // Dialog counts add up over the whole test: the printer count stays at 1 after the click on
    // Screen Only, which shows that this click opened nothing. The callback does run for both
    // clicks, hence 2 at the end.
    answerNextPrinterDialog(true);
    click(option("optPrinter"));
    EXPECT_TRUE(fileDialogs().empty());
    EXPECT_EQ(printerDialogs().size(), 1u);
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::Printer);
    EXPECT_TRUE(form->choice->checkReport().ok());

    click(option("optScreen"));
    EXPECT_TRUE(fileDialogs().empty());
    EXPECT_EQ(printerDialogs().size(), 1u);
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::Screen);
    EXPECT_EQ(form->afterChoices, 2);
}

TEST_F(OutputDeviceChoiceTest, ChoosingTextFileAgainOpensTheSaveDialogAgainWithAnEmptyName) {
    answerNextFileDialog(reportPath("first.txt"));
    click(option("optDisk"));
    click(option("optScreen"));
    answerNextFileDialog(reportPath("second.txt"));
    click(option("optDisk"));
    ASSERT_EQ(fileDialogs().size(), 2u);
    EXPECT_EQ(fileDialogs()[1].fileName, QString());
    EXPECT_EQ(form->choice->reportFileName(), reportPath("second.txt"));

    // a press on the option already chosen reopens the dialog, so a cancel can be mended
    cancelNextFileDialog();
    // The option is already checked, so this click changes no checked state and a handler tied to
    // toggling alone would miss it. The four dialogs are first, second, the cancelled one and
    // third.
    click(option("optDisk"));
    answerNextFileDialog(reportPath("third.txt"));
    click(option("optDisk"));
    EXPECT_EQ(fileDialogs().size(), 4u);
    EXPECT_EQ(form->choice->reportFileName(), reportPath("third.txt"));
}

// A cancelled dialog leaves the choice as it was before that option, with the report file
// it had: the run then never starts on a printer or a file the user turned down.
TEST_F(OutputDeviceChoiceTest, ACancelledDialogPutsBackTheChoiceMadeBefore) {
    answerNextPrinterDialog(false);
    click(option("optPrinter"));
    EXPECT_TRUE(option("optScreen").isChecked());
    EXPECT_FALSE(option("optPrinter").isChecked());
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::Screen);

    // Sets the state that every case below must return to: the text file option with kept.txt.
    // Starting from an option other than the default shows that a cancel restores the previous
    // choice and does not simply fall back to Screen Only.
    answerNextFileDialog(reportPath("kept.txt"));
    click(option("optDisk"));
    ASSERT_EQ(form->choice->device(), OutputDeviceLetter::TextFile);

    struct Case {
        const char* option;
        // Not read for optPrinter, which opens no Save dialog.
        bool saveAccepted; // for the options with a Save dialog
        bool printerAccepted;
    };
    const Case cancelled[] = {
        {"optPrinter", true, false},
        {"optAll", false, true}, // Save cancelled, the printer dialog still opens
        {"optAll", true, false}, // Save answered, the printer dialog cancelled
        {"optAll", false, false},
    };
    // Each cancel has to restore the same state, so every case starts where the one before it
    // started and their order does not matter.
    for (const Case& c : cancelled) {
        const QString name = QString::fromLatin1(c.option);
        // Only options with a Save dialog get a file answer. One prepared for optPrinter would go
        // unused there and could be taken by the dialog of a later case.
        if (name != QStringLiteral("optPrinter")) {
            if (c.saveAccepted) {
                answerNextFileDialog(reportPath("other.txt"));
            } else {
                cancelNextFileDialog();
            }
        }
        answerNextPrinterDialog(c.printerAccepted);
        click(option(c.option));
        EXPECT_TRUE(option("optDisk").isChecked()) << c.option;
        EXPECT_FALSE(option(c.option).isChecked()) << c.option;
        EXPECT_EQ(form->choice->device(), OutputDeviceLetter::TextFile) << c.option;
        // The telling case is the Save dialog answered with other.txt and the printer dialog
        // cancelled: the new name was already accepted, yet it has to give way to kept.txt along
        // with the option.
        EXPECT_EQ(form->choice->reportFileName(), reportPath("kept.txt")) << c.option;
        EXPECT_TRUE(form->choice->checkReport().ok()) << c.option;
    }
    // One from the first click on optPrinter and one from each of the four cases.
    EXPECT_EQ(printerDialogs().size(), 5u);

    // After a reset that left no option chosen, a cancel leaves none chosen.
    form->choice->clearChoice();
    answerNextPrinterDialog(false);
    click(option("optPrinter"));
    EXPECT_FALSE(form->choice->anyChosen());
}

// The arrow keys move the focus over the options in the order they stand, round the frame,
// without choosing one: passing an option opens no dialog.  Space chooses the focused option.
TEST_F(OutputDeviceChoiceTest, ArrowKeysMoveTheFocusWithoutOpeningADialog) {
    // The path is Screen, Printer, Disk, All and round to Screen going forward, then back to All
    // and Disk. Down and Right step forward, Up and Left step back, and both directions wrap at
    // the ends of the frame.
    focus(option("optScreen"));
    pressKey(option("optScreen"), Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), &option("optPrinter"));
    pressKey(option("optPrinter"), Qt::Key_Down);
    pressKey(option("optDisk"), Qt::Key_Right);
    EXPECT_EQ(form->focusWidget(), &option("optAll"));
    pressKey(option("optAll"), Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), &option("optScreen"));
    pressKey(option("optScreen"), Qt::Key_Up);
    pressKey(option("optAll"), Qt::Key_Left);
    EXPECT_EQ(form->focusWidget(), &option("optDisk"));
    EXPECT_TRUE(fileDialogs().empty());
    EXPECT_TRUE(printerDialogs().empty());
    EXPECT_TRUE(option("optScreen").isChecked());
    EXPECT_EQ(form->afterChoices, 0);

    answerNextFileDialog(reportPath("chosen.txt"));
    // Space goes through the same handling as a click, so the file answer has to be ready here
    // too.
    pressKey(option("optDisk"), Qt::Key_Space);
    EXPECT_EQ(fileDialogs().size(), 1u);
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::TextFile);

    // A copy whose options stand in another order is visited in that order.
    auto& keeping = forms::get<frmOutputToKeepingProbe>();
    forms::show(keeping);
    auto& first = control<QRadioButton>(keeping, QStringLiteral("optOutDisk"));
    focus(first);
    pressKey(first, Qt::Key_Down);
    EXPECT_EQ(keeping.focusWidget(),
              &control<QRadioButton>(keeping, QStringLiteral("optOutPrinter")));
    // Down from the printer option leads to optOutAll here, while in the default order it leads to
    // the text file option. That tells the designed order apart from a fixed one.
    pressKey(control<QRadioButton>(keeping, QStringLiteral("optOutPrinter")), Qt::Key_Down);
    EXPECT_EQ(keeping.focusWidget(), &control<QRadioButton>(keeping, QStringLiteral("optOutAll")));
    EXPECT_EQ(printerDialogs().size(), 0u);
}

TEST_F(OutputDeviceChoiceTest, ChoosingAnOptionFromCodeRunsItsHandler) {
    answerNextFileDialog(reportPath("report.txt"));
    // setChecked emits toggled but not clicked, while a click on an option already chosen emits
    // clicked but not toggled. Both routes have to reach the handler, and an ordinary click, which
    // emits both, must still open just one dialog.
    option("optDisk").setChecked(true);
    EXPECT_EQ(fileDialogs().size(), 1u);
    form->choice->chooseScreenOnly(); // what "Main Menu" does: no dialog, no handler
    EXPECT_TRUE(option("optScreen").isChecked());
    EXPECT_EQ(fileDialogs().size(), 1u);
    // Still the one call from setChecked: chooseScreenOnly changes the option without running the
    // callback.
    EXPECT_EQ(form->afterChoices, 1);
}

TEST_F(OutputDeviceChoiceTest, AResetMayLeaveNoOptionChosenUntilTheUserChoosesOne) {
    form->choice->clearChoice();
    EXPECT_FALSE(form->choice->anyChosen());
    // With nothing chosen the device still reads Screen, so device alone cannot tell this state
    // from a chosen Screen Only; anyChosen can.
    EXPECT_EQ(form->choice->device(), OutputDeviceLetter::Screen);
    answerNextPrinterDialog(true);
    click(option("optPrinter"));
    EXPECT_TRUE(form->choice->anyChosen());
    EXPECT_EQ(printerDialogs().size(), 1u);
    // Qt does not let the checked button of an exclusive group be unchecked directly, so clearing
    // has to suspend exclusivity for a moment. This click shows that it is in force again
    // afterwards.
    click(option("optScreen")); // still exclusive: the printer option is off again
    EXPECT_FALSE(option("optPrinter").isChecked());
    EXPECT_TRUE(fileDialogs().empty());
}

TEST_F(OutputDeviceChoiceTest, AReportFileInAMissingFolderIsRefusedBeforeTheRun) {
    // The dialog accepts the path as given. The choice stays on the text file, and it is
    // checkReport, called before a run, that finds the folder missing.
    answerNextFileDialog(reportPath("no such folder/report.txt"));
    click(option("optDisk"));
    const auto status = form->choice->checkReport();
    ASSERT_FALSE(status.ok());
    // rfind with position 0 can match only at the start, so this tests the opening sentence and
    // leaves the rest of the message free.
    EXPECT_EQ(status.error().rfind("The program cannot open your output text file.", 0), 0u);
    // The request is filled from the current choice whether or not the check passed, so a caller
    // has to look at checkReport first.
    const auto request = form->choice->reportRequest();
    EXPECT_EQ(request.device, OutputDeviceLetter::TextFile);
    EXPECT_EQ(request.textFilePath, reportPath("no such folder/report.txt").toStdString());
    EXPECT_EQ(request.printer, &printer()); // the forms' current printer
}

TEST_F(OutputDeviceChoiceTest, ACopyMayKeepTheNameChosenLastAndUseItsOwnNames) {
    auto& keeping = forms::get<frmOutputToKeepingProbe>();
    forms::show(keeping);
    auto& optOutDisk = control<QRadioButton>(keeping, QStringLiteral("optOutDisk"));
    answerNextFileDialog(reportPath("kept.txt"));
    click(optOutDisk);
    // Choosing another option in between shows that the kept name outlives a change of device.
    click(control<QRadioButton>(keeping, QStringLiteral("optOutScreen")));
    answerNextFileDialog(reportPath("kept.txt"));
    click(optOutDisk);
    ASSERT_EQ(fileDialogs().size(), 2u);
    EXPECT_EQ(fileDialogs()[1].dialogName, QStringLiteral("CommonDialog2"));
    EXPECT_EQ(fileDialogs()[1].fileName, reportPath("kept.txt")); // proposed again
    // listed top to bottom as designed
    auto* layout = keeping.frame.frame->layout();
    // Positions 0 and 3 are the first and last entries of topToBottom; in the default order Screen
    // Only comes first.
    EXPECT_EQ(layout->itemAt(0)->widget()->objectName(), QStringLiteral("optOutDisk"));
    EXPECT_EQ(layout->itemAt(3)->widget()->objectName(), QStringLiteral("optOutScreen"));
}

} // namespace

#include "output_device_choice_test.moc"
