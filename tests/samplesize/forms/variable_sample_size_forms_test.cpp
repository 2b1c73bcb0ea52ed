// The variable sample-size roads: the probe-sample form (text file, typed estimates, a table
// through the field picker) and the error-rate form, from their menu items to their reports and
// the shared results form.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "samplesize/forms/frmAccessSample.h"
#include "samplesize/forms/frmVarErrorRate.h"
#include "samplesize/forms/frmVarSampleOutput.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using namespace tolvane;
using namespace tolvane::samplesize::forms;
using tolvane::testsupport::FormTest;

// Drives the variable sample-size forms as a user would, from a main-menu item through input,
// options and OK to the shared results form, and checks texts, visibility and written output.
// Dialogs block while they are open, so a test queues its answers (file, input box, message box,
// modal handler) before the click that opens them. The tests share the registered form objects,
// the running list of message texts and the program state. References returned by openFromMenu
// stay usable after a form is hidden, which the tests rely on to check the reset.
class VariableSampleSizeFormTest : public FormTest {
protected:
    // Builds the five lines that open a report, the last two blank. Only the gap before the time
    // varies, so it is passed in. The date is written without leading zeros and the time on the
    // 24-hour clock without seconds, so 2:05:09 PM becomes 14:05. The lines are compared whole, so
    // a shift of one blank fails the test.
    static QStringList heading(int blanksBeforeTime) {
        // The clock of the form tests is fixed at 3/7/2025 2:05:09 PM.
        return {QString(31, ' ') + "Windows TOLVANE", QString(29, ' ') + "Statistical Software",
                "Date: 3/7/2025" + QString(12, ' ') + "Sample Size Determination" +
                    QString(blanksBeforeTime, ' ') + "Time: 14:05",
                "", ""};
    }

    // Using a Probe Sample with a text file, the universe size 1,000 typed, and OK.
    frmVarSampleSize& runWithProbeText(const QString& name) {
        // The order follows the form: the Open button appears once an input option is chosen, and
        // the universe box once a file has been opened. No precision or confidence is ticked, so
        // OK works out the whole table. The returned form may already be hidden, either behind the
        // results or after a refused value.
        auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
        click(*form.optInDisk);
        answerNextFileDialog(fixture(name));
        click(*form.cmdOpen);
        type(*form.txtUnivSize, QStringLiteral("1000"));
        click(*form.cmdOK);
        return form;
    }
};

