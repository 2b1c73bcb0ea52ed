// The appraisal with an unknown universe size driven from its menu item: the input screen's
// filters and checks, CONTINUE with each kind of output, the refusals, and the results form.
#include "appraisal/variable/unknown_universe/forms/frmInputUnknownUniv.h"
#include "appraisal/variable/unknown_universe/forms/frmOutUnknownUniv.h"
#include "appraisal/variable/unknown_universe/forms/frmUnknownUniv.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"
#include "support/forms/form_test.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmInputUnknownUniv;
using appraisal::variable::forms::frmOutUnknownUniv;
using appraisal::variable::forms::frmUnknownUniv;

// Drives the real forms through simulated clicks and keys. Dialog answers are queued before the
// click that opens the dialog, and messages are collected instead of shown, so a test reads the
// last one after each step.
class UnknownUniverseRoad : public testsupport::FormTest {
protected:
    // Types the seven figures, leaving each box, and presses OK.
    frmInputUnknownUniv& enterFigures(frmUnknownUniv& form, const QStringList& figures) {
        // Opens the input screen and hides the appraisal form; OK reverses this when the figures
        // pass. The caller must therefore have the appraisal form in front.
        click(*form.Command1);
        auto& input = ui::forms::get<frmInputUnknownUniv>();
        EXPECT_TRUE(input.isVisible());
        EXPECT_FALSE(form.isVisible());
        // The order of the boxes is the order of the figures in each list: universe, sample size,
        // mean and standard deviation of the first sample, then sample size, mean and standard
        // deviation of the second.
        QLineEdit* boxes[] = {input.txtpopuniv,   input.txtpopsmpl, input.txtpopmean,
                              input.txtpopstddev, input.txtvarsmpl, input.txtvarmean,
                              input.txtvarstddev};
        for (int i = 0; i < 7; ++i) {
            // The boxes keep their text between visits and typing adds to it, so a second call
            // would append to the old figures without this. Leaving the box afterwards runs its
            // own check and puts in the thousands commas.
            boxes[i]->clear();
            type(*boxes[i], figures[i]);
            leave(*boxes[i]);
        }
        click(*input.Command1);
        return input;
    }

    // Finds a box by its object name, which lets the results be checked from a table of names and
    // values.
    QString text(QObject& form, const char* name) {
        return control<QLineEdit>(form, QString::fromLatin1(name)).text();
    }

    // The estimate is 100 * 5 * 20 = 10,000: a universe put at 500 items with a mean of 20 each.
    const QStringList kExample = {"100", "10", "5", "2", "50", "20", "8"};
    QTemporaryDir folder;
};

