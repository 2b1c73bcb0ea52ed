// The stratified variable sample size from its menu item: the input form, the strata dialog,
// both totals with their reports and results forms, and the notes form.  Figures come from
// tests/samplesize/reference/stratified_sizes.py.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/twips.h"
#include "samplesize/forms/frmNOTES.h"
#include "samplesize/forms/frmStratSampleKnown.h"
#include "samplesize/forms/frmStrataInfo.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "samplesize/forms/frmVarSampleStratOutput.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using namespace tolvane::samplesize::forms;
using tolvane::testsupport::FormTest;

// The figures are texts as a user types them, so each case also goes through the dialog's own
// reading, rounding and formatting.
struct Stratum {
    QString name, mean, stdDev, universe;
};

// Drives the input form and, through queued handlers, the modal dialogs that open while OK or a
// note button is being handled.
class StratifiedSampleSizeFormTest : public FormTest {
protected:
    frmVarSampleSizeStrat& openForm() {
        return openFromMenu<frmVarSampleSizeStrat>("mnuVarSampleStratified");
    }

    // Enters the box, types and leaves it, because a box may check or reformat its text on
    // leaving. The old text is not cleared here; a case that replaces a value clears the box
    // first.
    void typeInto(QLineEdit& box, const QString& text) {
        focus(box);
        type(box, text);
        leave(box);
    }

    // Describes the strata in the dialog, stratum by stratum with NEXT, and presses OK.
    void answerStrata(const std::vector<Stratum>& strata) {
        // The handler runs later, when OK on the input form opens the dialog, so this must be
        // called before that click. The strata are captured by value because the caller's list,
        // often a temporary, may be gone by then.
        onNextModal(QStringLiteral("frmStrataInfo"), [this, strata](ui::TolvaneForm& f) {
            auto& dialog = static_cast<frmStrataInfo&>(f);
            for (std::size_t i = 0; i < strata.size(); ++i) {
                if (i > 0) {
                    // NEXT is pressed before each stratum but the first, so the dialog still shows
                    // the last stratum when OK is pressed.
                    click(*dialog.Command1);
                }
                typeInto(*dialog.txtName, strata[i].name);
                typeInto(*dialog.txtMean, strata[i].mean);
                typeInto(*dialog.txtStdDev, strata[i].stdDev);
                typeInto(*dialog.txtUnivSize, strata[i].universe);
            }
            click(*dialog.Command4);
        });
    }

    // Universe times deviation gives 10,000, 10,000 and 1,000. A total of 100 shared in that
    // proportion is 47.6, 47.6 and 4.8, which become 48, 48 and 5. They add up to 101, one more
    // than requested, and so bring out the note about the total.
    const std::vector<Stratum> kKnownStrata = {
        {"North", "50", "10", "1000"}, {"South", "40", "20", "500"}, {"East", "100", "5", "200"}};
    // Universe times deviation gives 50,000, 80,000 and 500, together 130,500. East's share is so
    // small that its size is lifted to 2, which the results cases look for.
    const std::vector<Stratum> kUnknownStrata = {
        {"North", "100", "50", "1000"}, {"South", "500", "400", "200"}, {"East", "40", "10", "50"}};
};