// The estimates shown can be derived by hand. The mean amount is 100,000 / 1,000 = 100, and 10
// percent in error gives a mean difference of 10. The mean square is 0.10 * (50^2 + 100^2) =
// 1,250, so the standard deviation is sqrt(1,250 - 10^2) = 33.91. At 1 percent and 80 percent
// confidence E = 0.01 * 10 * 1,000 = 100, t = (100 / (33.91 * 1.28155))^2 = 5.29 and n = 1,000 /
// 1.00529 = 994.7, rounded to 995.
TEST_F(VariableSampleSizeFormTest, ErrorRateWorkedExampleToFileAndResults) {
    // N = 1,000, T = 100,000, s = 50, r = 10: the table of the user guide, confirmed by
    // tests/samplesize/reference/variable_sizes.py.
    auto& form = openFromMenu<frmVarErrorRate>("mnuEstErrorRate");
    type(*form.txtPopSize, QStringLiteral("1000"));
    // Typing alone does not format the box; leaving it does. The universe size gets thousands
    // separators, while the total and the standard deviation also get two decimals.
    leave(*form.txtPopSize);
    EXPECT_EQ(form.txtPopSize->text(), QStringLiteral("1,000"));
    type(*form.txtErrorRate, QStringLiteral("10"));
    type(*form.txtTotal, QStringLiteral("100000"));
    leave(*form.txtTotal);
    EXPECT_EQ(form.txtTotal->text(), QStringLiteral("100,000.00"));
    type(*form.txtStdDev, QStringLiteral("50"));
    leave(*form.txtStdDev);
    EXPECT_EQ(form.txtStdDev->text(), QStringLiteral("50.00"));

    // The temporary folder is removed when this object goes out of scope, so it has to outlive the
    // comparison of the file's lines below.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("errorrate.txt"));
    answerNextFileDialog(path);
    click(*form.optOutDisk);
    click(*form.cmdOK);

    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    // The input form is hidden and not destroyed, so the reference remains good for the reset
    // check at the end of the test.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(results.windowTitle(),
              QStringLiteral("Variable Sample Size Output Using Estimated Error Rate"));
    EXPECT_EQ(results.cell(1, 1)->text(), QStringLiteral("995"));
    // Grid rows and columns count from 1, so this is 15 percent precision at 99 percent
    // confidence: E = 1,500, t = (1,500 / (33.91 * 2.57583))^2 = 294.9 and n = 1,000 / 1.2949 =
    // 772.3, rounded to 772.
    EXPECT_EQ(results.cell(5, 4)->text(), QStringLiteral("772"));
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("10.00"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("33.91"));
    EXPECT_EQ(results.txtErrorRate->text(), QStringLiteral("10%"));
    EXPECT_EQ(results.lblSummary->text(), QStringLiteral("Difference Values"));
    // Row 6 belongs to the \"Other\" precision, which was not ticked here. The row is hidden as a
    // whole and does not stand empty.
    EXPECT_FALSE(results.cell(6, 1)->isVisible());

    // The file is compared line by line in full, including blank lines and column positions, so
    // any change to the report layout has to be made here too.
    QStringList expected = heading(15);
    expected << "                             Confidence Level"
             << "                80%         90%           95%           99%"
             << "           1%   995         997           998           999"
             << "           2%   979         987           991           995"
             << "Precision  5%   883         926           946           968"
             << "Level     10%   654         757           815           884"
             << "          15%   456         580           663           772"
             << ""
             << ""
             << "Universe Size: 1,000"
             << ""
             << "Anticipated Error Rate: 10%"
             << ""
             << "Reported Amounts - - Total Amount: 100,000.00"
             << ""
             << "                     Standard Deviation: 50.00"
             << ""
             << ""
             << "Difference Values - - Estimated Mean: 10.00"
             << ""
             << "                      Estimated Standard Deviation: 33.91"
             << "";
    EXPECT_EQ(fileLines(path), expected);

    click(*results.Command1); // Main Menu resets the error-rate form
    EXPECT_TRUE(form.txtPopSize->text().isEmpty());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

TEST_F(VariableSampleSizeFormTest, ErrorRateRefusesAnEmptyUniverse) {
    auto& form = openFromMenu<frmVarErrorRate>("mnuEstErrorRate");
    click(*form.cmdOK);
    // The message list is compared whole, so the empty universe must be the only complaint
    // although the other boxes are empty too. The form stays open for the user to go on.
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Enter the size of the universe.")});
    EXPECT_TRUE(form.isVisible());
}

TEST_F(VariableSampleSizeFormTest, OtherPrecisionIsAskedRoundedAndReported) {
    auto& form = openFromMenu<frmVarErrorRate>("mnuEstErrorRate");
    answerNextInputBox(QStringLiteral("12.346"));
    // The tick boxes count from 0, so rows[5] is the sixth precision, \"Other\". Ticking it opens
    // an input box for the percentage: 12.346 is rounded to 12.35, the user is told, and the value
    // becomes the caption of the box.
    click(*form.boxes().rows[5]);
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("This value has been rounded to two decimal places.")});
    EXPECT_EQ(form.boxes().rows[5]->text(), QStringLiteral("12.35%"));
    // This answer is queued before both clicks and must survive the first one, because unticking
    // asks for nothing. The second click ticks the box again and takes it. The limit is exclusive,
    // so exactly 100 is refused, and the box falls back to unticked with its plain caption.
    answerNextInputBox(QStringLiteral("100"));
    click(*form.boxes().rows[5]); // untick
    click(*form.boxes().rows[5]); // tick again: refused
    EXPECT_EQ(messageTexts().last(), QStringLiteral("This value must be less than 100%."));
    EXPECT_FALSE(form.boxes().rows[5]->isChecked());
    EXPECT_EQ(form.boxes().rows[5]->text(), QStringLiteral("Other"));
}