// The worked example to a text file; the figures are those of the appraisal's core test.
TEST_F(UnknownUniverseRoad, WorkedExampleToATextFileAndTheResultsForm) {
    auto& form = openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    type(*form.txtauditname, "Unknown size");
    enterFigures(form, kExample);
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.optScreen->isChecked());

    const QString report = folder.filePath("report.txt");
    // Choosing the text file opens the Save dialog at once, so the answer has to be waiting before
    // the click.
    answerNextFileDialog(report);
    click(*form.optDisk);
    EXPECT_EQ(fileDialogs().back().filter, "Text Files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_TRUE(fileDialogs().back().flags & ui::CommonDialog::OverwritePrompt);
    click(*form.Command4);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::TextFile);

    const QStringList lines = fileLines(report);
    // The text file has 23 lines because an empty one closes it; the printed page of the same
    // report has 22.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[3], QString(28, ' ') + "AUDIT/REVIEW: Unknown size");
    EXPECT_EQ(lines[15], "   POINT ESTIMATE" + QString(13, ' ') + "10,000" + QString(14, ' ') +
                             "10,000" + QString(14, ' ') + "10,000");
    // Precision over estimate: 1.28155 * 1312.96 = 1,683, which is 16.83% of 10,000.
    EXPECT_EQ(lines[20], "   PRECISION PERCENT" + QString(10, ' ') + "16.83%" + QString(14, ' ') +
                             "21.60%" + QString(14, ' ') + "25.73%");
    EXPECT_EQ(lines[22], "");

    auto& results = ui::forms::get<frmOutUnknownUniv>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    // The boxes show rounded text: limits and amounts in whole numbers, the standard error to two
    // decimals and the z-values to twelve.
    const std::pair<const char*, const char*> shown[] = {
        {"txtauditname", "Unknown size"},
        {"txtdate", "3/7/2025"},
        {"txttime", "2:05 pm"},
        {"txtpopuniv", "100"},
        {"txtpopsmpl", "10"},
        {"txtpopmean", "5"},
        {"txtvarsmpl", "50"},
        {"txtvarstddev", "8"},
        {"txtestimate", "10,000"},
        {"txtstderror", "1,312.96"},
        {"txtlwr80", "8,317"},
        {"txtupr80", "11,683"},
        {"txtlwr90", "7,840"},
        {"txtupr90", "12,160"},
        {"txtlwr95", "7,427"},
        {"txtupr95", "12,573"},
        {"txt80amount", "1,683"},
        {"txt90amount", "2,160"},
        {"txt95amount", "2,573"},
        {"txt80percent", "16.83%"},
        {"txt90percent", "21.60%"},
        {"txt95percent", "25.73%"},
        {"txtz80", "1.281551565545"},
        {"txtz95", "1.959963984540"},
    };
    for (const auto& [name, value] : shown) {
        EXPECT_EQ(text(results, name), value) << name;
    }
    // The state keeps the unrounded figure. The first sample gives the universe of 500 a variance
    // of 3600, the second gives the mean a variance of 64 / 50 * (1 - 50 / 500) = 1.152; then
    // 500^2 * 1.152 + 20^2 * 3600 - 3600 * 1.152 = 1723852.8, whose root is 1312.9557.
    EXPECT_NEAR(state::programState().unknownUniverse.UnknownUnivStdError, 1312.9557494447, 1e-9);
}

// Returning to the form chooses "Screen Only" again; a choice made after that is honoured.
TEST_F(UnknownUniverseRoad, TheChoiceMadeAfterTheLastVisitIsHonoured) {
    auto& form = openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    enterFigures(form, kExample);
    const QString first = folder.filePath("first.txt");
    answerNextFileDialog(first);
    click(*form.optDisk);
    click(*form.Command1); // to the input screen and back
    // "Previous Screen" of the input form returns without checks, but the return alone puts the
    // output choice back to the screen.
    click(*ui::forms::get<frmInputUnknownUniv>().Command4);
    EXPECT_TRUE(form.optScreen->isChecked());
    click(*form.Command4);
    // The file name chosen earlier must not be used once the choice has gone back to the screen.
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(state::programState().OutputDevice, state::OutputDeviceLetter::Screen);

    auto& results = ui::forms::get<frmOutUnknownUniv>();
    click(*results.Command4); // Previous Screen: the form in front, the results behind
    EXPECT_TRUE(results.isVisible());
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.optScreen->isChecked());
    const QString second = folder.filePath("second.txt");
    answerNextFileDialog(second);
    // "All" needs both a file name and a printer, so both answers are queued before the click.
    answerNextPrinterDialog(true);
    click(*form.optAll);
    click(*form.Command4);
    // One run fills both copies, each with the line count of its own kind.
    EXPECT_EQ(fileLines(second).size(), 23);
    ASSERT_EQ(printer().pages().size(), 1u);
    EXPECT_EQ(printer().pages()[0].size(), 22u);
}