// Goes through what the form shows and hides before any run: the options at first showing, both
// "All" boxes, the "Other" precision and the switch to a known total.
TEST_F(StratifiedSampleSizeFormTest, FirstShowingAndTheCheckBoxes) {
    auto& form = openForm();
    EXPECT_TRUE(form.optUnknown->isChecked());
    EXPECT_TRUE(form.optOutScreen->isChecked());
    EXPECT_TRUE(form.Frame3->isVisible());
    EXPECT_FALSE(form.txtSampleSize->isVisible());
    // With the total unknown, OK is hidden at first; the cases below click in the strata box
    // before they need it.
    EXPECT_FALSE(form.cmdOK->isVisible());

    click(*form.chkAll1);
    for (QCheckBox* box : form.levelBoxes()) {
        EXPECT_TRUE(box->isChecked());
    }
    EXPECT_TRUE(form.chkAll1->isChecked());
    // Unticking one level takes the tick off "All" but leaves the other levels alone.
    click(*form.chk90);
    EXPECT_FALSE(form.chkAll1->isChecked());
    EXPECT_TRUE(form.chk99->isChecked());

    click(*form.chkAll2);
    EXPECT_TRUE(form.chk15->isChecked());
    // "Other" is left out of "All", since it needs a number from the user.
    EXPECT_FALSE(form.chkOther->isChecked());

    // The click opens an input box for the precision, so its answer has to be waiting.
    answerNextInputBox(QStringLiteral("20"));
    click(*form.chkOther);
    EXPECT_EQ(form.chkOther->text(), QStringLiteral("20%"));
    EXPECT_EQ(state::programState().sampleSize.OtherPrecision, 20);
    // A second click takes the tick off again and gives the box back its plain label.
    click(*form.chkOther);
    EXPECT_EQ(form.chkOther->text(), QStringLiteral("Other"));
    EXPECT_FALSE(form.chkAll2->isChecked());

    // A precision of 0, or one that rounds to 100, cannot be reached.
    answerNextInputBox(QStringLiteral("0"));
    click(*form.chkOther);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("This value must be greater than 0%."));
    answerNextInputBox(QStringLiteral("99.999"));
    click(*form.chkOther);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("This value must be less than 100%."));
    // A refused precision leaves the box unticked, so no run can start with it.
    EXPECT_FALSE(form.chkOther->isChecked());

    click(*form.optKnown);
    EXPECT_FALSE(form.Frame3->isVisible());
    EXPECT_TRUE(form.cmdOK->isVisible());
    // The letter is dropped while typing, and leaving the box puts in the separators.
    typeInto(*form.txtSampleSize, QStringLiteral("1234567a"));
    EXPECT_EQ(form.txtSampleSize->text(), QStringLiteral("1,234,567"));
}

// OK reports one fault at a time, in a fixed order. Each step cures just the fault reported last,
// so the next click reaches the next check.
TEST_F(StratifiedSampleSizeFormTest, InputChecksBeforeTheStrata) {
    auto& form = openForm();
    click(*form.optKnown);
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("You must specify the total sample size."));
    typeInto(*form.txtSampleSize, QStringLiteral("5"));
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("You must specify the number of strata."));
    typeInto(*form.txtstrata, QStringLiteral("501"));
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("The maximum number of strata is 500."));
    // The refused number is wiped, which is why the 3 can be typed next without clearing the box.
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
    typeInto(*form.txtstrata, QStringLiteral("3"));
    click(*form.cmdOK);
    // Three strata need a total of at least 6, and 5 is one short. Unlike the strata box, the
    // total keeps its text.
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The total sample size must be at least 2 for each stratum."));
    EXPECT_EQ(form.txtSampleSize->text(), QStringLiteral("5"));
    EXPECT_TRUE(form.isVisible());
}

