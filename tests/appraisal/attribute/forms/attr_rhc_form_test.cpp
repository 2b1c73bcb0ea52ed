// The two- and three-stage RHC attribute appraisals driven from their menu items: the data file,
// the unit file, the grid, CONTINUE with the report to a text file and the printer, the results
// form, "Previous Screen" and "Main Menu", and the messages for damaged files.  The figures are
// those of the appraisals' worked examples (rhc_attribute_appraisal_test.cpp).
#include "support/forms/grid_form_test.h"

#include "appraisal/attribute/rhc_three_stage/forms/frmAttrRHC3Stage.h"
#include "appraisal/attribute/rhc_three_stage/forms/frmOutAttrRHC3Stage.h"
#include "appraisal/attribute/rhc_two_stage/forms/frmAttrRHC2Stage.h"
#include "appraisal/attribute/rhc_two_stage/forms/frmOutAttrRHC2Stage.h"
#include "platform/ui/editable_grid.h"
#include "platform/ui/form_registry.h"
#include "state/program_state.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::attribute::forms;

class AttrRhcFormTest : public testsupport::GridFormTest {
protected:
    // Each answer is queued before its click, because the dialog is opened and answered while the
    // click runs. The data file has to come first: the two-stage form keeps the unit file's button
    // hidden until a data file has been accepted.
    void openFiles(QObject& form, const QString& data, const QString& units) {
        answerNextFileDialog(fixture("rhc_attribute/" + data));
        click(control<QPushButton>(form, "cmdOpenData"));
        answerNextFileDialog(fixture("rhc_attribute/" + units));
        click(control<QPushButton>(form, "cmdOpenPU"));
    }
    // Every unit's row shows whole in the grid, below the heading rows, without scrolling, and
    // no column is narrower than its texts.
    static void expectEveryUnitShows(ui::EditableGrid& g, int units) {
        // Lets pending layout and resize events run first; the cell rectangles read below could
        // otherwise date from before the grid took its final size.
        QCoreApplication::processEvents();
        const QRect room = g.viewport()->rect();
        // Rows here are one behind those of textMatrix: row 0 is textMatrix row 1, the second
        // heading row, so the first unit is row 1 here and row 2 there.
        for (int row = 0; row <= units; ++row) { // the second heading row, then the units
            for (int c = 0; c < g.columnCount(); ++c) {
                EXPECT_TRUE(room.contains(g.visualRect(g.model()->index(row, c))))
                    << "row " << row << ", column " << c;
            }
        }
        EXPECT_FALSE(g.horizontalScrollBar()->isVisible());
        for (int row = 0; row <= units; ++row) {
            for (int c = 0; c < g.columnCount(); ++c) {
                const QString cell = g.item(row, c)->text();
                EXPECT_LT(g.fontMetrics().horizontalAdvance(cell), g.columnWidth(c))
                    << cell.toStdString();
            }
        }
    }
    // "Text File, Printer, and Screen", then CONTINUE; the report file's lines.
    QStringList runToAll(QObject& form) {
        const QString report = folder.filePath("report.txt");
        // Both answers are set up before the clicks that call for them. The report is complete
        // when the CONTINUE click returns, so its lines can be read at once.
        answerNextFileDialog(report);
        answerNextPrinterDialog(true);
        click(control<QRadioButton>(form, "optAll"));
        click(control<QPushButton>(form, "Command7"));
        return fileLines(report);
    }
};

