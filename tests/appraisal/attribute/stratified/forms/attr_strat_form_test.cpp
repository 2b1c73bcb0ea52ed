// The stratified attribute appraisal driven from its menu item: the strata count, data typed
// into the grid through the floating editor, a data file read, edited and saved, each output
// device, the report lines and the results forms.
#include "support/forms/grid_form_test.h"

#include "appraisal/attribute/stratified/forms/frmAttrStrat.h"
#include "appraisal/attribute/stratified/forms/frmOutStratAppr.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextStream>

#include <algorithm>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::attribute;
using namespace tolvane::appraisal::attribute::forms;
using tolvane::testsupport::GridFormTest;

// Fixture for the stratified attribute form. A test opens the form from its menu item, gives the
// strata count, fills the grid by typing or from a file, stores typed values with cmdDONE and runs
// the appraisal with Command7. Dialog answers are queued before the click that opens the dialog.
class AttrStratFormTest : public GridFormTest {
protected:
    // Takes the form from the count stage to the data stage as a user would. The field is cleared
    // first so that an earlier count is not left in front of the new one; leaving the field
    // applies the count, and the button then moves on if the count was accepted.
    void setCount(frmAttrStrat& form, const QString& count) {
        auto& strata = control<QLineEdit>(form, "txtstrata");
        strata.clear();
        type(strata, count);
        leave(strata);
        click(control<QPushButton>(form, "cmdcontinue"));
    }
};

// Tries the counts just outside the accepted range of 2 to 125, then one inside it. A refused
// count keeps the form at the count stage, so the next one can be entered without reopening it.
TEST_F(AttrStratFormTest, StrataCountChecks) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    click(control<QPushButton>(form, "cmdcontinue"));
    EXPECT_EQ(messageTexts().back(), "Enter the number of strata.");
    setCount(form, "1");
    EXPECT_EQ(messageTexts().back(), "The number of strata must be at least 2.");
    // A refused count is also wiped from the field, so it cannot be taken up by a second click on
    // the button.
    EXPECT_EQ(text(form, "txtstrata"), "");
    setCount(form, "126");
    EXPECT_EQ(messageTexts().back(), "The maximum number of strata is 125.");
    setCount(form, "5");
    EXPECT_TRUE(grid(form).isVisible());
    // Row 0 holds the headings, so five strata need six rows, and column 0 numbers the strata.
    EXPECT_EQ(grid(form).rows(), 6);
    EXPECT_EQ(grid(form).textMatrix(5, 0), "5");
    // At 15 twips to the pixel, 5760 / 15 = 384 and 1578 / 15 = 105.2, cut to 105.
    EXPECT_EQ(grid(form).geometry().size(), QSize(384, 105)); // 5760 x 1578 twips
    EXPECT_TRUE(control<QRadioButton>(form, "optno").isChecked());
    EXPECT_FALSE(control<QPushButton>(form, "cmdcontinue").isVisible());
}

