// The three-stage attribute appraisal driven from its menu item: the universe counts, a data
// file read into the grid and the unit panel, grid edits stored by DONE, the panel, saving and
// reading back, the report to a text file and the printer, the results form, and the messages
// of the input form.  The figures are those of the first case of three_stage_appraisal_test.cpp
// (reference three_stage_attribute.py): N = 6, T = 2000.
#include "support/forms/grid_form_test.h"

#include "appraisal/attribute/three_stage/forms/frmAttrThreeStage.h"
#include "appraisal/attribute/three_stage/forms/frmOutAttrThreeStage.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QGroupBox>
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

// A primary unit's line holds its identifier, universe size and sample size, and that many
// secondary-unit lines follow: identifier, universe, sample, items. North says 3 and lists 101 to
// 103; South says 2 and lists 201 and 202. In the grid these become rows 2 to 4 and rows 5 and 6,
// below the heading rows.
const QByteArray kSampleFile = "North      10   3\n"
                               "   101     40    8    2\n"
                               "   102     25    5    1\n"
                               "   103     30    6    0\n"
                               "South       8   2\n"
                               "   201     50   10    3\n"
                               "   202     20    4    2\n";

// Adds to the shared grid-form fixture the steps these tests repeat: loading the sample file, and
// leaving the form and coming back to it.
class AttrThreeStageFormTest : public GridFormTest {
protected:
    // Leaves the form with the sample read and nothing edited. T is typed as text, as a user would
    // type it; "0" stands for a total that is not supplied.
    void readSample(frmAttrThreeStage& form, const QString& T = "2000") {
        type(control<QLineEdit>(form, "txtauditname"), "Three stage audit");
        setBox(form, "txtPUuniv", "6");
        setBox(form, "txt3rd", T);
        // The answer is queued before the click, because the click itself opens the dialog and
        // needs the answer while it runs.
        answerNextFileDialog(writeFile("sample.dat", kSampleFile));
        click(control<QPushButton>(form, "cmdReadFile"));
    }

    // Coming back to the form from another brings "Read Input File" back.
    void reactivate(frmAttrThreeStage& form) {
        // The menu is shown only to be the other form that switchTo leaves, and is hidden again so
        // that visibility checks see the form alone.
        auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
        ui::forms::show(menu);
        switchTo(form);
        ui::forms::hide(menu);
    }
};

