// The two-stage attribute appraisal driven from its menu item: the counts, units typed into the
// grid and stored by DONE, a data file read, saved and read back, the report to a text file and
// the printer, the results form with the secondary universe known and unknown, and every
// message of the input form.  The figures are those of the hand-worked sample of
// two_stage_appraisal_test.cpp (N = 10; units (20, 5, 1), (30, 10, 3), (25, 5, 0)).
#include "support/forms/grid_form_test.h"

#include "appraisal/attribute/two_stage/forms/frmAttrTwoStage.h"
#include "appraisal/attribute/two_stage/forms/frmOutAttrTwoStage.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::attribute;
using namespace tolvane::appraisal::attribute::forms;
using tolvane::testsupport::GridFormTest;

// The usual path of a test is menu item, counts, grid or data file, then Command7 for the
// appraisal. The counts have to come before the units, since the grid takes its number of rows
// from the sample count.
class AttrTwoStageFormTest : public GridFormTest {
protected:
    // The audit name and the three counts, then the first CONTINUE.
    void setCounts(frmAttrTwoStage& form, const QString& n, const QString& N, const QString& M) {
        type(control<QLineEdit>(form, "txtauditname"), "Two stage audit");
        // The sample count goes in before the universe count because the universe box is checked
        // against it as soon as it is filled: 4 after a sample of 5 is refused and empties both
        // boxes.
        setBox(form, "txtpu", n);
        setBox(form, "txtPUuniv", N);
        setBox(form, "txtsu", M);
        click(control<QPushButton>(form, "cmdcontinue"));
    }

    // Needs a grid of three rows, so setCounts with a sample count of 3 comes first. DONE moves
    // the typed cells into the stored units, which have to equal kHandSample.
    void typeHandSample(frmAttrTwoStage& form) {
        typeRows(form, {{"20", "5", "1"}, {"30", "10", "3"}, {"25", "5", "0"}});
        click(control<QPushButton>(form, "cmdDONE"));
    }
};

const std::vector<UnitCounts> kHandSample = {{20, 5, 1}, {30, 10, 3}, {25, 5, 0}};

TEST_F(AttrTwoStageFormTest, TypedUnitsAppraisedToTheReportAndTheResultsForm) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "3", "10", "400");
    EXPECT_EQ(text(form, "txtsu"), "400");
    // CONTINUE gives way to the choice of a data file, set to No beforehand, and to a grid of one
    // heading row and three units whose first column is already numbered.
    EXPECT_TRUE(shown(form, "fradatafile"));
    EXPECT_TRUE(control<QRadioButton>(form, "optno").isChecked());
    EXPECT_FALSE(shown(form, "cmdcontinue"));
    EXPECT_EQ(grid(form).rows(), 4);
    EXPECT_EQ(grid(form).textMatrix(3, 0), "3");
    typeHandSample(form);
    EXPECT_EQ(form.storedUnits(), kHandSample);
    // Once the units are stored, DONE makes way for the buttons that need stored units: appraisal,
    // saving and printing.
    EXPECT_FALSE(shown(form, "cmdDONE"));
    EXPECT_TRUE(shown(form, "Command7"));
    EXPECT_TRUE(shown(form, "cmdSaveData"));
    EXPECT_TRUE(shown(form, "cmdPrintData"));

    const QString report = folder.filePath("report.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    click(control<QPushButton>(form, "Command7"));
    const QStringList lines = fileLines(report);
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[2], "Date: 3/7/2025   TWO STAGE UNRESTRICTED ATTRIBUTE APPRAISAL  Time: 14:05");
    // Unit 1 projects its rate onto its own universe: 1/5 = 20.00%, and 20 x 0.2 = 4.
    EXPECT_EQ(lines[10], "   1" + QString(17, ' ') + "20" + QString(12, ' ') + "5" +
                             QString(14, ' ') + "1" + QString(5, ' ') + "20.00%" +
                             QString(14, ' ') + "4");
    // The units project 4, 9 and 0, together 13, and 10/3 x 13 = 43.33 is shown as 43. Over the
    // 400 secondary units of the universe that is 10.83%.
    EXPECT_EQ(lines[17], "  10" + QString(16, ' ') + "400" + QString(33, ' ') + "10.83%" +
                             QString(13, ' ') + "43");
    EXPECT_TRUE(lines[25].endsWith(" 0")); // -3 raised to 0

    auto& results = ui::forms::get<frmOutAttrTwoStage>();
    EXPECT_TRUE(results.isVisible());
    // The input form is hidden but keeps its stored units, so that Command4 on the results form
    // can return to it.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(text(results, "txtauditname"), "Two stage audit");
    EXPECT_EQ(text(results, "txtPUsample"), "3  ");
    EXPECT_EQ(text(results, "txtPUuniv"), "10  ");
    EXPECT_EQ(text(results, "txtSUsample"), "20  ");
    EXPECT_EQ(text(results, "txtSUuniv"), "400  ");
    EXPECT_EQ(text(results, "txtPercent"), "10.83%");
    EXPECT_EQ(text(results, "txtNumberProjected"), "43  ");
    // The lower 95 percent limit falls below zero, at about -3 of 400, so both the rate and the
    // quantity are held at 0.
    EXPECT_EQ(text(results, "txtlwrratio95"), "0.00%");
    EXPECT_EQ(text(results, "txtlwrqty80"), "13  ");
    EXPECT_EQ(text(results, "txtlwrqty95"), "0  "); // a figure of 0 is shown, never a blank box
    EXPECT_EQ(text(results, "txtuprratio80"), "18.42%");
    EXPECT_EQ(text(results, "txtuprqty95"), "90  ");
    EXPECT_EQ(text(results, "txtdate"), "3/7/2025");
    EXPECT_FALSE(shown(results, "txtFileName")); // typed data, nothing saved
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::TextFile);

    // The boxes are read-only.
    mouseClick(control<QLineEdit>(results, "txtPercent"));
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");
    EXPECT_EQ(text(results, "txtPercent"), "10.83%");
}