// Follows one set of typed values through storing, saving, the report file and the results form,
// so that the figures can be checked against each other at every stop.
TEST_F(AttrStratFormTest, TypedDataStoredByDoneSavedAndAppraised) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    type(control<QLineEdit>(form, "txtauditname"), "Strata audit");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    // While the edit is not stored, nothing acts on older values.
    EXPECT_FALSE(control<QPushButton>(form, "Command7").isVisible());
    EXPECT_FALSE(control<QPushButton>(form, "cmdPrintData").isVisible());
    // Storing reads the cells into the form's strata, rewrites them with thousands separators,
    // puts the floating editor away and brings up the button that runs the appraisal.
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1,000");
    EXPECT_EQ(grid(form).textMatrix(2, 3), "4");
    EXPECT_FALSE(control<QLineEdit>(form, "Text1").isVisible());
    EXPECT_TRUE(control<QPushButton>(form, "Command7").isVisible());
    // A stratum is its universe, its sample size and the number of sample items with the
    // characteristic, in the order of the grid columns.
    EXPECT_EQ(form.strata(), (std::vector<AttributeStratum>{{1000, 50, 5}, {2000, 100, 4}}));

    // Save asks before overwriting and writes the file whole.
    const QString saved = folder.filePath("strata.dat");
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdSaveData"));
    EXPECT_TRUE(fileDialogs().back().flags & ui::CommonDialog::OverwritePrompt);
    EXPECT_EQ(messageTexts().back(), "Data file " + saved + " was saved.");
    // Numbers are saved without thousands separators and start in columns 2, 16 and 30. The blanks
    // after a number shrink as it grows: 50 is followed by 12 and 100 by 11.
    EXPECT_EQ(fileLines(saved),
              (QStringList{" 1000" + QString(10, ' ') + "50" + QString(12, ' ') + "5 ",
                           " 2000" + QString(10, ' ') + "100" + QString(11, ' ') + "4 "}));

    const QString report = folder.filePath("report.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    click(control<QPushButton>(form, "Command7"));
    const QStringList lines = fileLines(report);
    // Saving makes the new file the form's data file, so the report names it although the values
    // were typed.
    EXPECT_TRUE(lines[4].endsWith("DATA FILE USED: " + saved));
    // The combined line adds the strata: 50 + 100 = 150 sampled and 5 + 4 = 9 found. The
    // projection is summed by stratum, 1000 x 5/50 + 2000 x 4/100 = 100 + 80 = 180, which is 6
    // percent of 3,000.
    EXPECT_EQ(lines[13], "COMBINED      150         9    6.000%       3,000          180");

    auto& results = ui::forms::get<frmOutStratAppr>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(text(results, "txtauditname"), "Strata audit");
    // The blanks around the figures are part of the expected text of these boxes, so they must
    // stay in the comparisons.
    EXPECT_EQ(text(results, "txtstrata"), "2  ");
    EXPECT_EQ(text(results, "txtUnivSize"), "3,000  ");
    EXPECT_EQ(text(results, "txtSampSize"), " 150  ");
    EXPECT_EQ(text(results, "txtNumberProjected"), " 180  ");
    EXPECT_EQ(text(results, "txtPercent"), "6.000%");
    // By hand: 3000 x (0.06 - 0.0242361899) = 107.29 -> 107; upper 95: 291.198 -> 291.
    EXPECT_EQ(text(results, "txtLL80"), " 107");
    // The percentage comes from the limit before rounding: 107.29 / 3000 = 3.576%, where the
    // printed 107 would give 3.567%. The upper limit behaves alike, with 291.198 / 3000 = 9.707%.
    EXPECT_EQ(text(results, "txtLL80Percen"), "3.576%");
    EXPECT_EQ(text(results, "txtUL95"), " 291");
    EXPECT_EQ(text(results, "txtUL95Percen"), "9.707%");
    EXPECT_TRUE(control<QLineEdit>(results, "txtFileName").isVisible());
    EXPECT_EQ(text(results, "txtFileName"), saved);
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::TextFile);
}

// A first save succeeds so that the form already knows a file name; the cancelled second save must
// not fall back on that name.
TEST_F(AttrStratFormTest, ACancelledSaveWritesNothing) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    const QString saved = folder.filePath("first.dat");
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdSaveData"));
    // Removing the first file turns its existence into the test: if it is there at the end, the
    // cancelled save wrote it.
    QFile::remove(saved);
    typeInCell(form, 1, 1, "1500");
    click(control<QPushButton>(form, "cmdDONE"));
    cancelNextFileDialog();
    click(control<QPushButton>(form, "cmdSaveData"));
    EXPECT_EQ(messageTexts().back(), "The data were not saved.");
    EXPECT_FALSE(QFile::exists(saved));
}