// Plays a whole session in the dialog: a name too long, OK pressed too early, a universe too
// small, a step back and a correction, until the last OK is accepted and the run goes on.
TEST_F(StratifiedSampleSizeFormTest, StrataDialogStoresChecksAndSteps) {
    auto& form = openForm();
    typeInto(*form.txtstrata, QStringLiteral("2"));
    mouseClick(*form.txtstrata);
    ASSERT_TRUE(form.cmdOK->isVisible());
    onNextModal(QStringLiteral("frmStrataInfo"), [this](ui::TolvaneForm& f) {
        auto& dialog = static_cast<frmStrataInfo&>(f);
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Information for Stratum 1"));
        // These are 17 letters, one more than the limit, so only the Q is cut off.
        typeInto(*dialog.txtName, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        EXPECT_EQ(messageTexts().last(),
                  QStringLiteral("Stratum Name has been truncated to 16 characters."));
        EXPECT_EQ(dialog.txtName->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        typeInto(*dialog.txtMean, QStringLiteral("2.125"));
        typeInto(*dialog.txtStdDev, QStringLiteral("0.5"));
        typeInto(*dialog.txtUnivSize, QStringLiteral("25000"));
        // OK checks all strata, not only the one on the screen: stratum 1 is complete, but stratum
        // 2 has no name yet.
        click(*dialog.Command4);
        EXPECT_EQ(messageTexts().last(), QStringLiteral("You have an invalid ID in stratum 2"));
        // The refusal left the dialog open at stratum 1, so NEXT now leads to stratum 2.
        click(*dialog.Command1);
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Information for Stratum 2"));
        EXPECT_TRUE(dialog.txtName->text().isEmpty());
        typeInto(*dialog.txtName, QStringLiteral("Two"));
        typeInto(*dialog.txtMean, QStringLiteral("7"));
        typeInto(*dialog.txtStdDev, QStringLiteral("1"));
        // A universe of 1 can be typed and left without complaint; it is refused only when OK is
        // pressed.
        typeInto(*dialog.txtUnivSize, QStringLiteral("1"));
        click(*dialog.Command1); // the last stratum stays
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Information for Stratum 2"));
        click(*dialog.Command4);
        EXPECT_EQ(messageTexts().last(),
                  QStringLiteral("The universe size must be at least 2 in stratum 2"));
        click(*dialog.Command2);
        // The mean was rounded to two places with the half going up: 2.125 became 2.13, where half
        // to even would give 2.12. The deviation below shows no zero before its point.
        EXPECT_EQ(dialog.txtMean->text(), QStringLiteral("2.13"));
        EXPECT_EQ(dialog.txtStdDev->text(), QStringLiteral(".50"));
        EXPECT_EQ(dialog.txtUnivSize->text(), QStringLiteral("25,000"));
        click(*dialog.Command1);
        // The box still holds the refused 1, and typing alone would add to it.
        dialog.txtUnivSize->clear();
        typeInto(*dialog.txtUnivSize, QStringLiteral("9"));
        click(*dialog.Command4);
    });
    click(*form.cmdOK);
    // The total was left as unknown, the first choice of the form, so this results form is the one
    // to appear.
    EXPECT_TRUE(ui::forms::get<frmVarSampleStratOutput>().isVisible());
    const auto& sizes = state::programState().stratifiedSize;
    // The state holds the rounded mean, not the 2.125 that was typed. The arrays are counted from
    // 1, so index 1 is the first stratum.
    EXPECT_EQ(sizes.StratumMean[1], 2.13);
    EXPECT_EQ(sizes.StratumUniverseSize[2], 9);
}

// Follows a run with a known total through the pages for the strata, the total page and the notes,
// and back to the main menu.
TEST_F(StratifiedSampleSizeFormTest, KnownTotalResultsNotesAndMainMenu) {
    auto& form = openForm();
    typeInto(*form.txtstrata, QStringLiteral("3"));
    click(*form.optKnown);
    typeInto(*form.txtSampleSize, QStringLiteral("100"));
    answerStrata(kKnownStrata);
    click(*form.cmdOK);

    auto& results = ui::forms::get<frmStratSampleKnown>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.chkAll1->isChecked()); // no level was ticked: all four were taken
    EXPECT_EQ(results.lblStratum->text(), QStringLiteral(" Results for  Stratum 1"));
    EXPECT_EQ(results.txtSampleSize->text(), QStringLiteral("48"));
    // The ratio is taken from the sizes after rounding: 48 / 101 is 47.52%, while the share before
    // rounding would be 47.62%.
    EXPECT_EQ(results.txtratio->text(), QStringLiteral("47.52%"));
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("50.00"));
    EXPECT_EQ(results.txtUnivSize->text(), QStringLiteral("1,000"));
    EXPECT_EQ(results.txt11->text(), QStringLiteral("2.87%"));
    EXPECT_EQ(results.txt14->text(), QStringLiteral("5.77%"));
    EXPECT_TRUE(results.cmdNOTE->isVisible());

    click(*results.Command2);
    click(*results.Command2);
    // Two steps on is East, whose small size carries a mark that the 48 of the first stratum does
    // not.
    EXPECT_EQ(results.txtSampleSize->text(), QStringLiteral("5 (*)"));
    // The input form's box no longer bounds the pages: the run's three strata do.
    form.txtstrata->setText(QStringLiteral("9"));
    // The page is already the last one, so this press must change nothing; with the box's 9 as the
    // bound it would run on to a fourth stratum.
    click(*results.Command2);
    EXPECT_EQ(results.lblStratum->text(), QStringLiteral(" Results for  Stratum 3"));
    EXPECT_EQ(state::programState().stratifiedSize.CurrentSizeStratum, 3);

    click(*results.Command4);
    EXPECT_EQ(results.lblStratum->text(), QStringLiteral("   Overall        Results"));
    EXPECT_EQ(results.lblSummary->text(), QStringLiteral(" Overall Summary"));
    // The total page shows the 100 that was requested, though the sizes add up to 101; the mark
    // points to the note that gives both figures.
    EXPECT_EQ(results.txtSampleSize->text(), QStringLiteral("100 (!)"));
    // The mean is weighted by universe: (50,000 + 20,000 + 20,000) / 1,700 = 52.94.
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("52.94"));
    // The overall deviation takes in the distance between the strata means as well as the spread
    // inside the strata: the root of 179.4 + 314.9 is 22.23. The spread inside alone would give
    // only 13.39.
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("22.23"));
    EXPECT_EQ(results.txtUnivSize->text(), QStringLiteral("1,700"));
    EXPECT_FALSE(results.txtratio->isVisible());
    click(*results.Command3); // from the total page: stratum 1
    EXPECT_EQ(results.txtSampleSize->text(), QStringLiteral("48"));

    onNextModal(QStringLiteral("frmNOTES"), [this](ui::TolvaneForm& f) {
        auto& notes = static_cast<frmNOTES&>(f);
        EXPECT_TRUE(notes.Label1->isVisible());
        // No stratum was taken whole, so the second note is hidden and the third moves up into its
        // place, with the button following it.
        EXPECT_FALSE(notes.Label2->isVisible());
        EXPECT_TRUE(notes.Label3->isVisible());
        EXPECT_EQ(notes.Label3->y(), ui::twipsToPixels(1440));
        EXPECT_EQ(notes.cmdprevious->y(), ui::twipsToPixels(2160));
        EXPECT_TRUE(notes.Label3->text().contains(QStringLiteral("calculated (101)")));
        EXPECT_TRUE(notes.Label3->text().contains(QStringLiteral("requested (100).")));
        click(*notes.cmdprevious);
    });
    // The notes are opened from the total page on purpose, to see that closing them brings the
    // results back at stratum 1.
    click(*results.Command4);
    click(*results.cmdNOTE);
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(results.lblStratum->text(), QStringLiteral(" Results for  Stratum 1"));

    mouseClick(*results.txtMean);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("This form is Read Only. No changes can be made."));

    // The main menu button also clears the input form, including the 9 set above, and goes back to
    // the unknown total.
    click(*results.Command1);
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(form.txtSampleSize->text().isEmpty());
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
    EXPECT_TRUE(form.optUnknown->isChecked());
    EXPECT_FALSE(form.chk80->isChecked());
}