TEST_F(AttrTwoStageFormTest, UnknownSecondaryUniverseShowsNoQuantities) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "3", "10", "0");
    typeHandSample(form);
    click(control<QPushButton>(form, "Command7"));
    auto& results = ui::forms::get<frmOutAttrTwoStage>();
    EXPECT_EQ(text(results, "txtSUuniv"), "UNKNOWN          ");
    // With a secondary universe of 0, meaning unknown, the base of the rate is the universe of the
    // sampled units: 13 / (20 + 30 + 25) = 17.33%, where a universe of 400 gives 10.83%.
    EXPECT_EQ(text(results, "txtPercent"), "17.33%");
    EXPECT_EQ(text(results, "txtlwrratio95"), "0.20%");
    for (const char* hidden :
         {"txtNumberProjected", "Label10", "txtlwrqty80", "txtuprqty95", "Label16", "Label20"}) {
        EXPECT_FALSE(shown(results, hidden)) << hidden;
    }
    // No output option was clicked, so the results go to the form on the screen and nothing
    // reaches the printer.
    EXPECT_TRUE(printer().documents().empty());

    // "Previous Screen" and a known universe show the quantities again.
    click(control<QPushButton>(results, "Command4"));
    setBox(form, "txtsu", "400");
    click(control<QPushButton>(form, "Command7"));
    // The same results form is shown a second time, so what was hidden for the unknown universe
    // has to be made visible again.
    EXPECT_TRUE(shown(results, "txtNumberProjected"));
    EXPECT_TRUE(shown(results, "Label10"));
    EXPECT_TRUE(shown(results, "txtlwrqty80"));
}