TEST_F(AttrThreeStageFormTest, ReadAppraisedReportedAndShown) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    EXPECT_FALSE(shown(form, "MSFlexGrid1"));
    readSample(form);
    EXPECT_EQ(text(form, "txtPUuniv"), "6");
    // Typed as 2000; the box puts in the thousands separator.
    EXPECT_EQ(text(form, "txt3rd"), "2,000");
    EXPECT_TRUE(shown(form, "MSFlexGrid1"));
    // Once a file is in, the read button gives way to CONTINUE (Command7) and the data listing.
    // Saving is not offered, since nothing has been changed yet.
    EXPECT_FALSE(shown(form, "cmdReadFile"));
    EXPECT_TRUE(shown(form, "Command7"));
    EXPECT_TRUE(shown(form, "cmdPrintData"));
    EXPECT_FALSE(shown(form, "cmdSaveData"));
    // Row 1 holds headings, so the first secondary unit is in row 2. Column 0 is the number of the
    // primary unit, and columns 1 to 4 are the identifier, universe, sample and items.
    EXPECT_EQ(grid(form).textMatrix(1, 1), "Secondary Unit ID");
    EXPECT_EQ(grid(form).textMatrix(2, 0), "1");
    EXPECT_EQ(grid(form).textMatrix(2, 1), "101");
    EXPECT_EQ(grid(form).textMatrix(6, 0), "2");
    EXPECT_EQ(grid(form).textMatrix(6, 4), "2");
    // After a read the panel shows the first primary unit.
    EXPECT_EQ(text(form, "txtpunumber"), "1");
    EXPECT_EQ(text(form, "txtid"), "North");
    EXPECT_EQ(text(form, "txtuniverse"), "10");
    EXPECT_EQ(text(form, "txtsample"), "3");

    const QString report = folder.filePath("report.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    click(control<QPushButton>(form, "Command7"));
    const QStringList lines = fileLines(report);
    // Asserted, not expected, since the fixed indexes below, up to 35, need the lines to be there.
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines[2], "Date: 3/7/2025        THREE STAGE ATTRIBUTE APPRAISAL             Time: "
                        "14:05");
    EXPECT_TRUE(lines[4].trimmed().startsWith("NAME OF INPUT FILE: "));
    EXPECT_EQ(lines[35], "OVERALL POINT ESTIMATE OF THE PROPORTION" + QString(19, ' ') + " 22.50%");

    auto& results = ui::forms::get<frmOutAttrThreeStage>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(text(results, "txtauditname"), "Three stage audit");
    EXPECT_EQ(text(results, "txtPUuniv"), "6  ");
    EXPECT_EQ(text(results, "txtPUsample"), "2  ");
    EXPECT_EQ(text(results, "txtSUsample"), "5  ");
    // Third-stage units sampled: 8 + 5 + 6 in North and 10 + 4 in South. The form pads these
    // figures with two trailing blanks, which are part of the expected text.
    EXPECT_EQ(text(results, "txt3rdsample"), "33  ");
    // North projects to 10/3 x (40 x 2/8 + 25 x 1/5 + 0) = 50 and South to 8/2 x (50 x 3/10 + 20 x
    // 2/4) = 100. The 2 sampled units stand for 6, so the total is 6/2 x 150 = 450, and 450 /
    // 2,000 gives the 22.50%.
    EXPECT_EQ(text(results, "txtNumberProjected"), "450  ");
    EXPECT_EQ(text(results, "txtPercent"), "22.50%  ");
    // 450 - 1.2816 x 138.1045 = 273.01, shown rounded and, unlike the boxes above, without
    // trailing blanks.
    EXPECT_EQ(text(results, "txtlwrqty80"), "273");
    EXPECT_EQ(text(results, "txtlwrratio95"), "8.97%");
    EXPECT_EQ(text(results, "txtuprqty95"), "721");
    EXPECT_EQ(text(results, "txtuprratio80"), "31.35%");
    EXPECT_TRUE(shown(results, "txtFileName"));
    mouseClick(control<QLineEdit>(results, "txtPercent"));
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");

    // A second CONTINUE straight after the first finds the data as they were.
    click(control<QPushButton>(results, "Command4"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(text(form, "txtpunumber"), "1");
    // The data listing is offered after a read, but not on return from the results.
    EXPECT_FALSE(shown(form, "cmdPrintData"));
    click(control<QPushButton>(form, "Command7"));
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(text(results, "txtNumberProjected"), "450  ");
}

TEST_F(AttrThreeStageFormTest, GridEditsStoredByDoneAndTotalsFollowThem) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    // With T = 0 the proportion is a ratio based on the listed third-stage universes, so it does
    // not depend on a total typed by the user.
    readSample(form, "0");
    // A click on a row of primary unit 2 shows it in the panel; an identifier typed there lands.
    typeInCell(form, 6, 4, "3");
    // Row 6 belongs to South, so editing there moves the panel from unit 1 to unit 2.
    EXPECT_EQ(text(form, "txtpunumber"), "2");
    EXPECT_EQ(text(form, "txtid"), "South");
    // A pending grid edit swaps CONTINUE for DONE, so an appraisal cannot start from figures that
    // are on the screen but not yet in the sample.
    EXPECT_FALSE(shown(form, "Command7"));
    EXPECT_TRUE(shown(form, "cmdDONE"));
    // A second edit, in unit 1, made while the one in unit 2 is still pending. One DONE has to
    // store both.
    typeInCell(form, 3, 2, "1500");
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(grid(form).textMatrix(3, 2), "1,500");
    EXPECT_EQ(grid(form).textMatrix(6, 4), "3");
    // Grid row 3 is the second secondary unit of North and row 6 the second of South, hence index
    // 1 in both.
    EXPECT_EQ(form.sample()[0].secondary[1].universe, 1500);
    EXPECT_EQ(form.sample()[1].secondary[1].items, 3);
    // Saving is offered now that the stored data differ from the file.
    EXPECT_TRUE(shown(form, "cmdSaveData"));
    EXPECT_TRUE(shown(form, "Command7"));

    const QString report = folder.filePath("edited.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    click(control<QPushButton>(form, "Command7"));
    const QStringList lines = fileLines(report);
    ASSERT_GE(lines.size(), 22);
    // The unit totals and the stage totals are those of the edited data.
    EXPECT_TRUE(lines[15].startsWith("      TOTALS"));
    EXPECT_TRUE(lines[15].contains("1,570")); // 40 + 1,500 + 30
    EXPECT_TRUE(lines[21].contains("6"));     // items of unit 2: 3 + 3
    // Unchanged at 19 + 14, because the edits touched a universe size and an item count, not a
    // sample size.
    EXPECT_EQ(state::programState().attribute.TSUSampleCount, 33);
}

TEST_F(AttrThreeStageFormTest, PanelIdentifierAndOutputOptionsAroundContinue) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    readSample(form);
    // Retypes the identifier the cell already holds. What matters is that row 5 brings South into
    // the panel, so that txtid edits unit 2.
    typeInCell(form, 5, 1, "201");
    auto& id = control<QLineEdit>(form, "txtid");
    id.clear();
    type(id, "South renamed");
    // Leaving the box is what stores the identifier. The check below finds it in the sample
    // without any DONE.
    leave(id);
    EXPECT_EQ(form.sample()[1].id, "South renamed");

    // Before the first CONTINUE after a read, an output choice brings CONTINUE back.
    EXPECT_FALSE(shown(form, "Command7"));
    click(control<QRadioButton>(form, "optScreen"));
    EXPECT_TRUE(shown(form, "Command7"));
    click(control<QPushButton>(form, "Command7"));
    auto& results = ui::forms::get<frmOutAttrThreeStage>();
    click(control<QPushButton>(results, "Command4"));
    // The same steps after a first CONTINUE: the grid edit hides the button again, but now the
    // output option does not bring it back, and a click on the frame does.
    typeInCell(form, 2, 4, "2");
    EXPECT_FALSE(shown(form, "Command7"));
    click(control<QRadioButton>(form, "optScreen"));
    EXPECT_FALSE(shown(form, "Command7"));
    mouseClick(control<QGroupBox>(form, "Frame1"));
    EXPECT_TRUE(shown(form, "Command7"));
    EXPECT_TRUE(shown(form, "Label4"));
}

