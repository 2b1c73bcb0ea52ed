// The stratified multistage variable appraisal driven from its menu item: figures typed stratum
// by stratum, a value file saved and read back, the refusals, the report and the results form.
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"
#include "appraisal/variable/stratified_multistage/forms/frmVarStratMulti.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"
#include "support/forms/form_test.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using appraisal::variable::EntryField;
using appraisal::variable::StratumPair;
using appraisal::variable::forms::frmOutVarStratMulti;
using appraisal::variable::forms::frmVarStratMulti;

class StratifiedMultistageRoad : public testsupport::FormTest {
protected:
    // The new count takes effect on leaving the box, so leave() is part of setting it. The box is
    // cleared first because typing adds to its text.
    void setCount(frmVarStratMulti& form, const QString& count) {
        form.txtstrata->clear();
        type(*form.txtstrata, count);
        leave(*form.txtstrata);
    }

    // Types one stratum's figures into the two boxes, leaving each.
    void typePair(frmVarStratMulti& form, const QString& estimate, const QString& stdError) {
        // Both boxes belong to the stratum shown at the moment, so the right one must be reached
        // with Command1 or Command2 before this is called. Leaving a box is what hands its figure
        // to the entries.
        form.txtptest->clear();
        type(*form.txtptest, estimate);
        leave(*form.txtptest);
        form.txtstanerror->clear();
        type(*form.txtstanerror, stdError);
        leave(*form.txtstanerror);
    }

    // Looks the box up by its object name, which lets a table of names and values drive the checks
    // on the results form.
    QString text(QObject& form, const char* name) {
        return control<QLineEdit>(form, QString::fromLatin1(name)).text();
    }

    // Created anew for each test and removed with the fixture, so saved values and reports do not
    // meet those of another test.
    QTemporaryDir folder;
};

TEST_F(StratifiedMultistageRoad, TypedStrataSavedCombinedAndShown) {
    auto& form = openFromMenu<frmVarStratMulti>("mnuvarstratmulti");
    type(*form.txtauditname, "Multistage audit");
    setCount(form, "2");
    click(*form.optno);
    ASSERT_TRUE(form.txtptest->isVisible());
    EXPECT_EQ(form.lblStratum->text(), " Stratum 1");
    typePair(form, "1000", "30");
    click(*form.Command1);
    EXPECT_EQ(form.lblStratum->text(), " Stratum 2");
    EXPECT_EQ(form.txtptest->text(), "");
    typePair(form, "2000", "40");
    click(*form.Command1); // the last stratum: nothing happens
    EXPECT_EQ(form.lblStratum->text(), " Stratum 2");
    click(*form.Command2);
    // Coming back to a stratum shows its stored figure with a thousands separator, though it was
    // typed without one.
    EXPECT_EQ(form.txtptest->text(), "1,000");
    EXPECT_EQ(form.txtstanerror->text(), "30");

    // Saved in print zones, read back the same.
    const QString saved = folder.filePath("pairs.txt");
    answerNextFileDialog(saved);
    click(*form.Command4);
    // Numbers are saved without separators, with a blank before and after. The second starts in a
    // new zone after 14 characters: " 1000" and ten blanks bring its first digit to column 16.
    EXPECT_EQ(fileLines(saved), (QStringList{" 1000" + QString(10, ' ') + "30 ",
                                             " 2000" + QString(10, ' ') + "40 "}));

    const QString report = folder.filePath("report.txt");
    answerNextFileDialog(report);
    click(*form.optDisk);
    click(*form.Command7);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    const QStringList lines = fileLines(report);
    ASSERT_EQ(lines.size(), 25); // no data file line for typed figures
    EXPECT_EQ(lines[3], QString(24, ' ') + "AUDIT/REVIEW: Multistage audit");
    // The estimates add up to 3,000, and the standard errors combine as the root of their squares:
    // 900 + 1,600 = 2,500, whose root is 50.
    EXPECT_EQ(lines[15], QString(26, ' ') + "3,000" + QString(26, ' ') + "50");
    // The 80 percent limit is 3,000 - 1.2816 * 50 = 2,935.9, shown as 2,936. The three figures end
    // at columns 37, 58 and 79.
    EXPECT_EQ(lines[20], "LOWER LIMIT" + QString(21, ' ') + "2,936" + QString(16, ' ') + "2,918" +
                             QString(16, ' ') + "2,902");
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::TextFile);
    // This appraisal leaves its projected quantity in the attribute part of the program state, so
    // that is where it has to be read.
    EXPECT_EQ(state::programState().attribute.ProjectedQuantity, 3000);

    auto& results = ui::forms::get<frmOutVarStratMulti>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    // Some boxes carry a trailing blank and others none, and the comparison is exact. The
    // percentages come from the unrounded precision: 1.96 * 50 / 3,000 = 3.27%.
    const std::pair<const char*, const char*> shown[] = {
        {"txtauditname", "Multistage audit"},
        {"txtdate", "3/7/2025"},
        {"txttime", "2:05 pm"},
        {"txtptest", "3,000 "},
        {"txtse", "50"},
        {"txtlwr80", "2,936 "},
        {"txtlwr90", "2,918 "},
        {"txtlwr95", "2,902"},
        {"txtupr80", "3,064"},
        {"txtupr95", "3,098"},
        {"txt80amount", "64"},
        {"txt95amount", "98"},
        {"txt80percent", "2.14%"},
        {"txt90percent", "2.74%"},
        {"txt95percent", "3.27%"},
        {"txtz95", "1.959963984540"},
    };
    for (const auto& [name, value] : shown) {
        EXPECT_EQ(text(results, name), value) << name;
    }
    // Typed figures have no value file behind them, so the box for its name stays hidden.
    EXPECT_FALSE(results.txtFileName->isVisible());
    EXPECT_EQ(results.Label14->text(), "Stratum      Point Estimate  Standard Error");
    ASSERT_EQ(results.lstInput->count(), 2);
    EXPECT_EQ(results.lstInput->item(0)->text(),
              "  1" + QString(12, ' ') + "1000" + QString(9, ' ') + "30");

    // Back to the form and again: the list is refilled, never doubled.
    click(*results.Command1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(results.isVisible());
    // The form redrawn on return shows the label without its leading blank and the estimate
    // without a separator, unlike the pages drawn by the stratum buttons.
    EXPECT_EQ(form.lblStratum->text(), "Stratum 1");
    EXPECT_EQ(form.txtptest->text(), "1000");
    switchTo(results);
    EXPECT_EQ(results.lstInput->count(), 2);
}