TEST_F(AttrTwoStageFormTest, SavedDataReadBackIdenticalAndNamed) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "3", "10", "400");
    typeHandSample(form);
    const QString saved = folder.filePath("units.dat");
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdSaveData"));
    EXPECT_TRUE(fileDialogs().back().flags & ui::CommonDialog::OverwritePrompt);
    EXPECT_EQ(fileDialogs().back().filter,
              "Data Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(messageTexts().back(), "Data file " + saved + " was saved.");
    EXPECT_FALSE(shown(form, "cmdSaveData"));
    // Values start in columns 1, 15 and 29, each behind its sign position.
    EXPECT_EQ(fileLines(saved),
              (QStringList{" 20" + QString(11, ' ') + " 5" + QString(12, ' ') + " 1 ",
                           " 30" + QString(11, ' ') + " 10" + QString(11, ' ') + " 3 ",
                           " 25" + QString(11, ' ') + " 5" + QString(12, ' ') + " 0 "}));

    // Read back through "Yes": the same units, the grid in plain digits.
    answerNextFileDialog(saved);
    // Choosing Yes opens the file dialog itself. The units read go straight into the stored units,
    // which is why DONE stays hidden and the appraisal is offered at once.
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(fileDialogs().back().filter, "(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    EXPECT_EQ(form.storedUnits(), kHandSample);
    EXPECT_EQ(grid(form).textMatrix(2, 2), "10");
    EXPECT_TRUE(shown(form, "Command7"));
    EXPECT_TRUE(shown(form, "cmdPrintData"));
    EXPECT_FALSE(shown(form, "cmdDONE"));

    const QString report = folder.filePath("report.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    click(control<QPushButton>(form, "Command7"));
    EXPECT_EQ(fileLines(report)[4].trimmed(), "DATA FILE: " + saved);
    auto& results = ui::forms::get<frmOutAttrTwoStage>();
    EXPECT_TRUE(shown(results, "txtFileName"));
    EXPECT_EQ(text(results, "txtFileName"), saved);
}

TEST_F(AttrTwoStageFormTest, PrintedInputDataAndPrintedReport) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "3", "10", "400");
    answerNextFileDialog(fixture("attribute/two-stage-three-units-crlf.txt"));
    click(control<QRadioButton>(form, "optyes"));
    answerNextPrinterDialog(true);
    click(control<QPushButton>(form, "cmdPrintData"));
    // Page 0 belongs to the latest print job: the listing here, the report after Command7. The
    // listing is therefore checked before the report is printed.
    const auto& listing = printer().pages().at(0);
    ASSERT_EQ(listing.size(), 4u);
    EXPECT_EQ(listing[0], "Universe Size    Sample Size    Number with Characteristic");
    EXPECT_EQ(listing[2], std::string(11, ' ') + "30" + std::string(13, ' ') + "10" +
                              std::string(29, ' ') + "3");
    // A zero count prints as blanks.
    EXPECT_EQ(listing[3],
              std::string(11, ' ') + "25" + std::string(14, ' ') + "5" + std::string(30, ' '));

    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optPrinter"));
    click(control<QPushButton>(form, "Command7"));
    const auto& page = printer().pages().at(0);
    EXPECT_EQ(page[2],
              "Date: 3/7/2025   TWO STAGE UNRESTRICTED ATTRIBUTE APPRAISAL     Time: 14:05");
    EXPECT_NE(page[4].find("DATA FILE: "), std::string::npos);
    EXPECT_EQ(page.back(), std::string(71, ' ') + "PAGE: 1");
}

TEST_F(AttrTwoStageFormTest, MessagesOfTheCountBoxesAndDone) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    click(control<QPushButton>(form, "cmdcontinue"));
    EXPECT_EQ(messageTexts().back(), "You must fill in all three of the boxes above.");
    // The sample count is checked as soon as it is entered, without CONTINUE; 1 and 251 lie just
    // outside the accepted range of 2 to 250.
    setBox(form, "txtpu", "1");
    EXPECT_EQ(messageTexts().back(),
              "The number of  primary units in your sample must be at least two.");
    setBox(form, "txtpu", "251");
    EXPECT_EQ(messageTexts().back(),
              "The number of primary units in the sample must be less than or equal to 250.");
    setBox(form, "txtpu", "5");
    setBox(form, "txtPUuniv", "4");
    EXPECT_EQ(messageTexts().back(), "The number of primary units in the universe must be at "
                                     "least as large as the number in the sample.  Re-enter both "
                                     "values.");
    EXPECT_EQ(text(form, "txtpu"), "");
    EXPECT_EQ(text(form, "txtPUuniv"), "");
    setBox(form, "txtsu", "12345");
    EXPECT_EQ(text(form, "txtsu"), "12,345");

    setCounts(form, "5", "20", "0");
    // Five units fit without scrolling; six scroll in a wider grid.
    EXPECT_EQ(grid(form).geometry().size(), QSize(404, 106)); // 6060 x 1588 twips
    typeRows(form, {{"20", "5", "1"}, {"30", "", "3"}});
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(messageTexts().back(), "There is data missing in row 2.");
    EXPECT_FALSE(shown(form, "cmdDONE"));
    EXPECT_FALSE(shown(form, "Command7"));
    EXPECT_EQ(form.storedUnits()[0], UnitCounts{}); // nothing stored by a refused DONE

    // The first four rows are valid, so the eleven-digit universe of the fifth is the one value to
    // refuse and the message has to name the last row.
    typeRows(form, {{"20", "5", "1"},
                    {"30", "10", "3"},
                    {"25", "5", "0"},
                    {"40", "4", "1"},
                    {"99999999999", "4", "1"}});
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(messageTexts().back(),
              "A value entered for primary unit 5 exceeds the maximum allowable value.");
    // The new count alone lays the grid out again, with no click on CONTINUE: 6300 / 15 = 420 and
    // 1745 / 15 = 116.3.
    setBox(form, "txtpu", "6");
    EXPECT_EQ(grid(form).geometry().size(), QSize(420, 116)); // 6300 x 1745 twips
}