TEST_F(VariableSampleSizeFormTest, ProbeTextFileToPrinterAndResults) {
    // Probe 10, 12, 14 (mean 12, sd 2), N = 1,000, 5 percent at 95 percent: E = 600,
    // t = (600 / (2 * 1.95996398454))^2 = 23,427.9..., n = Int(1,000 / 24.4279... + 0.5) = 41
    // (by hand; tests/samplesize/reference/variable_sizes.py's probe() agrees).
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    // The form reveals its controls in stages. Open is hidden until an input option is chosen, and
    // after a file has been picked it gives way to the universe size. A control clicked ahead of
    // its stage would not be one the user could reach.
    EXPECT_FALSE(form.cmdOpen->isVisible());
    click(*form.optInDisk);
    EXPECT_TRUE(form.cmdOpen->isVisible());
    EXPECT_TRUE(form.lblprobe->isVisible());
    answerNextFileDialog(fixture(QStringLiteral("samplesize/probe-ten-twelve-fourteen.txt")));
    click(*form.cmdOpen);
    EXPECT_TRUE(form.txtUnivSize->isVisible());
    EXPECT_FALSE(form.cmdOpen->isVisible());
    type(*form.txtUnivSize, QStringLiteral("1000"));
    leave(*form.txtUnivSize);
    // The tick boxes count from 0 and the result grid from 1, so rows[2] and columns[2] here
    // answer to cell(3, 3) below.
    click(*form.boxes().rows[2]);    // 5%
    click(*form.boxes().columns[2]); // 95%
    // The printer dialog is answered with acceptance before the printer option and OK are clicked,
    // so whichever of them opens it finds the answer waiting.
    answerNextPrinterDialog(true);
    click(*form.optOutPrinter);
    click(*form.cmdOK);

    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.cell(3, 3)->text(), QStringLiteral("41"));
    // With a single precision and confidence ticked, the remaining combinations are left blank and
    // not shown as zero.
    EXPECT_EQ(results.cell(1, 1)->text(), QString());
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("12.00"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("2.00"));
    EXPECT_EQ(results.lblSummary->text(), QStringLiteral("Sample Summary"));
    EXPECT_FALSE(results.lblNOTE->isVisible());
    ASSERT_EQ(printer().pages().size(), 1u);
    const auto& page = printer().pages().front();
    // Sizes are placed by column. The row label takes 16 characters and 26 blanks stand for the
    // unticked 80 and 90 percent columns, so 41 starts at offset 42, where the 95 percent column
    // starts in the full table. The 12 trailing blanks fill the line up to offset 56, the start of
    // the 99 percent column.
    EXPECT_EQ(page.at(9), "Precision  5%   " + std::string(26, ' ') + "41" + std::string(12, ' '));
    EXPECT_EQ(page.at(14), "Estimated Mean: 12.00");
    EXPECT_EQ(page.back(), "Universe Size: 1,000");
}

// By hand E = 0.05 * 100 * 1,000 = 5,000 and t = (5,000 / (50 * 1.95996))^2 = 2,603.2, so n =
// 1,000 / 3.6032 = 277.5, just above the half, and becomes 278.
TEST_F(VariableSampleSizeFormTest, TypedEstimatesWorkedExample) {
    // N = 1,000, mean 100, sd 50, 5 percent, 95 percent: 278 (user guide, by hand).
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optNoFile);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("With this option you will need estimates "
                                                         "of the universe mean and standard "
                                                         "deviation.")});
    type(*form.txtUnivSize, QStringLiteral("1000"));
    leave(*form.txtUnivSize);
    // Four answers serve two questions. \"abc\" is refused and the mean is asked for again, giving
    // 100; then 0 is refused as a standard deviation and 50 is taken. The answers are used in the
    // order queued, so a change in the number of questions would shift them all.
    answerNextInputBox(QStringLiteral("abc"));
    answerNextInputBox(QStringLiteral("100"));
    answerNextInputBox(QStringLiteral("0"));
    answerNextInputBox(QStringLiteral("50"));
    click(*form.cmdOK);
    EXPECT_TRUE(
        messageTexts().contains(QStringLiteral("Not a valid numeric value.  Re-enter the mean.")));
    EXPECT_TRUE(messageTexts().contains(
        QStringLiteral("The standard deviation must be a positive number.")));
    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.cell(3, 3)->text(), QStringLiteral("278"));
    EXPECT_EQ(results.lblSummary->text(), QStringLiteral("Parameter Estimates"));
    // Nothing was ticked before OK, so the form itself ticked \"all\" for both precision and
    // confidence. That is why cell(3, 3) is filled without a choice having been made.
    EXPECT_TRUE(form.boxes().allRows->isChecked());
    EXPECT_TRUE(form.boxes().allColumns->isChecked());
}