// Runs one level and one precision, so a single cell of the results grid is filled, and checks the
// same figures on the screen and in the text file.
TEST_F(StratifiedSampleSizeFormTest, UnknownTotalToTextFileAndResults) {
    auto& form = openForm();
    typeInto(*form.txtstrata, QStringLiteral("3"));
    mouseClick(*form.txtstrata);
    click(*form.chk95);
    click(*form.chk5);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strata.txt"));
    answerNextFileDialog(path);
    click(*form.optOutDisk);
    answerStrata(kUnknownStrata);
    click(*form.cmdOK);

    auto& results = ui::forms::get<frmVarSampleStratOutput>();
    ASSERT_TRUE(results.isVisible());
    // The row stands for the precision and the column for the level: row 3 is 5%, column 3 is 95%.
    // The first cell was not asked for and stays empty, and row 6 belongs to "Other", which is not
    // ticked.
    EXPECT_EQ(results.cell(3, 3)->text(), QStringLiteral("107"));
    EXPECT_EQ(results.cell(1, 1)->text(), QString());
    EXPECT_FALSE(results.cell(6, 1)->isVisible());
    // Here the ratio is the share of universe times deviation: 50,000 / 130,500 is 38.31%.
    EXPECT_EQ(results.txtratio->text(), QStringLiteral("38.31%"));
    EXPECT_TRUE(results.cmdNOTE->isVisible());
    click(*results.Command2);
    click(*results.Command2);
    // East's share of about 280 is only 1.07, yet the size is 2. The ratio keeps the share itself,
    // 500 / 130,500 or 0.38%, and not 2 / 280.
    EXPECT_EQ(results.cell(3, 3)->text(), QStringLiteral("2 (*)"));
    EXPECT_EQ(results.txtratio->text(), QStringLiteral("0.38%"));
    click(*results.Command4);
    // The total is the sum of the sizes after the lift to 2: 107 + 171 + 2 = 280.
    EXPECT_EQ(results.cell(3, 3)->text(), QStringLiteral("280"));
    EXPECT_EQ(results.txtMean->text(), QStringLiteral("161.60"));
    // As with a known total, the means' distances count too: the root of 27,604 + 21,949.44 is
    // 222.61.
    EXPECT_EQ(results.txtStdDev->text(), QStringLiteral("222.61"));
    EXPECT_EQ(results.txtUnivSize->text(), QStringLiteral("1,250"));
    EXPECT_FALSE(results.txtratio->isVisible());
    click(*results.Command2); // from the total page: stratum 1
    EXPECT_EQ(results.lblStratum->text(), QStringLiteral(" Results for  Stratum 1"));

    const QStringList lines = fileLines(path);
    // Asserted because the lines are then read by position.
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines.at(2), QStringLiteral("Date: 3/7/2025") + QString(12, ' ') +
                               QStringLiteral("Sample Size Determination") + QString(17, ' ') +
                               QStringLiteral("Time: 14:05"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Sample Sizes for Stratum 3: East")));
    // Whole lines are compared, so the blanks that stand for the empty 99 percent column at the
    // end are needed for a match.
    EXPECT_TRUE(lines.contains(QStringLiteral("Precision  5%   ") + QString(26, ' ') +
                               QStringLiteral("280") + QString(11, ' ')));

    onNextModal(QStringLiteral("frmNOTES"), [this](ui::TolvaneForm& f) {
        auto& notes = static_cast<frmNOTES&>(f);
        EXPECT_TRUE(notes.Label1->isVisible());
        EXPECT_FALSE(notes.Label2->isVisible());
        EXPECT_FALSE(notes.Label3->isVisible());
        // With only the first note showing, the button moves up to where the second note would
        // start.
        EXPECT_EQ(notes.cmdprevious->y(), ui::twipsToPixels(1440));
        click(*notes.cmdprevious);
    });
    click(*results.cmdNOTE);
    EXPECT_TRUE(results.isVisible());

    // Going back shows the input form but does not hide the results, and OK is hidden again
    // although the number of strata is still in its box.
    click(*results.cmdBack);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.cmdOK->isVisible());

    // Answering No to the exit question does not keep the results open: both forms go, the input
    // is cleared and the main menu appears.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageBoxes().back().text, QStringLiteral("Do you want to exit TOLVANE?"));
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
}