TEST_F(StratifiedMultistageRoad, FullPrecisionAndNoResetOnAnUnchangedCount) {
    auto& form = openFromMenu<frmVarStratMulti>("mnuvarstratmulti");
    setCount(form, "3");
    click(*form.optno);
    typePair(form, "1234.56", "12.5");
    click(*form.Command1);
    typePair(form, "10", "1");
    click(*form.Command2);
    EXPECT_EQ(form.txtptest->text(), "1,234.56");
    // Leaving the box reads its displayed text back in, so the comma must be understood and the
    // decimals kept; otherwise a mere visit would change 1234.56.
    leave(*form.txtptest);
    EXPECT_EQ(form.entries().pair(1).estimate, 1234.56);

    setCount(form, "3"); // leaving the strata box with the same count keeps every figure
    EXPECT_EQ(form.entries().pair(2), (StratumPair{10, 1}));
    EXPECT_EQ(form.txtptest->text(), "1,234.56");

    // Stratum 3 never typed: CONTINUE names it.
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(), "There is information missing in stratum 3.");
    EXPECT_TRUE(form.isVisible());

    setCount(form, "2"); // a new count clears strata 1 and 2 and the boxes
    EXPECT_EQ(form.txtptest->text(), "");
    // given() tells a figure never entered from an entered zero, which the pair alone could not
    // show.
    EXPECT_FALSE(form.entries().given(1, EntryField::Estimate));
    click(*form.Command7);
    // The gap is now in the stratum on display, so the message speaks of the current one. Before,
    // stratum 1 was shown and complete, and the missing stratum had to be named by its number.
    EXPECT_EQ(messageTexts().back(), "There is information missing in the current stratum.");
}

