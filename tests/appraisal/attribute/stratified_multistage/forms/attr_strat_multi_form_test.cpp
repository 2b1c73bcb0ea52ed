// The stratified multistage attribute appraisal driven from its menu item: the strata typed into
// the grid and taken by DONE, saved and read back, printed, a data file read, the report, the
// results form with its list and buttons, the grid hint and the resets.  The figures are those
// of the worked example (two strata, 10 % +- 2 % of 1,000 and 20 % +- 4 % of 3,000: 17.50 %,
// SE 3.04 %, total 700, SE 122, limits 13.60 %-21.40 %, 544-856, 500-900, 462-938).
#include "support/forms/grid_form_test.h"

#include "appraisal/attribute/stratified_multistage/forms/frmAttrStratMulti.h"
#include "appraisal/attribute/stratified_multistage/forms/frmBothLines.h"
#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::attribute;
using namespace tolvane::appraisal::attribute::forms;
using tolvane::testsupport::GridFormTest;

// Pads on the left so that the text ends in a known column: right("2", 7) is six spaces and a 2.
// Text longer than the width comes back whole, because the max with 0 keeps the number of spaces
// from going negative.
QString right(const QString& text, int width) {
    return QString(std::max(0, width - static_cast<int>(text.size())), QLatin1Char(' ')) + text;
}

// The helpers act through the widgets, so a value reaches the form's entries by the same path as a
// user's typing and the form's own checks run on the way.
class AttrStratMultiFormTest : public GridFormTest {
protected:
    // The count goes in last and its box is left again, so a count out of range has already given
    // its message when this returns. StrataCountBox relies on that.
    frmAttrStratMulti& open(const QString& audit, const QString& strata) {
        auto& form = openFromMenu<frmAttrStratMulti>("mnuattrstrmulti");
        type(*form.txtauditname, audit);
        setCount(form, strata);
        return form;
    }

    // The box is emptied first because typing adds to what it holds: a 3 typed after a 2 would
    // read 23. Leaving the box makes the form take the count, and a changed count drops the
    // entries already made.
    void setCount(frmAttrStratMulti& form, const QString& count) {
        form.txtstrata->clear();
        type(*form.txtstrata, count);
        leave(*form.txtstrata);
    }

    // Collects the rows in display order, so a single comparison covers their number, their order
    // and their exact spacing.
    QStringList listLines(const frmOutAttrStratMulti& results) {
        QStringList lines;
        for (int i = 0; i < results.lstInput->count(); ++i) {
            lines << results.lstInput->item(i)->text();
        }
        return lines;
    }

    // The worked example's figures on the results form.
    void expectWorkedExample(const frmOutAttrStratMulti& results) {
        // Weighted by universe size the percentage is (10 x 1,000 + 20 x 3,000) / 4,000 = 17.5,
        // and 17.5 % of 4,000 items is 700. The spaces around the figures belong to the text
        // shown, so a change of padding fails here too.
        EXPECT_EQ(results.txtPercent->text(), "17.50% ");
        EXPECT_EQ(results.txtNumberProjected->text(), "  700");
        EXPECT_EQ(results.txtstderror->text(), "3.04% ");
        EXPECT_EQ(results.txtstderrorQTY->text(), "  122");
        // The three positions are intervals of growing width, with normal multipliers of about
        // 1.28, 1.645 and 1.96. For the first, 1.2816 x 3.0414 is 3.90, giving 13.60 and 21.40,
        // and 1.2816 x 121.655 is 156, giving 544 and 856.
        const char* lowerRatio[] = {"13.60% ", "12.50% ", "11.54% "};
        const char* upperRatio[] = {"21.40% ", "22.50% ", "23.46% "};
        const char* lowerQuantity[] = {"  544", "  500", "  462"};
        const char* upperQuantity[] = {"  856", "  900", "  938"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(results.lowerRatio[i]->text(), lowerRatio[i]);
            EXPECT_EQ(results.upperRatio[i]->text(), upperRatio[i]);
            EXPECT_EQ(results.lowerQuantity[i]->text(), lowerQuantity[i]);
            EXPECT_EQ(results.upperQuantity[i]->text(), upperQuantity[i]);
        }
        EXPECT_EQ(listLines(results), (QStringList{"   1     10.00    2.00     1,000",
                                                   "   2     20.00    4.00     3,000"}));
        EXPECT_EQ(results.Label14->text(), "Stratum  Estimate  Standard Error     Universe Size");
    }
};