TEST_F(VariableSampleSizeFormTest, CancelledMeanReturnsToTheMainMenu) {
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optNoFile);
    type(*form.txtUnivSize, QStringLiteral("1000"));
    // Cancelling differs from a wrong answer: the question is not repeated, and the run is given
    // up with a message.
    cancelNextInputBox();
    click(*form.cmdOK);
    EXPECT_EQ(
        messageTexts().last(),
        QStringLiteral("You did not specify a mean.  The program is returning to the main menu."));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    // The reset puts the input choice back to the text file, although this run had chosen typed
    // estimates.
    EXPECT_TRUE(form.optInDisk->isChecked());
}

TEST_F(VariableSampleSizeFormTest, InvalidProbeValueNamesItsRowAndReturnsToTheMainMenu) {
    // The third line of the file holds digits joined to a letter. The value is refused whole and
    // not read as 12, the message quotes it with its line, and the form closes instead of waiting
    // for another file.
    auto& form = runWithProbeText(QStringLiteral("samplesize/probe-joined-in-row-3.txt"));
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("There is an invalid numeric value in your probe sample in row 3.  "
                             "Line 3 holds \"12a5\", digits joined to letters or signs, which "
                             "the program would read as a number only by dropping part of what "
                             "is written; put a blank between the number and the text, or leave "
                             "the text out."));
    EXPECT_FALSE(form.isVisible());
}

// Amounts written with thousands commas and a dollar sign on every line are one value each: the
// mean of the ten amounts, 10,651.50 / 10 = 1,065.15, and their standard deviation 545.98 (by
// hand).
TEST_F(VariableSampleSizeFormTest, ProbeAmountsWithThousandsCommasAreOneValueEach) {
    runWithProbeText(QStringLiteral("samplesize/probe-thousands-and-dollars.txt"));
    // No message at all may appear, since a comma taken as a separator would split an amount in
    // two. The texts are joined into the failure output so that an unexpected message can be read
    // there.
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("1,065.15"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("545.98"));
}

// Ten amounts with thousands commas (1,200.00 ... 1,800.00), N = 1,000, every precision and
// confidence (none ticked).  By hand: S = 15,000, mean m = 1,500; the deviations -300, -200,
// -100, -100, 0, 0, 100, 100, 200, 300 square to 300,000, so s^2 = 300,000 / 9 = 33,333.33 and
// s = 182.57.  At 1 percent E = 0.01 * 1,500 * 1,000 = 15,000 and
// t = E^2 / (s^2 z^2) = 6,750 / z^2; n = Int(1,000 / (t / 1,000 + 1) + 0.5):
//   80%: z^2 = 1.642374, t = 4,109.90, 1,000 / 5.10990 = 195.70 -> 196
//   90%: z^2 = 2.705544, t = 2,494.88, 1,000 / 3.49488 = 286.13 -> 286
//   95%: z^2 = 3.841459, t = 1,757.14, 1,000 / 2.75714 = 362.69 -> 363
//   99%: z^2 = 6.634896, t = 1,017.35, 1,000 / 2.01735 = 495.70 -> 496
// At 2 percent t is four times as large (27,000 / z^2):
//   80%: 1,000 / 17.43961 = 57.34 -> 57;   90%: 1,000 / 10.97951 = 91.08 -> 91
//   95%: 1,000 / 8.02858 = 124.56 -> 125;  99%: 1,000 / 5.06939 = 197.26 -> 197
TEST_F(VariableSampleSizeFormTest, ProbeAmountsWithThousandsCommasGiveTheirSampleSizes) {
    runWithProbeText(QStringLiteral("samplesize/probe-ten-amounts-with-thousands-commas.txt"));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("182.57"));
    // The expected sizes run from 80 to 99 percent confidence. The arrays count from 0 and the
    // grid from 1, hence the column - 1 in the loop.
    const char* onePercent[] = {"196", "286", "363", "496"};
    const char* twoPercent[] = {"57", "91", "125", "197"};
    for (int column = 1; column <= 4; ++column) {
        EXPECT_EQ(results.cell(1, column)->text(), QString::fromLatin1(onePercent[column - 1]));
        EXPECT_EQ(results.cell(2, column)->text(), QString::fromLatin1(twoPercent[column - 1]));
    }
}