// Sharing 100 by universe times deviation, 100 to 200, would ask for about 33 and 67, more than
// the 10 and 20 there are.
TEST_F(StratifiedSampleSizeFormTest, KnownTotalOverTheUniverseShowsEveryNote) {
    // (1, 10, 10), (1, 10, 20) with a total of 100: both strata taken whole, total 30.
    auto& form = openForm();
    typeInto(*form.txtstrata, QStringLiteral("2"));
    click(*form.optKnown);
    typeInto(*form.txtSampleSize, QStringLiteral("100"));
    click(*form.chk95);
    answerStrata({{"A", "1", "10", "10"}, {"B", "1", "10", "20"}});
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmStratSampleKnown>();
    ASSERT_TRUE(results.isVisible());
    // The run writes the total it could reach back into the input form's box, in place of the 100
    // that was typed.
    EXPECT_EQ(form.txtSampleSize->text(), QStringLiteral("30"));
    // Two marks share one pair of brackets: the size is small, and the stratum is taken whole.
    EXPECT_EQ(results.txtSampleSize->text(), QStringLiteral("10 (*,#)"));
    EXPECT_FALSE(results.txt11->isVisible());
    EXPECT_TRUE(results.txt13->isVisible());
    // A stratum taken whole leaves no sampling error, so its precision is zero, shown without a
    // digit before the point.
    EXPECT_EQ(results.txt13->text(), QStringLiteral(".00%"));
    click(*results.Command4);
    EXPECT_EQ(results.txtSampleSize->text(), QStringLiteral("30 (!)"));
    EXPECT_TRUE(printer().pages().empty());

    onNextModal(QStringLiteral("frmNOTES"), [this](ui::TolvaneForm& f) {
        auto& notes = static_cast<frmNOTES&>(f);
        EXPECT_TRUE(notes.Label1->isVisible());
        EXPECT_TRUE(notes.Label2->isVisible());
        EXPECT_TRUE(notes.Label3->isVisible());
        // With all three notes showing, nothing moves up: the third note stands below the second
        // and the button below that.
        EXPECT_EQ(notes.Label2->y(), ui::twipsToPixels(1440));
        EXPECT_EQ(notes.Label3->y(), ui::twipsToPixels(2520));
        EXPECT_EQ(notes.cmdprevious->y(), ui::twipsToPixels(3240));
        EXPECT_TRUE(notes.Label3->text().contains(QStringLiteral("calculated (30)")));
        click(*notes.cmdprevious);
    });
    click(*results.cmdNOTE);
    EXPECT_EQ(results.lblStratum->text(), QStringLiteral(" Results for  Stratum 1"));
}