TEST_F(AttrStratMultiFormTest, TypedSavedPrintedAppraisedAndReadBack) {
    auto& form = open("Multi audit", "2");
    EXPECT_TRUE(form.Label5->isVisible());
    // Choosing No opens the grid for typing. CONTINUE stays hidden until DONE has accepted the
    // rows.
    click(*form.optno);
    EXPECT_TRUE(form.MSFlexGrid1->isVisible());
    EXPECT_TRUE(form.fraOutput->isVisible());
    EXPECT_TRUE(form.Label3->isVisible());
    EXPECT_FALSE(form.Command7->isVisible());
    // Two strata and the heading row. Column 0 holds the stratum number, so the typed values start
    // in column 1.
    EXPECT_EQ(form.MSFlexGrid1->rows(), 3);
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(2, 0), "2");

    // Letters never reach the editor; DONE names the first stratum with a gap.
    typeInCell(form, 1, 1, "1a0");
    EXPECT_EQ(form.Text1->text(), "10");
    // Stratum 1 has its percentage but no standard error or universe size, so DONE refuses the
    // grid and CONTINUE stays away.
    click(*form.cmdDONE);
    EXPECT_EQ(messageTexts().back(), "There is a value missing for stratum 1");
    EXPECT_FALSE(form.Command7->isVisible());

    typeRows(form, {{"10", "2", "1000"}, {"20", "4", "3000"}});
    click(*form.cmdDONE);
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(2, 3), "3,000");
    EXPECT_TRUE(form.Command7->isVisible());
    EXPECT_TRUE(form.cmdSaveData->isVisible());
    EXPECT_TRUE(form.cmdPrintData->isVisible());
    // The entries count from 0 while the grid's rows count from 1, so entries()[1] is grid row 2.
    // The entry holds the plain number 3000 where the cell shows 3,000.
    ASSERT_TRUE(form.entries()[1].entered);
    EXPECT_EQ(form.entries()[1].values.universe, 3000);

    // Saved: one line per stratum in print zones.
    const QString saved = folder.filePath("strata.dat");
    answerNextFileDialog(saved);
    click(*form.cmdSaveData);
    EXPECT_EQ(messageTexts().back(), "Data file " + saved + " was saved.");
    // Zones start in columns 1, 15 and 29, and a positive number leaves the first column of its
    // zone blank for the sign. The universe size is written without the comma of the grid, so it
    // reads back as one number.
    EXPECT_EQ(fileLines(saved), (QStringList{" 10            2             1000 ",
                                             " 20            4             3000 "}));

    // Printed: the two headings and a line per stratum.
    answerNextPrinterDialog(true);
    click(*form.cmdPrintData);
    ASSERT_EQ(printer().pages().size(), 1u);
    const auto& listing = printer().pages().at(0);
    ASSERT_GE(listing.size(), 4u);
    EXPECT_EQ(listing.at(0), "  Stratum        Attribute     Standard Error        Universe Size");
    // Index 3 is stratum 2, after two heading lines and stratum 1. The fields end in columns 7,
    // 26, 45 and 66.
    EXPECT_EQ(QString::fromStdString(listing.at(3)), right("2", 7) + "  " + right("20.00%", 17) +
                                                         QString(6, ' ') + right("4.00%", 13) +
                                                         QString(6, ' ') + right("3,000", 15));

    // The report to a text file, then the results form.
    const QString report = folder.filePath("report.txt");
    // The answer has to be queued before the clicks, because the file dialog opens while they are
    // being handled.
    answerNextFileDialog(report);
    click(*form.optDisk);
    click(*form.Command7);
    auto& results = ui::forms::get<frmOutAttrStratMulti>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(results.txtauditname->text(), "Multi audit");
    // The results form shows the time on a 12-hour clock; the report below gives the same moment
    // as 14:05.
    EXPECT_EQ(results.txtdate->text(), "3/7/2025");
    EXPECT_EQ(results.txttime->text(), "2:05 pm");
    EXPECT_TRUE(results.txtFileName->isVisible());
    // The entries were typed, but they have been saved since, so the results form shows the name
    // of the saved file.
    EXPECT_EQ(results.txtFileName->text(), saved);
    expectWorkedExample(results);

    const QStringList lines = fileLines(report);
    // An exact count, asserted before the fixed positions up to 25 are read: one line more or less
    // would shift the figures checked below.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.at(0), QString(31, ' ') + "Windows TOLVANE"); // starts in column 32
    EXPECT_EQ(lines.at(2),
              "Date: 3/7/2025     STRATIFIED MULTISTAGE ATTRIBUTE APPRAISAL      Time: "
              "14:05");
    EXPECT_TRUE(lines.at(3).trimmed() == "AUDIT/REVIEW: Multi audit");
    EXPECT_EQ(lines.at(4).trimmed(), "OUTPUT FILE: " + report); // typed: no data file line
    // The report's columns end in 7, 26, 46 and 67, so they differ from the printed listing's from
    // the standard error on.
    EXPECT_EQ(lines.at(8), right("1", 7) + "  " + right("10.00%", 17) + "   " + right("2.00%", 17) +
                               "    " + right("1,000", 17));
    // The widths differ because the labels do: 22 + 19, 17 + 24 and 24 + 17 characters bring these
    // three figures to an end in column 41.
    EXPECT_EQ(lines.at(14), "ESTIMATED PERCENTAGE: " + right("17.50%", 19));
    EXPECT_EQ(lines.at(15), "ESTIMATED TOTAL: " + right("700", 24));
    EXPECT_EQ(lines.at(18), "STANDARD ERROR (TOTAL): " + right("122", 17));
    // The percentages and the totals line up under one another, ending in columns 42, 60 and 78 in
    // both rows, although the padding is split up differently.
    EXPECT_EQ(lines.at(21), "LOWER LIMIT FOR PROPORTION" + QString(7, ' ') + right("13.60%", 9) +
                                QString(12, ' ') + "12.50%" + QString(12, ' ') + "11.54%");
    EXPECT_EQ(lines.at(25), "UPPER LIMIT FOR TOTAL      " + right("856", 15) + "   " +
                                right("900", 15) + "   " + right("938", 15));

    // Previous Screen: CONTINUE again, Save and Print hidden, Screen Only chosen.
    click(*results.Command1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    EXPECT_FALSE(form.cmdSaveData->isVisible());
    EXPECT_FALSE(form.cmdPrintData->isVisible());
    EXPECT_TRUE(form.optScreen->isChecked());

    // The saved file read back with Yes: the same entries and the grid in its number forms.
    const auto before = form.entries();
    answerNextFileDialog(saved);
    click(*form.optyes);
    // Still the message of the earlier save: a successful read adds none of its own.
    EXPECT_EQ(messageTexts().back(), "Data file " + saved + " was saved.");
    for (std::size_t h = 0; h < 2; ++h) {
        EXPECT_TRUE(form.entries()[h].entered);
        EXPECT_EQ(form.entries()[h].values.percent, before[h].values.percent);
        EXPECT_EQ(form.entries()[h].values.stdError, before[h].values.stdError);
        EXPECT_EQ(form.entries()[h].values.universe, before[h].values.universe);
    }
    // The percentage is shown as the bare number, while the universe size gets its comma back.
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(1, 1), "10");
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(2, 3), "3,000");
    EXPECT_TRUE(form.Command7->isVisible());
}