// An item number before each value makes a line of two numbers, refused with its line.
TEST_F(VariableSampleSizeFormTest, ProbeLineWithAnItemNumberIsRefused) {
    auto& form = runWithProbeText(QStringLiteral("samplesize/probe-item-numbers.txt"));
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("There is an invalid numeric value in your probe sample in row 1.  "
                             "Line 1 holds \"1 10\", more than one number where a line holds "
                             "one value; leave item numbers out, or separate the values with "
                             "commas."));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(VariableSampleSizeFormTest, EmptyUniverseSizeIsRefused) {
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optNoFile);
    click(*form.cmdOK);
    // Only the last message is checked, because choosing typed estimates has already shown its own
    // notice about the mean and standard deviation.
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Enter the size of the universe."));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(VariableSampleSizeFormTest, ProbeTableThroughTheFieldPicker) {
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optInAccess);
    answerNextFileDialog(fixture(QStringLiteral("samplesize/probe-table.sqlite")));
    // The handler runs while the click on Open below is still in progress, after the file dialog
    // has been answered. It must end by closing the picker with OK, so that the click can return
    // and the test go on.
    onNextModal(QStringLiteral("frmAccessSample"), [this](ui::TolvaneForm& dialog) {
        auto& picker = static_cast<frmAccessSample&>(dialog);
        EXPECT_EQ(picker.cboTblNames->count(), 2);
        picker.cboTblNames->setCurrentText(QStringLiteral("Probe"));
        // Setting the text is followed by calling the two handlers directly, first the choice and
        // then the loss of focus, in the order a user would cause them. The field list is read
        // only after both.
        picker.cboTblNames_Click();
        picker.cboTblNames_LostFocus();
        EXPECT_EQ(picker.List1->count(), 3); // ID, Amount, Remark (Integer, Double, Text)
        click(*picker.Command1);
        EXPECT_FALSE(picker.cmdOK->isVisible());
        // List rows count from 0, so row 1 is Amount. Clicking the text box copies the selected
        // field into it, and OK, hidden until then, can be used.
        picker.List1->setCurrentRow(1);
        mouseClick(*picker.Text1);
        EXPECT_EQ(picker.Text1->text(), QStringLiteral("Amount"));
        click(*picker.cmdOK);
    });
    click(*form.cmdOpen);
    // The picker leaves its choice in the shared program state, which is checked before the
    // universe size is typed and the run is started.
    EXPECT_EQ(state::programState().sampleSize.ProbeAccessTable, "Probe");
    EXPECT_EQ(state::programState().sampleSize.ProbeAccessField, "Amount");
    type(*form.txtUnivSize, QStringLiteral("1000"));
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("12.00"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("2.00"));

    // "Previous Screen", then the close box answered No: the probe form is reset.
    click(*results.cmdBack);
    EXPECT_TRUE(form.isVisible());
    // Going back keeps the file already picked, so Open stays hidden. The return to the text-file
    // option comes only with closing the results.
    EXPECT_FALSE(form.cmdOpen->isVisible());
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.optInDisk->isChecked());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

} // namespace