TEST_F(AttrThreeStageFormTest, SavedDataReadBackIdentical) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    readSample(form);
    typeInCell(form, 2, 4, "3");
    click(control<QPushButton>(form, "cmdDONE"));
    // A copy, since the form's own sample is replaced when the file is read back below.
    const ThreeStageAttributeSample edited = form.sample();
    const QString saved = folder.filePath("saved.dat");
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdSaveData"));
    // The save dialog has to ask before replacing an existing file.
    EXPECT_TRUE(fileDialogs().back().flags & ui::CommonDialog::OverwritePrompt);
    EXPECT_EQ(messageTexts().back(), "Data file " + saved + " was saved.");
    // The button goes away once the data are saved, and returns with the next stored edit.
    EXPECT_FALSE(shown(form, "cmdSaveData"));
    // Numbers are right-aligned in fixed columns: the identifier is padded to column 29, the
    // universe size ends in column 42 and the sample size in column 55.
    EXPECT_EQ(fileLines(saved)[0], "North" + QString(24, ' ') + QString(11, ' ') + "10" +
                                       QString(6, ' ') + QString(6, ' ') + "3");

    reactivate(form);
    EXPECT_TRUE(shown(form, "cmdReadFile"));
    answerNextFileDialog(saved);
    click(control<QPushButton>(form, "cmdReadFile"));
    // Compares the whole sample, identifiers and sizes at every stage, so a field lost or cut by
    // the saved layout would show here.
    EXPECT_EQ(form.sample(), edited);

    answerNextPrinterDialog(true);
    click(control<QPushButton>(form, "cmdPrintData"));
    const auto& listing = printer().pages().at(0);
    // Three heading lines, then one line for each of the 2 primary and 5 secondary units.
    ASSERT_EQ(listing.size(), 3u + 7u);
    EXPECT_EQ(listing[3], "North");

    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optPrinter"));
    click(control<QPushButton>(form, "Command7"));
    // Page 0 is now the report, not the listing printed before it. Unlike the listing, the check
    // is on its last line, which carries the page number.
    EXPECT_EQ(printer().pages().at(0).back(), std::string(71, ' ') + "PAGE: 1");
    // The name shown is that of the file read last, the saved copy, not sample.dat.
    EXPECT_EQ(text(ui::forms::get<frmOutAttrThreeStage>(), "txtFileName"), saved);
}