TEST_F(AttrStratMultiFormTest, DataFileReadAndPrintedReport) {
    auto& form = open("File audit", "2");
    const QString data = fixture("multistage_attribute/two-strata-worked-example-crlf.txt");
    answerNextFileDialog(data);
    click(*form.optyes);
    // Nothing has complained so far, neither about the count nor about the file.
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_TRUE(form.Command7->isVisible());
    EXPECT_TRUE(form.cmdPrintData->isVisible());
    // A file that reads well leads straight to CONTINUE, with no DONE step in between.
    EXPECT_FALSE(form.cmdDONE->isVisible());
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(2, 2), "4");

    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    click(*form.Command7);
    auto& results = ui::forms::get<frmOutAttrStratMulti>();
    ASSERT_TRUE(results.isVisible());
    expectWorkedExample(results);
    EXPECT_EQ(results.txtFileName->text(), data);

    // The printed report names the data file and, without a text file, no output file.
    ASSERT_EQ(printer().pages().size(), 1u);
    const auto& page = printer().pages().at(0);
    ASSERT_GE(page.size(), 26u);
    // The data file takes the line where the other report names its output file. The next line
    // stays empty, and the heading of the entries keeps its place at index 6.
    EXPECT_EQ(QString::fromStdString(page.at(4)).trimmed(), "DATA FILE: " + data);
    EXPECT_EQ(page.at(5), "");
    EXPECT_EQ(page.at(6), "             THE ESTIMATORS ARE BASED ON THE FOLLOWING ENTRIES:");
}