namespace {

// Adds the workbook road to the same form tests. Here the layout is asked for in a dialog that
// opens during OK and not during Open, so a test first chooses the workbook, then queues the
// layout answer, and only then clicks OK.
class ProbeWorkbookFormTest : public VariableSampleSizeFormTest {
protected:
    frmVarSampleSize& chooseWorkbook(const QString& name) {
        auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
        click(*form.optInExcel);
        answerNextFileDialog(fixture(QStringLiteral("samplesize/") + name));
        click(*form.cmdOpen);
        type(*form.txtUnivSize, QStringLiteral("1000"));
        return form;
    }
    void answerLayout(const QString& sampleSize) {
        // The handler runs after this method has returned, so sampleSize is captured by value; a
        // reference would dangle when the caller's temporary string is gone. The dialog arrives as
        // a plain TolvaneForm, so its controls are looked up by name.
        onNextModal(QStringLiteral("frmExcel"), [this, sampleSize](ui::TolvaneForm& excel) {
            auto& rows = control<QListWidget>(excel, QStringLiteral("lstRows"));
            EXPECT_EQ(rows.item(0)->text(), QStringLiteral("Line   Amount   "));
            type(control<QLineEdit>(excel, QStringLiteral("txtSampleSize")), sampleSize);
            click(control<QPushButton>(excel, QStringLiteral("Command1")));
        });
    }
};

// The amounts rise in steps of 3, so the mean is (100 + 157) / 2 = 128.50, and the standard
// deviation of 20 such values is 3 * sqrt(20 * 21 / 12) = 3 * sqrt(35). The line numbers in the
// first column must not enter either figure.
TEST_F(ProbeWorkbookFormTest, LabelsAndLineNumbersThroughTheLayoutDialog) {
    // B2:B21 hold 100, 103, ..., 157: mean 128.50, sd 3 sqrt(35) = 17.75 (by hand).
    auto& form = chooseWorkbook(QStringLiteral("probe-labels-line-numbers-20.xlsx"));
    answerLayout(QStringLiteral("20"));
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmVarSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("128.50"));
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("17.75"));
}

TEST_F(ProbeWorkbookFormTest, InvalidCellNamesItsSheetRow) {
    auto& form = chooseWorkbook(QStringLiteral("probe-word-in-b5.xlsx"));
    answerLayout(QStringLiteral("20"));
    click(*form.cmdOK);
    // The row named is the row of the sheet and not the position in the sample, so it agrees with
    // the cell address B5 and the user can go straight to it.
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral(
                  "There is an invalid numeric value in your Excel probe sample in row 5.  The "
                  "cell B5 holds \"n/a\", which is not a number."));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ProbeWorkbookFormTest, EmptyFirstCellLeavesTheFormWithOpenFileShown) {
    // No layout answer is queued, because an empty A1 is refused before the layout dialog opens.
    // Unlike an invalid value, it leaves the form in place and brings Open back, so another
    // workbook can be picked.
    auto& form = chooseWorkbook(QStringLiteral("probe-a1-empty.xlsx"));
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The value in cell A1 is empty.  Specify a correct Excel file."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.cmdOpen->isVisible());
}

} // namespace