TEST_F(UnknownUniverseRoad, RefusalsStoreNothing) {
    auto& form = openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    // CONTINUE before the input screen has been filled in.
    click(*form.Command4);
    EXPECT_EQ(messageTexts().back(),
              "There was incomplete information specified in the input screen.");
    EXPECT_TRUE(form.isVisible());

    // The first case has 501 items sampled from an estimated universe of 100 * 5 = 500. In the
    // second the mean of 0 removes one term and the variance becomes 500^2 * 1.152 - 360000 *
    // 1.152 = -126720, which has no root.
    const struct {
        QStringList figures;
        const char* message;
    } cases[] = {
        {{"100", "10", "5", "2", "501", "20", "8"},
         "The sample size for the variable estimation is larger than the estimated universe "
         "size.  The program is exiting."},
        {{"100", "10", "5", "20", "50", "0", "8"},
         "These figures give the estimate no standard error: the variance of the product of the "
         "two samples comes out negative or beyond range.  Check the means and standard "
         "deviations in the input screen."},
    };
    for (const auto& c : cases) {
        enterFigures(form, c.figures);
        click(*form.Command4);
        EXPECT_EQ(messageTexts().back(), c.message);
        EXPECT_TRUE(form.isVisible());
        // The results form must not even be created by a refused run, and the stored estimate
        // keeps the 0 of the start.
        EXPECT_FALSE(ui::forms::isLoaded("frmOutUnknownUniv"));
        EXPECT_EQ(state::programState().unknownUniverse.UnknownUnivEstimate, 0.0);
    }

    // A sample size of 0 reaches CONTINUE through "Previous Screen", which checks nothing.
    click(*form.Command1);
    // The boxes still hold the figures of the last refused case. Text set directly passes by the
    // key filters and the check on leaving a box.
    auto& input = ui::forms::get<frmInputUnknownUniv>();
    input.txtvarsmpl->setText("0");
    click(*input.Command4);
    click(*form.Command4);
    EXPECT_EQ(messageTexts().back(),
              "In the variable estimation sample, the sample size must be positive.");

    // A report file that cannot be written: the results of no run are stored.
    click(*form.Command1);
    // Brings back the worked example, which is accepted elsewhere in these tests, so the refusal
    // below can only come from the output file.
    input.txtvarsmpl->setText("50");
    input.txtpopstddev->setText("2");
    input.txtvarmean->setText("20");
    click(*input.Command4);
    // (the text file chosen, then its Save dialog opened again and cancelled: no name)
    answerNextFileDialog(QDir::temp().filePath(QStringLiteral("never-written.txt")));
    click(*form.optDisk);
    // The second click on the same button asks again, and cancelling drops the name chosen before.
    // CONTINUE then has a text file to write but no name to open.
    cancelNextFileDialog();
    click(*form.optDisk);
    click(*form.Command4);
    EXPECT_EQ(messageTexts().back(), "The program cannot open your output file.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(state::programState().unknownUniverse.UnknownUnivEstimate, 0.0);
}

TEST_F(UnknownUniverseRoad, InputScreenFiltersAndChecks) {
    auto& form = openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    click(*form.Command1);
    auto& input = ui::forms::get<frmInputUnknownUniv>();

    // The commas appear only on leaving the box, not while typing.
    type(*input.txtpopuniv, "1234567");
    leave(*input.txtpopuniv);
    EXPECT_EQ(input.txtpopuniv->text(), "1,234,567");
    type(*input.txtpopuniv, "8");
    EXPECT_EQ(messageTexts().back(), "The universe size must be less than one billion.");
    // A refused key leaves the text as it was, commas included.
    EXPECT_EQ(input.txtpopuniv->text(), "1,234,567");
    // Backspace is let through in a full box, and the commas are not moved until the box is left
    // again.
    pressKey(*input.txtpopuniv, Qt::Key_Backspace);
    EXPECT_EQ(input.txtpopuniv->text(), "1,234,56");

    // Six digits is the most a sample size can have, which keeps it below one million; the seventh
    // brings the message.
    type(*input.txtpopsmpl, "123456");
    EXPECT_EQ(input.txtpopsmpl->text(), "123456");
    type(*input.txtpopsmpl, "7");
    EXPECT_EQ(messageTexts().back(), "The sample size must be less than one million.");

    // A mean takes five decimals. The sixth digit is dropped and the text stays.
    type(*input.txtpopmean, "2.12345");
    type(*input.txtpopmean, "6");
    EXPECT_EQ(input.txtpopmean->text(), "2.12345");
    pressKey(*input.txtpopmean, Qt::Key_Backspace); // a fifth decimal can still be corrected
    EXPECT_EQ(input.txtpopmean->text(), "2.1234");
    type(*input.txtvarmean, "1234.5");
    leave(*input.txtvarmean);
    EXPECT_EQ(input.txtvarmean->text(), "1,234.5");
    // The comma put in on leaving does not count towards the decimals: four more digits after
    // "1,234.5" make five, and the next one is dropped.
    type(*input.txtvarmean, "1234");
    EXPECT_EQ(input.txtvarmean->text(), "1,234.51234");
    type(*input.txtvarmean, "5");
    EXPECT_EQ(input.txtvarmean->text(), "1,234.51234");

    type(*input.txtvarsmpl, "0");
    leave(*input.txtvarsmpl);
    EXPECT_EQ(messageTexts().back(), "The sample size must be positive.");
    // The message does not clear the box, so the user can correct the figure in place.
    EXPECT_EQ(input.txtvarsmpl->text(), "0");
    leave(*input.txtpopuniv);

    // OK: the checks in their order, nothing cleared.
    input.txtpopuniv->setText("100");
    // Each step mends the fault reported by the one before and so uncovers the next.
    const struct {
        QLineEdit* box;
        QString value;
        const char* message;
    } steps[] = {
        {input.txtpopstddev, "",
         "In the universe size sample, you must specify the sample standard deviation."},
        {input.txtpopstddev, "2",
         "The universe size from which the items were sampled must not be smaller than the "
         "sample size."},
        {input.txtpopsmpl, "10", "This figure is not a number.  Correct it or enter it again."},
        {input.txtvarstddev, "",
         "In the variable estimation sample, you must specify the "
         "sample standard deviation."},
        {input.txtvarstddev, "8", "The universe size must be less than one billion."},
    };
    // Three faults stand at once when the loop starts: no standard deviation, 120 items from a
    // universe of 100, and a figure with two points. The order of the messages shows the order of
    // the checks.
    input.txtpopsmpl->setText("120");
    input.txtvarstddev->setText("1.2.3");
    for (const auto& step : steps) {
        step.box->setText(step.value);
        // A step can set only one box, so the last one spoils the universe size here as well. Set
        // any earlier, the billion could change which message comes first.
        if (step.box == input.txtvarstddev && step.value == "8") {
            input.txtpopuniv->setText("1,000,000,000");
        }
        click(*input.Command1);
        EXPECT_EQ(messageTexts().back(), step.message);
        EXPECT_TRUE(input.isVisible());
    }
    // The largest universe size accepted. With it OK goes through and the appraisal form comes
    // back.
    input.txtpopuniv->setText("999,999,999");
    click(*input.Command1);
    EXPECT_FALSE(input.isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(UnknownUniverseRoad, ResultsFormMainMenuCloseBoxAndGuard) {
    auto& form = openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    type(*form.txtauditname, "Audit");
    enterFigures(form, kExample);
    click(*form.Command4);
    auto& results = ui::forms::get<frmOutUnknownUniv>();
    ASSERT_TRUE(results.isVisible());

    mouseClick(*results.txtestimate);
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");
    // The boxes reached through an array are guarded like those reached by name.
    mouseClick(*results.percent[2]);
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");
    EXPECT_EQ(results.txtestimate->text(), "10,000");

    // "No" keeps the program running: closing the results form then leads to the main menu, not
    // back to the appraisal form.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageTexts().back(), "Do you want to exit TOLVANE?");
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    // The forms are hidden, not destroyed, so this reference stays good and the test can see that
    // their text has been emptied for the next appraisal.
    EXPECT_EQ(form.txtauditname->text(), "");
    EXPECT_EQ(ui::forms::get<frmInputUnknownUniv>().txtvarmean->text(), "");
    EXPECT_TRUE(form.optScreen->isChecked());

    // Main Menu of the appraisal form empties the figures as well.
    openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    // The figures are entered again because the close above emptied them; otherwise the empty box
    // checked below would prove nothing about the Main Menu button.
    enterFigures(form, kExample);
    click(*form.Command3);
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_EQ(ui::forms::get<frmInputUnknownUniv>().txtpopuniv->text(), "");
    openFromMenu<frmUnknownUniv>("mnuunknownuniv");
    click(*form.Command2);
    // Exactly one end of the program, from this last button; the close answered with "No" has not
    // counted.
    EXPECT_EQ(programEndCount(), 1);
}

} // namespace