TEST_F(StratifiedMultistageRoad, ValueFileReadAndRefusals) {
    auto& form = openFromMenu<frmVarStratMulti>("mnuvarstratmulti");
    // Without a count neither a file nor typed figures can be taken, so the option button does not
    // stay chosen after the message.
    click(*form.optyes);
    EXPECT_EQ(messageTexts().back(), "Enter the number of strata.");
    EXPECT_FALSE(form.optyes->isChecked());
    type(*form.txtstrata, "999");
    type(*form.txtstrata, "9");
    EXPECT_EQ(messageTexts().back(), "The number of strata must be less than or equal to 500.");
    leave(*form.txtstrata);
    // The box takes three digits and no fourth, so 999 stays in it although it is above 500; the
    // limit is applied when one of the two options is clicked.
    EXPECT_EQ(form.txtstrata->text(), "999");
    click(*form.optno);
    EXPECT_EQ(messageTexts().back(), "The maximum number of strata is 500.");
    EXPECT_FALSE(form.optno->isChecked());

    setCount(form, "2");
    const QString fixtureFile = fixture("multistage/two-strata-crlf.txt");
    answerNextFileDialog(fixtureFile);
    click(*form.optyes);
    EXPECT_TRUE(form.optyes->isChecked());
    // The first pair is shown at once in the boxes; the second is checked in the entries, since
    // its stratum is not on display.
    EXPECT_EQ(form.txtptest->text(), "1,000");
    EXPECT_EQ(form.txtstanerror->text(), "30");
    EXPECT_EQ(form.entries().pair(2), (StratumPair{2000, 40}));

    // Damaged files: the message names the line or stratum, and what was read before stays.
    const std::pair<const char*, const char*> damaged[] = {
        {"multistage/pair-cut-short.txt", "The program had trouble reading your input file.  "
                                          "The standard error of stratum 3 is missing: the "
                                          "file ends after its estimate on line 3."},
        {"multistage/not-a-number.txt", "The program had trouble reading your input file.  "
                                        "Line 2 holds \"forty\", which is not a number."},
    };
    for (const auto& [file, message] : damaged) {
        answerNextFileDialog(fixture(file));
        click(*form.optyes);
        EXPECT_EQ(messageTexts().back(), message);
        // After a failed reading the form falls back to typed figures, so the pairs kept can still
        // be edited or used.
        EXPECT_TRUE(form.optno->isChecked());
        EXPECT_EQ(form.entries().pair(1), (StratumPair{1000, 30}));
        EXPECT_EQ(form.entries().pair(2), (StratumPair{2000, 40}));
    }

    setCount(form, "3");
    answerNextFileDialog(fixture("multistage/negative-standard-error.txt"));
    click(*form.optyes);
    // The file with the negative figure is read without complaint; the sign is checked only when
    // the appraisal is run, and the stratum at fault is named.
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(),
              "There is a problem with stratum 3. The standard error must be non-negative.");
    // Asks whether the form is loaded instead of fetching it, as the refused run must not have
    // opened it.
    EXPECT_FALSE(ui::forms::isLoaded("frmOutVarStratMulti"));

    // A report to the printer, with the value file named in its heading and on the results.
    setCount(form, "2");
    // The value file is read again because a changed count clears the strata.
    answerNextFileDialog(fixtureFile);
    click(*form.optyes);
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    click(*form.Command7);
    ASSERT_EQ(printer().pages().size(), 1u);
    const auto& page = printer().pages()[0];
    // Makes sure that the indexes 4 and 54 exist; a page has 54 lines and then its number.
    ASSERT_EQ(page.size(), 55u);
    EXPECT_TRUE(QString::fromStdString(page[4]).endsWith("DATA FILE: " + fixtureFile));
    EXPECT_EQ(page[54], std::string(71, ' ') + "PAGE: 1");
    auto& results = ui::forms::get<frmOutVarStratMulti>();
    EXPECT_TRUE(results.txtFileName->isVisible());
    EXPECT_EQ(results.txtFileName->text(), fixtureFile);
}

TEST_F(StratifiedMultistageRoad, MainMenuCloseBoxAndGuard) {
    auto& form = openFromMenu<frmVarStratMulti>("mnuvarstratmulti");
    type(*form.txtauditname, "Audit");
    // One stratum is enough here, whereas the stratified cluster appraisal asks for more than one.
    setCount(form, "1");
    click(*form.optno);
    typePair(form, "5", "1");
    click(*form.Command7);
    auto& results = ui::forms::get<frmOutVarStratMulti>();
    ASSERT_TRUE(results.isVisible());
    mouseClick(*results.txtptest);
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");

    // Closing the results form by its close box asks whether to leave the program. Answering No
    // leads to the main menu, unloads the results and empties the entry form, whose reference
    // stays in use below.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageTexts().back(), "Do you want to exit TOLVANE?");
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_FALSE(ui::forms::isLoaded("frmOutVarStratMulti"));
    EXPECT_EQ(form.txtauditname->text(), "");
    EXPECT_EQ(form.txtstrata->text(), "");
    EXPECT_FALSE(form.Command7->isVisible());
    EXPECT_TRUE(form.optScreen->isChecked());

    // A new appraisal with the same count starts from empty strata.
    openFromMenu<frmVarStratMulti>("mnuvarstratmulti");
    setCount(form, "1");
    click(*form.optno);
    // An unchanged count keeps its figures, so entering 1 again would not clear them; the empty
    // entry shows that the close did.
    EXPECT_FALSE(form.entries().given(1, EntryField::Estimate));
    click(*form.Command6);
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