TEST_F(AttrStratFormTest, DataFileReadEditedSavedAndPrinted) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    // The count has to be given before the file is read and must equal the file's number of
    // strata, here three.
    setCount(form, "3");
    answerNextFileDialog(fixture("attribute/three-strata-crlf.txt"));
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1,000");
    EXPECT_EQ(grid(form).textMatrix(2, 3), "0");
    EXPECT_EQ(grid(form).textMatrix(3, 2), "50");
    EXPECT_TRUE(control<QPushButton>(form, "Command7").isVisible());
    EXPECT_TRUE(control<QPushButton>(form, "cmdPrintData").isVisible());
    // Values read from a file count as stored at once, so there is nothing for DONE to do until a
    // cell is edited.
    EXPECT_FALSE(control<QPushButton>(form, "cmdDONE").isVisible());

    // Edit one cell and store it; then save under a new name.
    typeInCell(form, 2, 3, "12");
    click(control<QPushButton>(form, "cmdDONE"));
    // The strata are indexed from 0 and the grid's data rows from 1, so grid row 2 is element 1.
    EXPECT_EQ(form.strata()[1], (AttributeStratum{2000, 150, 12}));
    const QString saved = folder.filePath("edited.dat");
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdSaveData"));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(fileLines(saved)[1], " 2000" + QString(10, ' ') + "150" + QString(11, ' ') + "12 ");

    answerNextPrinterDialog(true);
    click(control<QPushButton>(form, "cmdPrintData"));
    const auto& page = printer().pages().at(0);
    // One heading line and one line for each of the three strata.
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(page[0], "Universe Size    Sample Size    Number with Characteristic");
    // Each number ends under the last letter of its heading: 8 + 5 = 13, then 12 + 3 more gives
    // 28, then 29 + 1 more gives 58.
    EXPECT_EQ(page[1], std::string(8, ' ') + "1,000" + std::string(12, ' ') + "100" +
                           std::string(29, ' ') + "5");

    // Printer output of the appraisal: pages with the heading and the page number.
    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optPrinter"));
    click(control<QPushButton>(form, "Command7"));
    const auto& report = printer().pages().at(0);
    EXPECT_EQ(report.back(), std::string(71, ' ') + "PAGE: 1");
    EXPECT_NE(report.at(4).find("DATA FILE USED: "), std::string::npos);
}

// Tries three files in turn, one with a bad value, one with the wrong number of strata and one
// that does not exist; the values stored beforehand must survive them all.
TEST_F(AttrStratFormTest, BadDataFilesKeepTheStoredData) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    answerNextFileDialog(fixture("attribute/fractional-sample-size.txt"));
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(messageTexts().back(), "The sample size in stratum 1 is not a valid value.  Line 1 "
                                     "holds \"12.5\", which is not a whole number.");
    answerNextFileDialog(fixture("attribute/three-strata-crlf.txt"));
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(messageTexts().back(), "The number of strata in your file does not agree with "
                                     "value specified on the input form.");
    // A file that disagrees with the count sends the user back to the count stage, since either
    // the count or the file may be the one to change.
    EXPECT_TRUE(control<QPushButton>(form, "cmdcontinue").isVisible());
    answerNextFileDialog(fixture("attribute/no_such_file.txt"));
    // The form is back at the count stage, so the test shows the data file choice itself in order
    // to reach the missing-file message.
    control<QLabel>(form, "lblcreate").show();
    control<QWidget>(form, "fradatafile").show();
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(messageTexts().back(), "Data file not found.  Re-enter.");
    EXPECT_EQ(form.strata(), (std::vector<AttributeStratum>{{1000, 50, 5}, {2000, 100, 4}}));
}