TEST_F(AttrTwoStageFormTest, DataFileMessagesKeepTheStoredUnits) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "3", "10", "400");
    typeHandSample(form);
    // Values fill the units in order, three to a unit, so the fourth value belongs to unit 2. The
    // first six files hold nine values with one of them spoilt; the last holds eight, which leaves
    // unit 3 incomplete. A word is called not a valid numeric value, while a fraction or a
    // negative number is numeric but not a valid value.
    const struct {
        QByteArray content;
        QString message;
    } cases[] = {
        {"20 5 1 x 10 3 25 5 0",
         "The universe size in primary unit 2 is not a valid numeric value.  Line 1 holds \"x\", "
         "which is not a number."},
        {"20 5 1 30 ten 3 25 5 0",
         "The sample size in primary unit 2 is not a valid numeric value.  Line 1 holds "
         "\"ten\", which is not a number."},
        {"20 5 1 30 10 3 25 5 z", "The number of sample items with the characteristic of interest "
                                  "in primary unit 3 is not a valid numeric value.  Line 1 "
                                  "holds \"z\", which is not a number."},
        {"20.5 5 1 30 10 3 25 5 0", "The universe size in primary unit 1 is not a valid value.  "
                                    "Line 1 holds \"20.5\", which is not a whole number."},
        {"20 -5 1 30 10 3 25 5 0",
         "The sample size in primary unit 1 is not a valid value.  Line 1 "
         "holds \"-5\", a negative count; a count is 0 or more."},
        {"20 5 1 30 10 2.5 25 5 0", "The number of sample items with the characteristic of "
                                    "interest in primary unit 2 is not a valid value.  Line 1 "
                                    "holds \"2.5\", which is not a whole number."},
        {"20 5 1 30 10 3 25 5", "The program cannot read your data file.  There was an error for "
                                "primary unit 3"},
    };
    for (const auto& c : cases) {
        answerNextFileDialog(writeFile("bad.txt", c.content));
        click(control<QRadioButton>(form, "optyes"));
        EXPECT_EQ(messageTexts().back(), c.message);
        // An error as late as the ninth value still leaves the earlier units whole, so nothing may
        // reach the stored units before the file has been accepted.
        EXPECT_EQ(form.storedUnits(), kHandSample);
    }
    answerNextFileDialog(folder.filePath("missing.txt"));
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(messageTexts().back(), "Data file not found.  Re-enter.");

    answerNextFileDialog(writeFile("four.txt", "1 1 1 2 2 2 3 3 3 4 4 4"));
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(messageTexts().back(),
              "The number of primary units in your data file does not agree with the number of "
              "primary units in the sample, entered on the screen.");
    // The refusal sets the option back to No and empties the grid, while the stored units keep the
    // figures of the last DONE.
    EXPECT_TRUE(control<QRadioButton>(form, "optno").isChecked());
    EXPECT_EQ(grid(form).textMatrix(1, 1), "");
    EXPECT_EQ(form.storedUnits(), kHandSample);

    // A cancelled open dialog reads nothing.
    const auto before = messageTexts().size();
    cancelNextFileDialog();
    click(control<QRadioButton>(form, "optyes"));
    EXPECT_EQ(messageTexts().size(), before);
}