TEST_F(AttrThreeStageFormTest, MessagesOfTheInputForm) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    // No dialog answer is queued: empty boxes are refused before a file is asked for.
    click(control<QPushButton>(form, "cmdReadFile"));
    EXPECT_EQ(messageTexts().back(), "You have missing information in these boxes.");
    setBox(form, "txtPUuniv", "6");
    setBox(form, "txt3rd", "0");
    // A cancelled dialog gets the same message as a file that cannot be found.
    cancelNextFileDialog();
    click(control<QPushButton>(form, "cmdReadFile"));
    EXPECT_EQ(messageTexts().back(), "Data file not found.  Re-enter.");
    answerNextFileDialog(writeFile("blank.dat", "North 10 1\n\n   101 40 8 2\n"));
    click(control<QPushButton>(form, "cmdReadFile"));
    EXPECT_EQ(messageTexts().back(), "Your data file contains one or more blank lines.");
    // A refused file leaves the grid hidden, and the read button still works for the next attempt.
    EXPECT_FALSE(shown(form, "MSFlexGrid1"));

    answerNextFileDialog(writeFile("sample.dat", kSampleFile));
    click(control<QPushButton>(form, "cmdReadFile"));
    click(control<QPushButton>(form, "cmdinfo"));
    EXPECT_EQ(messageTexts().back(),
              "To view information on another primary unit using the above four boxes, scroll "
              "down to this primary unit and click inside any row for this primary unit.  Be sure "
              "to click the green button before proceding.");
    mouseClick(control<QLineEdit>(form, "txtsample"));
    EXPECT_EQ(messageTexts().back(), "This box is Read Only. No changes can be made.");
    // Reached by keyboard, the panel's sample size is corrected; above the universe it is not.
    auto& sample = control<QLineEdit>(form, "txtsample");
    focus(sample);
    sample.clear();
    // The panel shows North with a universe of 10, so 12 is too large. Both boxes are emptied, not
    // just the one typed in, because either of them could be the wrong one.
    type(sample, "12");
    leave(sample);
    EXPECT_EQ(messageTexts().back(),
              "The sample size must be less than the universe size.  Re-enter both values");
    EXPECT_EQ(text(form, "txtsample"), "");
    EXPECT_EQ(text(form, "txtuniverse"), "");
    auto& universe = control<QLineEdit>(form, "txtuniverse");
    type(universe, "1234");
    // The separator appears while typing; the box has not been left yet.
    EXPECT_EQ(universe.text(), "1,234");

    // The panel's sample no longer matches the listed secondary units: CONTINUE refuses.
    click(control<QPushButton>(form, "Command7"));
    EXPECT_EQ(messageTexts().back(), "The number of secondary units in the sample does not "
                                     "agree with the secondary units listed for primary unit 1");

    // A secondary-unit line short of numbers: CONTINUE and DONE name its primary unit.
    answerNextFileDialog(writeFile("short.dat", "North 10 2\n   101 40 8 2\n   102 25 5 1\n"
                                                "South 8 2\n   10 3\n   202 20 4 2\n"));
    reactivate(form);
    click(control<QPushButton>(form, "cmdReadFile"));
    // South's first line, "10 3", has two values where four are needed. It still takes its row,
    // row 4 after two rows of North, with the identifier left empty, so the gap stays visible to
    // the user.
    EXPECT_EQ(grid(form).textMatrix(4, 1), "");
    click(control<QPushButton>(form, "Command7"));
    EXPECT_EQ(messageTexts().back(),
              "There is missing information for one of your secondary units in primary unit 2");
    // A valid edit in unit 1. DONE checks the whole grid, so the gap in unit 2 blocks it as well,
    // and the message differs from CONTINUE's.
    typeInCell(form, 2, 4, "3");
    click(control<QPushButton>(form, "cmdDONE"));
    EXPECT_EQ(messageTexts().back(), "There is a missing value in the grid for primary unit 2");
    EXPECT_EQ(form.sample()[0].secondary[0].items, 2); // a refused DONE stores nothing
}