// Ticks only "Other" among the precisions, so row 6 is the one row with figures.
TEST_F(StratifiedSampleSizeFormTest, OtherPrecisionRowOnTheResults) {
    auto& form = openForm();
    typeInto(*form.txtstrata, QStringLiteral("3"));
    mouseClick(*form.txtstrata);
    click(*form.chk80);
    answerNextInputBox(QStringLiteral("7.5"));
    click(*form.chkOther);
    answerStrata(kUnknownStrata);
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmVarSampleStratOutput>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_TRUE(results.Label11->isVisible());
    // The row's label is the precision typed by the user, not the word "Other".
    EXPECT_EQ(results.Label11->text(), QStringLiteral("7.5%"));
    EXPECT_EQ(results.Label11->x(), ui::twipsToPixels(1057.5));
    EXPECT_FALSE(results.cell(6, 1)->text().isEmpty());
    // The row is filled only under the ticked 80 percent level; the 90 percent cell stays empty.
    EXPECT_TRUE(results.cell(6, 2)->text().isEmpty());
    EXPECT_TRUE(results.cell(1, 1)->text().isEmpty()); // only "Other" was ticked
    click(*results.Command4);
    // The total page has to fill the "Other" row too, not only the pages for the strata.
    EXPECT_FALSE(results.cell(6, 1)->text().isEmpty());
    mouseClick(*results.cell(6, 1));
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("This form is Read Only. No changes can be made."));
}

// The file name is checked only after the strata dialog has been answered, so the dialog needs its
// handler even though the run then stops.
TEST_F(StratifiedSampleSizeFormTest, CancelledSaveDialogStopsTheRunAfterTheStrata) {
    auto& form = openForm();
    typeInto(*form.txtstrata, QStringLiteral("1"));
    mouseClick(*form.txtstrata);
    // The text file chosen, then its Save dialog opened again and cancelled: no name.
    answerNextFileDialog(QDir::temp().filePath(QStringLiteral("never-written.txt")));
    click(*form.optOutDisk);
    cancelNextFileDialog();
    click(*form.optOutDisk);
    answerStrata({{"Only", "10", "2", "100"}});
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("The program cannot open your output file."));
    EXPECT_TRUE(form.isVisible());
    // The input form stays in front with no results shown, so the user can choose a file and press
    // OK again.
    EXPECT_FALSE(ui::forms::get<frmVarSampleStratOutput>().isVisible());
}

} // namespace