TEST_F(AttrTwoStageFormTest, ContinueChecksNameTheUnit) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    // The universe of 70 is below 20 + 30 + 25 = 75 on purpose, for the check of the total in the
    // last case.
    setCounts(form, "3", "10", "70");
    // To DONE a zero is a value, unlike an empty cell, so it stores the third unit; Command7 is
    // what refuses a unit without figures.
    typeRows(form, {{"20", "5", "1"}, {"30", "10", "3"}, {"0", "0", "0"}});
    click(control<QPushButton>(form, "cmdDONE"));
    click(control<QPushButton>(form, "Command7"));
    EXPECT_EQ(messageTexts().back(), "Make sure you have entered the values for all your primary "
                                     "units -- some information is missing.");
    // Unit 2 alone varies: 30 is below 31, then 10 below 11, then the sample is 0, then the unit
    // is valid. The universes add up to 75 in each case, above the 70 entered, yet the first three
    // messages name the unit: the checks of single units come before the check of the total.
    const struct {
        std::array<const char*, 3> unit2;
        QString message;
    } cases[] = {
        {{"30", "31", "3"}, "The universe size is less than the sample size for primary unit  2"},
        {{"30", "10", "11"},
         "The sample size is less than the number of items having the "
         "attribute of interest for primary unit  2"},
        {{"30", "0", "0"}, "The sample size is zero for primary unit  2"},
        {{"30", "10", "3"},
         "The total number of secondary units in the universe for your sampled "
         "primary units exceeds the total specified for the universe."},
    };
    for (const auto& c : cases) {
        typeRows(form, {{"20", "5", "1"}, c.unit2, {"25", "5", "0"}});
        click(control<QPushButton>(form, "cmdDONE"));
        click(control<QPushButton>(form, "Command7"));
        EXPECT_EQ(messageTexts().back(), c.message);
        EXPECT_TRUE(form.isVisible());
    }
    EXPECT_FALSE(ui::forms::isLoaded("frmOutAttrTwoStage"));
    // An emptied sample count ends CONTINUE without a message.
    const auto before = messageTexts().size();
    // clear() empties the box without the editing-finished signal that typing and leaving it would
    // send.
    control<QLineEdit>(form, "txtpu").clear();
    click(control<QPushButton>(form, "Command7"));
    EXPECT_EQ(messageTexts().size(), before);
}

TEST_F(AttrTwoStageFormTest, ScrollingKeepsTheEditOfTheFirstCell) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "8", "20", "0");
    // Twenty-four values make eight units, more than the five that fit, so the grid has rows to
    // scroll.
    answerNextFileDialog(writeFile("eight.txt", "20 5 1 30 10 3 25 5 0 20 5 1 30 10 3 25 5 0 "
                                                "20 5 1 30 10 3"));
    click(control<QRadioButton>(form, "optyes"));
    // The cell editor is still open when the grid scrolls to its end and row 1 leaves the view.
    // The text has to be written to its cell and the editor Text1 closed, or the typed value would
    // be lost or stand over another row.
    typeInCell(form, 1, 1, "21");
    grid(form).verticalScrollBar()->setValue(grid(form).verticalScrollBar()->maximum());
    EXPECT_EQ(grid(form).textMatrix(1, 1), "21");
    EXPECT_FALSE(shown(form, "Text1"));
}

TEST_F(AttrTwoStageFormTest, PreviousScreenMainMenuAndTheCloseBox) {
    auto& form = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    setCounts(form, "3", "10", "400");
    typeRows(form, {{"1200", "5", "1"}, {"30", "10", "3"}, {"25", "5", "0"}});
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1,200");
    // The units now cover 1,200 + 30 + 25 = 1,255 secondary units. Against the 400 entered first,
    // Command7 would refuse the total, so the universe is raised before it is clicked.
    setBox(form, "txtsu", "1500");
    const QString saved = folder.filePath("units.dat");
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdSaveData"));
    click(control<QPushButton>(form, "Command7"));
    auto& results = ui::forms::get<frmOutAttrTwoStage>();
    EXPECT_EQ(text(results, "txtFileName"), saved);

    click(control<QPushButton>(results, "Command4"));
    EXPECT_TRUE(form.isVisible());
    // DONE had grouped the digits as 1,200; the return from the results form shows them plain
    // again.
    EXPECT_EQ(grid(form).textMatrix(1, 1), "1200");
    EXPECT_FALSE(shown(form, "cmdPrintData"));
    EXPECT_FALSE(shown(form, "cmdSaveData"));
    EXPECT_TRUE(control<QRadioButton>(form, "optScreen").isChecked());

    // No to the exit question returns to the menu with no file name left behind.
    switchTo(results);
    // No keeps the program running, so the end count stays 0, but the results form closes all the
    // same and the menu takes its place.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageBoxes().back().text, "Do you want to exit TOLVANE?");
    EXPECT_EQ(programEndCount(), 0);
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());

    auto& again = openFromMenu<frmAttrTwoStage>("mnuattr2stage");
    EXPECT_EQ(text(again, "txtpu"), "");
    setCounts(again, "3", "10", "400");
    typeHandSample(again);
    click(control<QPushButton>(again, "Command7"));
    // The earlier appraisal showed the name of the saved file. These units were typed and not
    // saved, so that name must not appear again.
    EXPECT_FALSE(shown(results, "txtFileName"));

    click(control<QPushButton>(results, "Command2"));
    EXPECT_FALSE(results.isVisible());
    // Leaving by Command2 resets the input form too: the grid has 5 rows, no longer the 4 of a
    // heading and three units.
    EXPECT_EQ(grid(again).rows(), 5);
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

} // namespace