// Count files that cannot be read as meant name the line, the number as written and what is
// wrong; one whose thousands are grouped by no-break spaces reads.
TEST_F(AttrStratFormTest, BadCountFilesNameTheirLineAndNumber) {
    const QString cannotRead =
        "The program cannot read your data file.  Check the format of this file.";
    // Each case gives the file text and the full message expected, an empty message meaning that
    // the file reads. The no-break space is written as its two UTF-8 bytes, and the literal is
    // split after \xA0 because a hex escape takes in every hex digit that follows, so the zeros of
    // "000" would become part of it.
    const struct {
        const char* what;
        const char* text;
        QString message; // empty: read
    } cases[] = {
        {"a count with three decimals, quoted as written", "1000 50 1.250\n2000 100 4\n",
         "The number of sample items with the characteristic of interest in stratum 1 is not a "
         "valid value.  Line 1 holds \"1.250\", which is not a whole number."},
        {"a negative count", "1000 50 5\n2000 100 -2\n",
         "The number of sample items with the characteristic of interest in stratum 2 is not a "
         "valid value.  Line 2 holds \"-2\", a negative count; a count is 0 or more."},
        {"a leading column of stratum numbers", "1 1000 50 5\n2 2000 100 4\n",
         cannotRead + "  Line 1 holds 4 numbers, and so do the lines after it, where a record "
                      "holds 3 numbers: a number too many on every line (a column of item or "
                      "stratum numbers, or amounts written with a decimal comma, as 450,00, "
                      "which reads as two numbers) would shift every record after the first; "
                      "leave the extra column out, and write amounts with a decimal point."},
        {"a stratum cut short", "1000 50 5\n2000 100\n",
         cannotRead +
             "  Line 2 holds 2 numbers where the data lines hold 3 numbers: \"2000 100\"."},
        {"thousands grouped by no-break spaces",
         "1\xC2\xA0"
         "000\t50\t5\n2\xC2\xA0"
         "000\t100\t4\n",
         {}},
        {"a stratum over two lines, as the format allows", "1000 50\n5\n2000 100 4\n", {}},
    };
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    for (const auto& c : cases) {
        const QString path = folder.filePath("counts.txt");
        QFile file(path);
        // The cases share one path, so the file is truncated each time; otherwise the tail of a
        // longer earlier case would remain after a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        // Messages pile up over the loop, so the count taken here tells a message of this case
        // from one left by an earlier case.
        const auto before = messageTexts().size();
        answerNextFileDialog(path);
        click(control<QRadioButton>(form, "optyes"));
        if (c.message.isEmpty()) {
            EXPECT_EQ(messageTexts().size(), before) << c.what;
            // The readable cases spell the same two strata in different ways, so one expected
            // value serves them.
            EXPECT_EQ(form.strata(), (std::vector<AttributeStratum>{{1000, 50, 5}, {2000, 100, 4}}))
                << c.what;
        } else {
            // Stops the test when no new message came, before the last message is compared with
            // the one expected.
            ASSERT_GT(messageTexts().size(), before) << c.what;
            EXPECT_EQ(messageTexts().back(), c.message) << c.what;
        }
    }
}

TEST_F(AttrStratFormTest, DoneRefusesMissingAndOversizedValues) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "3");
    // The sample size of stratum 2 and the whole of stratum 3 are empty; the message names the
    // first stratum found wanting.
    typeRows(form, {{"1000", "50", "5"}, {"2000", "", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(messageTexts().back(), "Data missing for stratum 2");
    // Strata are taken in order, so row 1 is already rewritten with its separator when the gap in
    // stratum 2 stops the storing.
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1,000");
    typeInCell(form, 2, 2, "100");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}, {"99999999999", "10", "1"}});
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(messageTexts().back(),
              "A value entered for stratum 3 exceeds the maximum allowable value.");
    // A refused DONE leaves the appraisal button hidden, so no appraisal can run on values that
    // were not stored.
    EXPECT_FALSE(control<QPushButton>(form, "Command7").isVisible());
}