// A note among the secondary units is refused at its line, and the grid stays hidden.
TEST_F(AttrThreeStageFormTest, ALineOfWordsAmongTheSecondaryUnitsIsNamedByItsLine) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    setBox(form, "txtPUuniv", "6");
    setBox(form, "txt3rd", "0");
    answerNextFileDialog(writeFile("note.dat", "North      10   3\n"
                                               "   101     40    8    2\n"
                                               "   Checked by the auditor\n"
                                               "   102     25    5    1\n"
                                               "   103     30    6    0\n"
                                               "South       8   2\n"
                                               "   201     50   10    3\n"
                                               "   202     20    4    2\n"));
    click(control<QPushButton>(form, "cmdReadFile"));
    EXPECT_EQ(messageTexts().back(),
              "The program cannot read your data file.  Check the format of this file.  Line 3 "
              "holds \"Checked\" where a secondary unit's numbers stand: a line of words is a "
              "heading or a note, not a unit, and is not read as one; leave it out of the data "
              "file.");
    EXPECT_FALSE(shown(form, "MSFlexGrid1"));
}

TEST_F(AttrThreeStageFormTest, ScrollingKeepsTheEditOfTheFirstIdentifier) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    setBox(form, "txtPUuniv", "20");
    setBox(form, "txt3rd", "0");
    // Fourteen secondary units in all, to make the grid long enough to scroll.
    QByteArray big = "Big 30 12\n";
    for (int j = 1; j <= 12; ++j) {
        big += "   " + QByteArray::number(j) + " 40 4 1\n";
    }
    big += "Small 5 2\n   1 40 4 1\n   2 40 4 0\n";
    answerNextFileDialog(writeFile("big.dat", big));
    click(control<QPushButton>(form, "cmdReadFile"));
    // Row 2 is the first data row, so scrolling to the bottom moves it out of view while its edit
    // is still not stored by DONE.
    typeInCell(form, 2, 1, "77");
    grid(form).verticalScrollBar()->setValue(grid(form).verticalScrollBar()->maximum());
    EXPECT_EQ(grid(form).textMatrix(2, 1), "77");
}

TEST_F(AttrThreeStageFormTest, MainMenuAndTheCloseBoxClearTheFileNames) {
    auto& form = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    readSample(form);
    click(control<QPushButton>(form, "Command7"));
    auto& results = ui::forms::get<frmOutAttrThreeStage>();
    EXPECT_TRUE(shown(results, "txtFileName"));
    // Queued before the close, which asks whether to exit the program; No keeps it running.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageBoxes().back().text, "Do you want to exit TOLVANE?");
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    // Closing the results also resets the input form: the sample is emptied and the dialog forgets
    // its file name.
    EXPECT_TRUE(form.sample().empty());
    EXPECT_EQ(control<ui::CommonDialog>(form, "CommonDialog1").FileName, "");

    // Opened again from the menu, the form starts as it did the first time, with the read button
    // shown and the grid hidden.
    auto& again = openFromMenu<frmAttrThreeStage>("mnuattr3stage");
    EXPECT_TRUE(shown(again, "cmdReadFile"));
    EXPECT_FALSE(shown(again, "MSFlexGrid1"));
    // Command6 leads back to the main menu.
    click(control<QPushButton>(again, "Command6"));
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

} // namespace