TEST_F(AttrStratMultiFormTest, BadFilesLeaveTheEntriesAsTheyWere) {
    auto& form = open("", "2");
    // A good file goes in first, so that the refusals below have entries they could spoil.
    answerNextFileDialog(fixture("multistage_attribute/two-strata-worked-example-crlf.txt"));
    click(*form.optyes);
    ASSERT_TRUE(form.entries()[0].entered);

    const struct {
        const char* file;
        int strata;
        const char* message;
        // Whether the refusal also takes back the Yes: a wrong number of strata does, a value or
        // line that cannot be read does not.
        bool optionsCleared;
    } cases[] = {
        {"letters-in-second-stratum.txt", 2,
         "The standard error in stratum 2 is not a valid numeric value.  Line 2 holds \"abc\", "
         "which is not a number.",
         false},
        {"stratum-cut-short.txt", 2,
         "The program cannot read your data file.  Check the format of this file.  Line 2 holds "
         "2 numbers where the data lines hold 3 numbers: \"10 2.5\".",
         false},
        {"five-strata-hand-made.txt", 2,
         "The number of strata in the data file does not agree with the number of strata "
         "specified in the input form.  Check your data.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        answerNextFileDialog(fixture(QStringLiteral("multistage_attribute/") + c.file));
        // After the first two cases Yes is still chosen, so a click on an option already checked
        // has to start a new read.
        click(*form.optyes);
        EXPECT_EQ(messageTexts().back(), c.message);
        // These are the figures of the good file. Both strata and the grid are looked at, since a
        // read that stored values before finding the fault would leave a mixture.
        EXPECT_EQ(form.entries()[0].values.percent, 10);
        EXPECT_EQ(form.entries()[1].values.universe, 3000);
        EXPECT_EQ(form.MSFlexGrid1->textMatrix(1, 3), "1,000");
        EXPECT_EQ(form.optyes->isChecked(), !c.optionsCleared);
    }
    // Cancelling the dialog gives the same message as a file that does not exist.
    cancelNextFileDialog();
    click(*form.optyes);
    EXPECT_EQ(messageTexts().back(), "Data file not found.  Re-enter.");
}

TEST_F(AttrStratMultiFormTest, StrataCountBox) {
    // The counts accepted run from 2 to 500, and 1 and 501 are the nearest values outside.
    auto& form = open("", "1");
    EXPECT_EQ(messageTexts().back(), "The number of strata must be at least two.");
    setCount(form, "501");
    EXPECT_EQ(messageTexts().back(), "The number of strata must be less than or equal to 500.");
    EXPECT_EQ(form.txtstrata->text(), "");
    // The key after a third digit that passes 500 is refused, Backspace included.
    type(*form.txtstrata, "501");
    // The whole box is emptied, not just the last digit: 501 becomes nothing rather than 50.
    pressKey(*form.txtstrata, Qt::Key_Backspace);
    EXPECT_EQ(form.txtstrata->text(), "");
    form.txtstrata->clear();
    // Without a count there is no grid to build, so the choice itself is undone and can be made
    // again.
    click(*form.optno);
    EXPECT_EQ(messageTexts().back(), "Enter the number of strata.");
    EXPECT_FALSE(form.optno->isChecked());
}

TEST_F(AttrStratMultiFormTest, TheGridHintUntilItsBoxIsTicked) {
    // Five strata bring up the hint as soon as a cell is typed in; the tests with two strata type
    // into the grid without queuing one.
    auto& form = open("", "5");
    click(*form.optno);
    EXPECT_EQ(form.MSFlexGrid1->rows(), 6);
    int hints = 0;
    // The handler must be in place before the typing, because the modal hint holds up typeInCell
    // until it is closed. It answers one hint, so the second needs its own.
    onNextModal("frmBothLines", [&](ui::TolvaneForm& hint) {
        ++hints;
        click(control<QPushButton>(hint, "Command1"));
    });
    typeInCell(form, 1, 1, "5");
    EXPECT_EQ(hints, 1);
    // Closed without a tick, so the hint comes back at the next cell.
    EXPECT_EQ(state::programState().multistage.HideBothLinesHint, 0);
    onNextModal("frmBothLines", [&](ui::TolvaneForm& hint) {
        ++hints;
        // The tick has to come before the button, which closes the hint.
        click(control<QCheckBox>(hint, "chkbothlines"));
        click(control<QPushButton>(hint, "Command1"));
    });
    typeInCell(form, 1, 2, "1");
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(state::programState().multistage.HideBothLinesHint, 1);
    typeInCell(form, 1, 3, "100"); // no further hint (an unqueued one fails the test)
    EXPECT_EQ(hints, 2);
    auto& hint = ui::forms::get<frmBothLines>();
    EXPECT_EQ(hint.windowTitle(), "Hint");
}

TEST_F(AttrStratMultiFormTest, ChangingTheCountAsksForTheEntriesAgain) {
    auto& form = open("", "2");
    click(*form.optno);
    // A stratum with a percentage and a standard error of 0 is complete: a zero counts as a value,
    // not as a gap.
    typeRows(form, {{"10", "2", "1000"}, {"0", "0", "3000"}});
    click(*form.cmdDONE);
    ASSERT_TRUE(form.Command7->isVisible());
    leave(*form.txtstrata); // the same count keeps the entries
    EXPECT_TRUE(form.entries()[1].entered);
    // A new count drops the entries of the strata that would still exist as well, and CONTINUE
    // goes until the grid is done again.
    setCount(form, "3");
    EXPECT_FALSE(form.entries()[0].entered);
    EXPECT_FALSE(form.Command7->isVisible());
}

TEST_F(AttrStratMultiFormTest, MainMenuAndTheCloseBoxReset) {
    auto& form = open("Reset audit", "2");
    answerNextFileDialog(fixture("multistage_attribute/two-strata-worked-example-crlf.txt"));
    click(*form.optyes);
    click(*form.Command7);
    auto& results = ui::forms::get<frmOutAttrStratMulti>();
    ASSERT_TRUE(results.isVisible());

    // The close box answered No: back to the menu, the data file's name kept.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageBoxes().back().title, "TOLVANE");
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
    EXPECT_FALSE(form.MSFlexGrid1->isVisible());
    EXPECT_FALSE(form.entries()[0].entered);
    EXPECT_FALSE(form.CommonDialog1->FileName.isEmpty());

    // The form's own Main Menu empties the file names.
    auto& again = openFromMenu<frmAttrStratMulti>("mnuattrstrmulti");
    // The menu brings back the same form object, so what a reset leaves behind would show up in
    // the next appraisal.
    ASSERT_EQ(&again, &form);
    click(*form.Command6);
    EXPECT_TRUE(form.CommonDialog1->FileName.isEmpty());
    EXPECT_FALSE(form.isVisible());
}

} // namespace