namespace {

// A field chosen that holds no amount in any record is told when it is chosen, with its first
// value and why, and stays out of the box, OK hidden; a field of amounts then goes in.
TEST_F(VariableSampleSizeFormTest, AFieldWithoutAmountsIsToldWhenChosen) {
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optInAccess);
    answerNextFileDialog(fixture(QStringLiteral("samplesize/probe-table.sqlite")));
    QStringList told;
    QString placed;
    // Starts as true so that the check that OK was hidden fails if the handler never ran. These
    // locals are captured by reference, which holds because the handler runs inside the click on
    // Open, while they are still alive.
    bool offered = true;
    onNextModal(QStringLiteral("frmAccessSample"), [&](ui::TolvaneForm& dialog) {
        auto& picker = static_cast<frmAccessSample&>(dialog);
        picker.cboTblNames->setCurrentText(QStringLiteral("Probe"));
        picker.cboTblNames_Click();
        picker.cboTblNames_LostFocus();
        click(*picker.Command1);
        // Earlier messages remain in the list, so its length is noted first and only what was
        // added by choosing Remark is kept.
        const auto before = messageTexts().size();
        picker.List1->setCurrentRow(2); // Remark: "a", "b", "c"
        mouseClick(*picker.Text1);
        told = messageTexts().mid(before);
        placed = picker.Text1->text();
        offered = picker.cmdOK->isVisible();
        picker.List1->setCurrentRow(1);
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    click(*form.cmdOpen);
    EXPECT_EQ(told, QStringList{QStringLiteral(
                        "The field \"Remark\" holds no amount in any record of the table "
                        "\"Probe\".  The field \"Remark\" of record 1 holds \"a\", which is not a "
                        "number.  Choose the field that holds the amounts.")});
    EXPECT_TRUE(placed.isEmpty());
    EXPECT_FALSE(offered);
    EXPECT_EQ(state::programState().sampleSize.ProbeAccessField, "Amount");
}

TEST_F(VariableSampleSizeFormTest, FieldPickerAppendsTheFieldsOfEachTableChosen) {
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optInAccess);
    answerNextFileDialog(fixture(QStringLiteral("samplesize/probe-table.sqlite")));
    onNextModal(QStringLiteral("frmAccessSample"), [this](ui::TolvaneForm& dialog) {
        auto& picker = static_cast<frmAccessSample&>(dialog);
        EXPECT_EQ(picker.txtDBName->text(),
                  fixture(QStringLiteral("samplesize/probe-table.sqlite")));
        for (const QString& table : {QStringLiteral("Probe"), QStringLiteral("BadProbe")}) {
            picker.cboTblNames->setCurrentText(table);
            picker.cboTblNames_Click();
            picker.cboTblNames_LostFocus();
        }
        QStringList fields;
        for (int i = 0; i < picker.List1->count(); ++i) {
            fields << picker.List1->item(i)->text();
        }
        // Choosing a second table adds its fields after those of the first and does not replace
        // them. The names repeat, so a field is told apart by its row: 1 is the Amount of Probe
        // and 4 the Amount of BadProbe. This is why the table is checked below along with the
        // field.
        EXPECT_EQ(fields, (QStringList{"ID", "Amount", "Remark", "ID", "Amount"}));
        click(*picker.Command1);
        mouseClick(*picker.Text1); // no field selected: the box stays empty, OK stays hidden
        EXPECT_TRUE(picker.Text1->text().isEmpty());
        EXPECT_FALSE(picker.cmdOK->isVisible());
        picker.List1->setCurrentRow(4);
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    click(*form.cmdOpen);
    EXPECT_EQ(state::programState().sampleSize.ProbeAccessTable, "BadProbe");
    EXPECT_EQ(state::programState().sampleSize.ProbeAccessField, "Amount");
    type(*form.txtUnivSize, QStringLiteral("1000"));
    click(*form.cmdOK);
    // The picker accepted this field, as it turns away one that holds no amount in any record. A
    // single bad value among amounts is found only when OK reads the sample, and it ends the run.
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral(
                  "There is an invalid numeric value in your Access probe sample in row 2.  The "
                  "field \"Amount\" of record 2 holds \"twelve\", which is not a number."));
    EXPECT_FALSE(form.isVisible());
}

// An empty value is treated more mildly than an invalid one: the record is named, but the form
// stays open with its input option, confidence and universe size, and the main menu does not
// return.
TEST_F(VariableSampleSizeFormTest, EmptyFieldValueIsNamedAndTheFormKeepsItsChoices) {
    auto& form = openFromMenu<frmVarSampleSize>("mnuRepAmounts");
    click(*form.optInAccess);
    answerNextFileDialog(fixture(QStringLiteral("samplesize/probe-null-in-record-2.sqlite")));
    onNextModal(QStringLiteral("frmAccessSample"), [this](ui::TolvaneForm& dialog) {
        auto& picker = static_cast<frmAccessSample&>(dialog);
        picker.cboTblNames->setCurrentText(QStringLiteral("Probe"));
        picker.cboTblNames_Click();
        picker.cboTblNames_LostFocus();
        click(*picker.Command1);
        picker.List1->setCurrentRow(1);
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    click(*form.cmdOpen);
    type(*form.txtUnivSize, QStringLiteral("1000"));
    click(*form.boxes().columns[2]); // 95%
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The field \"Amount\" of record 2 of your Access probe sample is "
                             "empty."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.optInAccess->isChecked());
    EXPECT_TRUE(form.boxes().columns[2]->isChecked());
    // The text is still without its separator because the box was typed into but never left with
    // leave().
    EXPECT_EQ(form.txtUnivSize->text(), QStringLiteral("1000"));
    EXPECT_FALSE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

} // namespace