// The variance of a stratum divides by its sample size less 1, so a sample of 1 would divide by
// zero. DONE accepts such a value and the check comes when the appraisal is asked for, before the
// results form is loaded.
TEST_F(AttrStratFormTest, ContinueRefusesStrataThatWouldDivideByZero) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeRows(form, {{"1000", "1", "0"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    click(control<QPushButton>(form, "Command7"));
    EXPECT_EQ(messageTexts().back(), "The sample size must be at least 2 for stratum  1");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(ui::forms::isLoaded("frmOutStratAppr"));
}

// A new strata count renews the stored values (DONE must store them again) but keeps the text
// of every typed cell that the new count still has, whether DONE stored it or not.
TEST_F(AttrStratFormTest, ANewCountRenewsTheStoredValuesAndKeepsTheTypedCells) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    auto& strata = control<QLineEdit>(form, "txtstrata");
    // Passing through the count field without changing it must not count as a new count: the
    // stored values and the appraisal button stay.
    focus(strata);
    leave(strata);
    EXPECT_EQ(form.strata().size(), 2u);
    EXPECT_EQ(form.strata()[0].universe, 1000);
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1,000");
    EXPECT_TRUE(control<QPushButton>(form, "Command7").isVisible());

    strata.clear();
    type(strata, "3");
    leave(strata);
    EXPECT_EQ(form.strata().size(), 3u);
    // A universe of -1 marks a stratum whose values have not been stored since the count changed,
    // although the grid still shows the typed text.
    EXPECT_EQ(form.strata()[0].universe, -1);
    EXPECT_EQ(grid(form).rows(), 4);
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1,000");
    EXPECT_EQ(grid(form).textMatrix(2, 3), "4");
    EXPECT_EQ(grid(form).textMatrix(3, 1), "");
    EXPECT_FALSE(control<QPushButton>(form, "Command7").isVisible());

    // Typed but not yet stored by DONE: kept too, and a smaller count keeps the rows it has.
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}, {"3000", "150", "6"}});
    strata.clear();
    type(strata, "2");
    leave(strata);
    EXPECT_EQ(grid(form).rows(), 3);
    // The text has no thousands separator because DONE has not rewritten it; the cell was carried
    // over exactly as typed.
    EXPECT_EQ(grid(form).textMatrix(2, 1), "2000");
    typeInCell(form, 1, 3, "9");
    click(control<QPushButton>(form, "cmdDONE"));
    // The stored values combine the cells kept from before the count changed with the 9 typed
    // after it.
    EXPECT_EQ(form.strata(), (std::vector<AttributeStratum>{{1000, 50, 9}, {2000, 100, 4}}));
}

// The results form holds the audit name and count of the run it shows, so later typing in the
// input form must not reach it.
TEST_F(AttrStratFormTest, ResultsKeepTheLabelsOfTheirRun) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    type(control<QLineEdit>(form, "txtauditname"), "First");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    click(control<QPushButton>(form, "Command7"));
    auto& results = ui::forms::get<frmOutStratAppr>();
    // Command4 leads from the results back to the input form with its data in place, which lets
    // the audit name be changed while the results still exist.
    click(control<QPushButton>(results, "Command4"));
    EXPECT_TRUE(form.isVisible());
    type(control<QLineEdit>(form, "txtauditname"), " changed");
    switchTo(results);
    EXPECT_EQ(text(results, "txtauditname"), "First");
    EXPECT_EQ(text(results, "txtstrata"), "2  ");

    // "Main Menu" resets the input form and returns to the menu.
    click(control<QPushButton>(results, "Command2"));
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    // The input form is hidden but still there, so its reset can be read from its controls: the
    // count is empty and the grid has 5 rows again, not the 3 that two strata needed.
    EXPECT_EQ(text(form, "txtstrata"), "");
    EXPECT_EQ(grid(form).rows(), 5);
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

TEST_F(AttrStratFormTest, TheSecondResultsFormHidesContinueOnItsWayBack) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    click(control<QPushButton>(form, "Command7"));
    auto& second = ui::forms::get<frmOutAttrStrat>();
    // Running the appraisal opens the other results form, so the test shows this one itself; it is
    // filled from the same run, with the universe 1000 + 2000.
    ui::forms::show(second);
    EXPECT_EQ(text(second, "txtUnivSize"), "3,000  ");
    click(control<QPushButton>(second, "Command4"));
    EXPECT_TRUE(form.isVisible());
    // Here the way back hides the appraisal button and its label, unlike the way back from
    // frmOutStratAppr, after which the appraisal can be run again at once.
    EXPECT_FALSE(control<QPushButton>(form, "Command7").isVisible());
    EXPECT_FALSE(control<QLabel>(form, "Label4").isVisible());
}