TEST_F(AttrRhcFormTest, TwoStageFromTheMenuThroughBothFilesToTheResults) {
    auto& form = openFromMenu<frmAttrRHC2Stage>("mnuattrrhc2");
    // The form leads through its steps by the buttons it shows: first the data file, then the unit
    // file, and CONTINUE only after both have been read.
    EXPECT_TRUE(shown(form, "cmdOpenData"));
    EXPECT_FALSE(shown(form, "cmdOpenPU"));
    EXPECT_FALSE(shown(form, "Command7"));
    EXPECT_EQ(grid(form).textMatrix(1, 1), "Primary Unit ID");
    type(control<QLineEdit>(form, "txtauditname"), "RHC audit");

    openFiles(form, "two_stage_data.txt", "two_stage_summary.txt");
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    EXPECT_FALSE(shown(form, "cmdOpenData"));
    EXPECT_FALSE(shown(form, "cmdOpenPU"));
    EXPECT_TRUE(shown(form, "Command7"));
    EXPECT_TRUE(shown(form, "cmdPrintData"));
    EXPECT_EQ(grid(form).textMatrix(2, 0), "1");
    EXPECT_EQ(grid(form).textMatrix(2, 1), "PU-1");
    // The leading blank belongs to the text of this cell; the counts in columns 3 and 4 have none.
    EXPECT_EQ(grid(form).textMatrix(2, 2), " 100");
    EXPECT_EQ(grid(form).textMatrix(3, 3), "8");
    EXPECT_EQ(grid(form).textMatrix(3, 4), "0");
    expectEveryUnitShows(grid(form), 2);

    const QStringList lines = runToAll(form);
    ASSERT_EQ(lines.size(), 62);
    EXPECT_EQ(lines[2], "Date: 3/7/2025" + QString(10, ' ') + "TWO STAGE RHC ATTRIBUTE APPRAISAL" +
                            QString(10, ' ') + "Time: 14:05");
    EXPECT_EQ(lines[22], "  1  PU-1" + QString(32, ' ') + "100" + QString(12, ' ') + "50" +
                             QString(11, ' ') + "200" + QString(5, ' ') + "3");
    EXPECT_EQ(lines[56], "LOWER LIMIT" + QString(29, ' ') + "8" + QString(15, ' ') + "-13" +
                             QString(15, ' ') + "-31");
    EXPECT_FALSE(printer().pages().empty());
    EXPECT_EQ(state::programState().DataFormat, state::DataFormatCode::Difference);

    // The registry hands back the results form that the run has shown. The input form is only
    // hidden, which is why the reference to it can still be used after Previous Screen.
    auto& results = ui::forms::get<frmOutAttrRHC2Stage>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(results.windowTitle(), "Attribute - RHC Two Stage Appraisal Output");
    EXPECT_EQ(text(results, "txtauditname"), "RHC audit");
    // The counts end in two blanks and the limits in none, and this field alone among those
    // checked with numbers lacks the leading blank. The exact texts are compared, blanks included.
    EXPECT_EQ(text(results, "txtPUsample"), "2  ");
    EXPECT_EQ(text(results, "txtPUuniv"), " 5  ");
    EXPECT_EQ(text(results, "txtSUuniv"), " 180  ");
    EXPECT_EQ(text(results, "txtSUsample"), " 18  ");
    EXPECT_EQ(text(results, "txtNumberProjected"), " 80  ");
    EXPECT_EQ(text(results, "txtstderror"), " 57  ");
    EXPECT_EQ(text(results, "txtlwr80"), " 8");
    // A lower limit below zero is shown as 0 on the form, while the report line checked above
    // prints it as -31. The 80 percent limit of 8 is positive and reads the same in both.
    EXPECT_EQ(text(results, "txtlwr95"), " 0");
    EXPECT_EQ(text(results, "txtupr95"), " 191");

    // Previous Screen: the input form without CONTINUE; Main Menu resets it.
    click(control<QPushButton>(results, "Command4"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(shown(form, "Command7"));
    click(control<QPushButton>(form, "Command6"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(text(form, "txtauditname").isEmpty());
    // Main Menu has to clear the units read from the files as well as the visible fields, or the
    // next appraisal would start with old data.
    EXPECT_TRUE(form.units().empty());
}

TEST_F(AttrRhcFormTest, ThreeStageFromTheMenuThroughBothFilesToTheResults) {
    auto& form = openFromMenu<frmAttrRHC3Stage>("mnuattrrhc3");
    EXPECT_EQ(form.windowTitle(), "Attribute - RHC Three-Stage");
    EXPECT_EQ(grid(form).textMatrix(1, 3), "Characteristic of Interest");
    type(control<QLineEdit>(form, "txtauditname"), "Three stage RHC");
    openFiles(form, "three_stage_data.txt", "three_stage_units.txt");
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    // This grid has one row for each secondary unit, with the primary unit's name in column 0 and
    // the indented secondary unit in column 1. Rows 2 to 5 hold four secondary units, which is why
    // 4 is passed below although the sample has only two primary units.
    EXPECT_EQ(grid(form).textMatrix(2, 0), "PU one");
    EXPECT_EQ(grid(form).textMatrix(2, 1), "  SU 1");
    EXPECT_EQ(grid(form).textMatrix(2, 2), " 10");
    EXPECT_EQ(grid(form).textMatrix(5, 0), "PU two");
    EXPECT_EQ(grid(form).textMatrix(5, 3), "0");
    expectEveryUnitShows(grid(form), 4);

    const QStringList lines = runToAll(form);
    ASSERT_GT(lines.size(), 70);
    EXPECT_EQ(lines[2], "Date: 3/7/2025" + QString(6, ' ') + "THREE STAGE RHC ATTRIBUTE APPRAISAL" +
                            QString(9, ' ') + "Time: 14:05");
    // The search is for a whole equal line anywhere in the report, so the spacing is fixed but the
    // position is not.
    EXPECT_TRUE(lines.contains("PROJECTED QUANTITY IN UNIVERSE" + QString(24, ' ') + "132"));
    EXPECT_TRUE(lines.contains("LOWER LIMIT" + QString(28, ' ') + "48" + QString(16, ' ') + "25" +
                               QString(17, ' ') + "4"));
    EXPECT_FALSE(printer().pages().empty());

    auto& results = ui::forms::get<frmOutAttrRHC3Stage>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(text(results, "txtPUsample"), "2  ");
    EXPECT_EQ(text(results, "txtPUuniv"), " 4  ");
    EXPECT_EQ(text(results, "txtSUuniv"), " 7  ");
    EXPECT_EQ(text(results, "txtSUsample"), " 4  ");
    EXPECT_EQ(text(results, "txtNumberProjected"), " 132  ");
    EXPECT_EQ(text(results, "txtstderror"), " 65  ");
    EXPECT_EQ(text(results, "txtlwr95"), " 4");
    EXPECT_EQ(text(results, "txtupr95"), " 260");

    // This button leaves the results without going back through the input form, as the two-stage
    // test does, and must still clear the records held there.
    click(control<QPushButton>(results, "Command2"));
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.records().empty());
}

TEST_F(AttrRhcFormTest, DamagedFilesAreRefusedNamingTheLineAndNothingIsKept) {
    auto& two = openFromMenu<frmAttrRHC2Stage>("mnuattrrhc2");
    answerNextFileDialog(fixture("rhc_attribute/two_stage_data_letters.txt"));
    click(control<QPushButton>(two, "cmdOpenData"));
    // The message list is not emptied between the steps, so the expected size grows by one with
    // each refusal, and a second message for the same file would break the count.
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts().back(),
              "The program cannot read your data file.  Check the format of this file.  Line 2 "
              "holds \"1x\", digits joined to letters or signs, which the program would read as "
              "a number only by dropping part of what is written; put a blank between the number "
              "and the text, or leave the text out.");
    EXPECT_FALSE(shown(two, "cmdOpenPU"));

    // A refusal leaves the form usable: a readable data file is accepted next, and this time the
    // unit file is the one refused.
    openFiles(two, "two_stage_data.txt", "two_stage_units_three_numbers.txt");
    ASSERT_EQ(messageTexts().size(), 2);
    EXPECT_EQ(messageTexts().back(), "The program cannot read your P.U. file.  Check the format "
                                     "of this file.  Line 2 does not hold four numbers.");
    EXPECT_FALSE(shown(two, "Command7"));
    EXPECT_TRUE(two.units().empty());
    click(control<QPushButton>(two, "Command6"));

    auto& three = openFromMenu<frmAttrRHC3Stage>("mnuattrrhc3");
    // Here the two files disagree with each other, which can be found only once both are read and
    // the records are counted against the secondary units.
    openFiles(three, "three_stage_data_short.txt", "three_stage_units.txt");
    ASSERT_EQ(messageTexts().size(), 3);
    EXPECT_EQ(messageTexts().back(),
              "The number of records in your data file does not agree with the number of "
              "secondary units in your P.U./S.U. file.");
    EXPECT_FALSE(shown(three, "Command7"));
    EXPECT_TRUE(three.units().secondaries.empty());
}

} // namespace