// Runs the same data twice, first with no output option chosen, then with all outputs, going back
// through the results form in between.
TEST_F(AttrStratFormTest, AllOutputsAndScreenOnly) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeRows(form, {{"1000", "50", "5"}, {"2000", "100", "4"}});
    click(control<QPushButton>(form, "cmdDONE"));
    click(control<QPushButton>(form, "Command7"));
    EXPECT_TRUE(printer().documents().empty());
    // The scratch folder must still be empty, which shows that the screen run wrote no file under
    // any name.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::Screen);

    auto& results = ui::forms::get<frmOutStratAppr>();
    click(control<QPushButton>(results, "Command4"));
    const QString report = folder.filePath("all.txt");
    // This choice needs both a file name and a printer, so both answers are queued before the
    // option is clicked.
    answerNextFileDialog(report);
    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optAll"));
    click(control<QPushButton>(form, "Command7"));
    const QStringList lines = fileLines(report);
    ASSERT_EQ(lines.size(), 29);
    EXPECT_TRUE(lines[4].endsWith("OUTPUT FILE: " + report));
    // The paper copy carries the output-file line at the same place as the text file, index 4, and
    // adds the page number as its last line.
    const auto& page = printer().pages().at(0);
    EXPECT_NE(page.at(4).find("OUTPUT FILE: "), std::string::npos);
    EXPECT_EQ(page.back(), std::string(71, ' ') + "PAGE: 1");
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::All);
}

TEST_F(AttrStratFormTest, TheCellEditorTakesDigitsOnlyAndCannotEmptyACell) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    setCount(form, "2");
    typeInCell(form, 1, 1, "12a.5");
    // The letter and the decimal point are dropped one by one as they are typed, so 12a.5 leaves
    // 125 and not 12 or 12.5.
    EXPECT_EQ(control<QLineEdit>(form, "Text1").text(), "125");
    typeInCell(form, 1, 2, "40");
    // The editor's text reaches the cell when editing moves to another cell, so the first cell is
    // read after the second has been typed in.
    EXPECT_EQ(grid(form).textMatrix(1, 1), "125");
    // Deleting the text of a cell in the box and moving on keeps the cell's text.
    typeInCell(form, 1, 1, "");
    typeInCell(form, 2, 1, "7");
    EXPECT_EQ(grid(form).textMatrix(1, 1), "125");
    EXPECT_EQ(grid(form).textMatrix(1, 2), "40");
}

} // namespace

// The grid at its design size shows, for up to five strata, every row with all four columns and
// every heading in full; from six strata on it scrolls down only, the stratum column in view.
TEST_F(AttrStratFormTest, TheGridShowsEveryRowItsStrataNeed) {
    auto& form = openFromMenu<frmAttrStrat>("mnuattrstrat");
    for (int strata : {2, 3, 5, 6, 40}) {
        SCOPED_TRACE(strata);
        setCount(form, QString::number(strata));
        ui::EditableGrid& g = grid(form);
        ASSERT_EQ(g.rows(), strata + 1);
        // A scroll bar whose maximum is 0 has nowhere to go, which means that the four columns fit
        // the width.
        EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0) << "the columns do not fit";
        const QRect viewport = g.viewport()->rect();
        // The item rows leave out the heading row that textMatrix counts as row 0, so stratum h is
        // item row h - 1. Beyond five strata the first five rows are checked, as the others are
        // reached by scrolling.
        for (int h = 1; h <= std::min(strata, 5); ++h) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_TRUE(viewport.contains(g.visualItemRect(g.item(h - 1, c))))
                    << "row " << h << ", column " << c;
            }
        }
        // Each heading's words inside the margins its style draws them in.
        const int margins = 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &g);
        for (int c = 0; c < 4; ++c) {
            const QString heading = g.horizontalHeaderItem(c)->text();
            // A heading wider than its section less the margins would be cut off when drawn.
            EXPECT_LE(g.horizontalHeader()->fontMetrics().horizontalAdvance(heading) + margins,
                      g.horizontalHeader()->sectionSize(c))
                << heading.toStdString();
        }
        // The count button is hidden once the grid is up, so the next setCount needs the form back
        // at the count stage; clicking the count field does that.
        mouseClick(control<QLineEdit>(form, "txtstrata")); // back to the count stage
    }
}
