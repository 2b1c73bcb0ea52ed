// The unrestricted attribute appraisal driven from its menu item: typed inputs, the checks,
// each output device, the report lines and the results form.
#include "support/forms/form_test.h"

#include "appraisal/attribute/unrestricted/forms/frmAttrSRS.h"
#include "appraisal/attribute/unrestricted/forms/frmOutAttrAppr.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <string>
#include <utility>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::attribute;
using namespace tolvane::appraisal::attribute::forms;
using tolvane::testsupport::FormTest;

// Fixture for the runs below. GoogleTest builds a fresh one for each test, so each test starts
// with its own empty report folder. Dialog and message answers are queued before the click that
// needs them, because the click itself opens the dialog.
class AttrSrsFormTest : public FormTest {
protected:
    // Fills the boxes in the order universe, sample, count. The order matters: the typing check
    // compares a sample with a universe already entered, and a count with a sample already
    // entered. Leaving each box runs its formatting, which turns 1000 into 1,000. Nothing is
    // cleared here, so a test that reuses the form clears the number boxes first.
    void enter(frmAttrSRS& form, const QString& N, const QString& n, const QString& k) {
        type(control<QLineEdit>(form, "txtNameofAudit"), "Audit");
        type(control<QLineEdit>(form, "Text2"), N);
        leave(control<QLineEdit>(form, "Text2"));
        type(control<QLineEdit>(form, "Text3"), n);
        leave(control<QLineEdit>(form, "Text3"));
        type(control<QLineEdit>(form, "Text4"), k);
        leave(control<QLineEdit>(form, "Text4"));
    }

    // Returns the text untrimmed, so the padding blanks in the expected strings below are part of
    // what is checked.
    QString box(QObject& form, const char* name) {
        return control<QLineEdit>(form, QString::fromLatin1(name)).text();
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, so no
    // report outlives its test.
    QTemporaryDir folder;
};

TEST_F(AttrSrsFormTest, TextFileReportAndResultsForm) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    // 5 of 100 is a rate of 5 percent, which projects to 5 x 1000 / 100 = 50 items in the
    // universe.
    enter(form, "1000", "100", "5");
    EXPECT_EQ(box(form, "Text2"), "1,000");
    const QString report = folder.filePath("srs.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    // The Save dialog belongs to choosing the option, not to CONTINUE: one dialog is already
    // recorded before Command3 is clicked.
    ASSERT_EQ(fileDialogs().size(), 1u);
    EXPECT_TRUE(fileDialogs()[0].flags & ui::CommonDialog::OverwritePrompt);
    click(control<QPushButton>(form, "Command3"));

    EXPECT_TRUE(messageTexts().isEmpty()); // no one-sided question for 0 < k < n
    const QStringList lines = fileLines(report);
    // A fatal check, because the lines are read by fixed index below and a shorter report would be
    // read past its end.
    ASSERT_EQ(lines.size(), 37);
    EXPECT_EQ(lines[2], "Date: 3/7/2025" + QString(7, ' ') + "Single Stage Attribute Appraisal" +
                            QString(13, ' ') + "Time: 14:05");
    // The projected quantity and its percentage start in the same column: 11 + 30 + 31 = 72
    // characters stand before "50", and 11 + 7 + 54 = 72 before "5.000%".
    EXPECT_EQ(lines[11],
              QString(11, ' ') + "PROJECTED QUANTITY IN UNIVERSE" + QString(31, ' ') + "50");
    EXPECT_EQ(lines[12], QString(11, ' ') + "PERCENT" + QString(54, ' ') + "5.000%");
    // Limit rows line up on the last digit instead: 9 + 22 + 26 + 2 = 59 for "26", and 23 + 7 + 24
    // + 5 = 59 for "2.600", with the percent sign one column further right. The percentage is the
    // limit over the universe, 26 / 1000.
    EXPECT_EQ(lines[20], QString(9, ' ') + "LOWER LIMIT - QUANTITY" + QString(26, ' ') + "26");
    EXPECT_EQ(lines[21], QString(23, ' ') + "PERCENT" + QString(24, ' ') + "2.600%");

    // The input form stays visible beneath the results.
    auto& results = ui::forms::get<frmOutAttrAppr>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(box(results, "txtauditname"), "Audit");
    // The expected padding differs by size: a figure below 1,000 has a leading blank and "1,000"
    // has none. The boxes of the inputs and the projection also end in two blanks, which the limit
    // boxes lack.
    EXPECT_EQ(box(results, "txtUnivSize"), "1,000  ");
    EXPECT_EQ(box(results, "txtSampSize"), " 100  ");
    EXPECT_EQ(box(results, "txtNumberSample"), " 5  ");
    EXPECT_EQ(box(results, "txtNumberProjected"), " 50  ");
    EXPECT_EQ(box(results, "txtPercent"), "5.000%  ");
    EXPECT_EQ(box(results, "txtLL80"), " 26");
    EXPECT_EQ(box(results, "txtLL80Percen"), "2.600%");
    EXPECT_EQ(box(results, "txtUL95"), " 109");
    EXPECT_EQ(box(results, "txtUL95Percen"), "10.900%");
    EXPECT_EQ(box(results, "txtdate"), "3/7/2025");
    // The same moment as the report's 14:05, in the form's twelve-hour style.
    EXPECT_EQ(box(results, "txttime"), "2:05 pm");
    const auto& stored = state::programState().attribute;
    // The array runs over the 80, 90 and 95 percent levels, so its last element is the 109 shown
    // in txtUL95.
    EXPECT_EQ(stored.UpperQuantity, (std::array<std::int32_t, 3>{88, 99, 109}));
    // With 0 < k < n the question is not asked, and the stored answer must still be a definite No.
    EXPECT_EQ(stored.OneSidedAnswer, state::OneSidedAnswerCode::No);
}

TEST_F(AttrSrsFormTest, OneSidedOnThePrinterShowsTheNote) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    enter(form, "1000", "100", "0");
    // A count of zero is a valid entry, so the formatting on leaving must keep "0" and not treat
    // it as an empty box.
    EXPECT_EQ(box(form, "Text4"), "0");
    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optPrinter"));
    // The one-sided question comes at CONTINUE, since only then is the count known to be 0 or n.
    answerNextMessageBox(ui::MsgResult::Yes);
    click(control<QPushButton>(form, "Command3"));

    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_TRUE(messageTexts()[0].startsWith("Would you like to compute a one-sided"));
    const auto& page = printer().pages().at(0);
    EXPECT_EQ(QString::fromStdString(page.at(19)),
              QString(9, ' ') + "UPPER LIMIT - QUANTITY" + QString(26, ' ') + "15");
    EXPECT_EQ(QString::fromStdString(page.back()),
              "   HAVING THE CHARACTERISTIC(S) OF INTEREST IN THE UNIVERSE.");
    // The print job must be closed as well as filled.
    EXPECT_TRUE(printer().documents().back().ended);

    auto& results = ui::forms::get<frmOutAttrAppr>();
    EXPECT_TRUE(results.isVisible());
    // Unlike the run to a file above, a run to the printer leaves the input form hidden behind the
    // results.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(control<QLabel>(results, "Label20").isVisible());
    // With no items found there is no lower limit to show, so its boxes and label go and only the
    // upper limits stay.
    EXPECT_FALSE(control<QLineEdit>(results, "txtLL80").isVisible());
    EXPECT_FALSE(control<QLabel>(results, "Label15").isVisible());
    EXPECT_TRUE(control<QLineEdit>(results, "txtUL80").isVisible());
    EXPECT_EQ(box(results, "txtUL80"), " 15");
    // Rates below one percent are written without a zero before the point.
    EXPECT_EQ(box(results, "txtPercent"), ".000%  ");

    // Back to the input form and a run with 0 < k < n: the full layout returns.
    click(control<QPushButton>(results, "Command4"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(control<QRadioButton>(form, "optScreen").isChecked()); // chosen again
    control<QLineEdit>(form, "Text4").clear();
    type(control<QLineEdit>(form, "Text4"), "5");
    // Returning to the form chose the screen again, so the printer and its dialog have to be gone
    // through a second time.
    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optPrinter"));
    click(control<QPushButton>(form, "Command3"));
    // The results form is the same object as in the first run, so each run has to set visibility
    // both ways; hiding alone would leave the note and the missing rows of the one-sided run in
    // place.
    EXPECT_FALSE(control<QLabel>(results, "Label20").isVisible());
    EXPECT_TRUE(control<QLineEdit>(results, "txtLL80").isVisible());
}

TEST_F(AttrSrsFormTest, AllOutputsWriteTheFileThenThePrinter) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    // All 100 sample items have the characteristic, the other case in which the one-sided question
    // is asked; it is answered No below.
    enter(form, "1000", "100", "100");
    const QString report = folder.filePath("all.txt");
    answerNextFileDialog(report);
    answerNextPrinterDialog(true);
    // This one click opens both dialogs, so the file and the printer answers are queued
    // beforehand.
    click(control<QRadioButton>(form, "optAll"));
    answerNextMessageBox(ui::MsgResult::No);
    click(control<QPushButton>(form, "Command3"));
    const QStringList lines = fileLines(report);
    EXPECT_TRUE(lines[4].contains("OUTPUT FILE: " + report));
    const auto& page = printer().pages().at(0);
    // The printed copy names the file too; only the label is looked for here, not the whole path.
    EXPECT_NE(QString::fromStdString(page.at(4)).indexOf("OUTPUT FILE: "), -1);
    // Two-sided with k = n: lower limits 979, 972, 966 and the universe as upper limit.
    EXPECT_EQ(box(ui::forms::get<frmOutAttrAppr>(), "txtLL95"), " 966");
    EXPECT_EQ(box(ui::forms::get<frmOutAttrAppr>(), "txtUL80"), "1,000");
}

TEST_F(AttrSrsFormTest, ScreenOnlyWritesNothing) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    // 2147483647 is the largest 32-bit signed value and the largest universe accepted.
    enter(form, "2147483647", "400", "3");
    EXPECT_EQ(box(form, "Text2"), "2,147,483,647");
    // No output option is clicked, so this run relies on the screen being the choice a newly
    // opened form starts with.
    click(control<QPushButton>(form, "Command3"));
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(box(ui::forms::get<frmOutAttrAppr>(), "txtLL80"), "5,923,330");
}

TEST_F(AttrSrsFormTest, TypingChecks) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    // One more than the largest accepted universe; the box is emptied so that the refused value
    // cannot be used later.
    type(control<QLineEdit>(form, "Text2"), "2147483648");
    leave(control<QLineEdit>(form, "Text2"));
    EXPECT_EQ(messageTexts().back(), "This universe size exceeds the maximum allowable value.");
    EXPECT_EQ(box(form, "Text2"), "");

    type(control<QLineEdit>(form, "Text2"), "500");
    leave(control<QLineEdit>(form, "Text2"));
    // The sample is refused while it is typed, before the box is left. Either value may be the
    // wrong one, so both boxes are emptied.
    type(control<QLineEdit>(form, "Text3"), "600");
    EXPECT_EQ(messageTexts().back(),
              "The sample size must be less than the universe size.  Re-enter both values");
    EXPECT_EQ(box(form, "Text2"), "");
    EXPECT_EQ(box(form, "Text3"), "");

    // The universe box is empty after the refusal, so 30 has nothing to be compared with and
    // stands. The count 31 is then refused against it.
    type(control<QLineEdit>(form, "Text3"), "30");
    type(control<QLineEdit>(form, "Text4"), "31");
    EXPECT_EQ(messageTexts().back(), "The number of items with the characteristic of interest "
                                     "must be less than the sample size.  Re-enter both values");
    // Characters that are not digits are dropped one by one and the digits around them kept, so
    // "1a." leaves "1".
    type(control<QLineEdit>(form, "Text4"), "1a.");
    EXPECT_EQ(box(form, "Text4"), "1");
    // Leading zeros survive typing and go only when the box is left.
    type(control<QLineEdit>(form, "Text3"), "007");
    leave(control<QLineEdit>(form, "Text3"));
    EXPECT_EQ(box(form, "Text3"), "7");
}

TEST_F(AttrSrsFormTest, ContinueChecksTheSizesAgain) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    // A sample typed before the universe is not checked while typing.
    type(control<QLineEdit>(form, "Text3"), "100");
    type(control<QLineEdit>(form, "Text2"), "50");
    type(control<QLineEdit>(form, "Text4"), "5");
    click(control<QPushButton>(form, "Command3"));
    EXPECT_EQ(messageTexts().back(),
              "The sample size must be less than the universe size.  Re-enter both values");
    // The refusal comes before anything is computed: no results form is loaded and the stored
    // universe is still zero.
    EXPECT_FALSE(ui::forms::isLoaded("frmOutAttrAppr"));
    EXPECT_EQ(state::programState().attribute.UniverseSize, 0);

    // A sample of 1 is smaller than the universe of 50, so the size comparison passes and the
    // minimum of 2 is what refuses it.
    control<QLineEdit>(form, "Text3").setText("1");
    control<QLineEdit>(form, "Text2").setText("50");
    click(control<QPushButton>(form, "Command3"));
    EXPECT_EQ(messageTexts().back(), "The sample size must be at least 2.");
}

TEST_F(AttrSrsFormTest, AReportFileThatCannotBeWrittenIsRefusedBeforeAnyWork) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    enter(form, "1000", "100", "5");
    // A cancelled Save dialog leaves the screen output chosen before.
    cancelNextFileDialog();
    click(control<QRadioButton>(form, "optDisk"));
    // Clicking the option already moved the mark to it, so a cancelled dialog has to put the
    // earlier choice back.
    EXPECT_TRUE(control<QRadioButton>(form, "optScreen").isChecked());
    // A file in a folder that does not exist.
    answerNextFileDialog(QDir::temp().filePath(QStringLiteral("no such folder/report.txt")));
    click(control<QRadioButton>(form, "optDisk"));
    // The missing folder is noticed at CONTINUE. The wording of the message is left open here;
    // what counts is that there is one, and that nothing was computed or stored.
    click(control<QPushButton>(form, "Command3"));
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_FALSE(ui::forms::isLoaded("frmOutAttrAppr"));
    EXPECT_EQ(state::programState().attribute.UniverseSize, 0);
}

TEST_F(AttrSrsFormTest, MainMenuOfTheResultsFormResetsBothForms) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    enter(form, "1000", "100", "5");
    click(control<QPushButton>(form, "Command3"));
    auto& results = ui::forms::get<frmOutAttrAppr>();
    // Command2 leads back to the main form and hides both others. They are hidden and not
    // destroyed, so the references held here stay usable.
    click(control<QPushButton>(results, "Command2"));
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_EQ(box(form, "Text2"), "");
    EXPECT_EQ(box(form, "txtNameofAudit"), "");
    chooseMenu(menuItem(ui::forms::get<shell::forms::frmTOLVANE>(), "mnuattrsrs"));
    EXPECT_TRUE(control<QRadioButton>(form, "optScreen").isChecked());

    // Nothing of the earlier run is left to compute from.
    click(control<QPushButton>(form, "Command3"));
    EXPECT_EQ(messageTexts().back(), "You need to enter the universe size.");
}

TEST_F(AttrSrsFormTest, ResultBoxesAreReadOnlyAndTheCloseBoxAsks) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    enter(form, "1000", "100", "5");
    click(control<QPushButton>(form, "Command3"));
    auto& results = ui::forms::get<frmOutAttrAppr>();
    // A click on a result box is answered with the message, and the figure must come through
    // unchanged.
    mouseClick(control<QLineEdit>(results, "txtLL80"));
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");
    EXPECT_EQ(box(results, "txtLL80"), " 26");
    // Answering No to the exit question still closes the results, but returns to the main form and
    // does not end the program.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageTexts().back(), "Do you want to exit TOLVANE?");
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_EQ(programEndCount(), 0);
}

// Every activation chooses "Screen Only": coming back to the form, or to it through "Previous
// Screen", asks for the output again, so a second CONTINUE never replaces the report file
// without the user choosing it anew.
TEST_F(AttrSrsFormTest, ComingBackToTheFormChoosesScreenOnly) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    enter(form, "1000", "100", "5");
    const QString report = folder.filePath("kept.txt");
    answerNextFileDialog(report);
    click(control<QRadioButton>(form, "optDisk"));
    click(control<QPushButton>(form, "Command3"));
    auto& results = ui::forms::get<frmOutAttrAppr>();
    ASSERT_TRUE(form.isVisible());
    // Kept as the reference for the end of the test: a second CONTINUE must leave exactly these
    // lines.
    const QStringList written = fileLines(report);
    ASSERT_FALSE(written.isEmpty());
    switchTo(form);
    EXPECT_TRUE(control<QRadioButton>(form, "optScreen").isChecked());
    EXPECT_FALSE(control<QRadioButton>(form, "optDisk").isChecked());

    // Previous Screen, then CONTINUE with other figures: screen only, the file is untouched.
    answerNextPrinterDialog(true);
    click(control<QRadioButton>(form, "optPrinter"));
    // The printer was chosen just before, so the return through Command4 has a choice other than
    // the screen to reset.
    switchTo(results);
    click(control<QPushButton>(results, "Command4"));
    EXPECT_TRUE(control<QRadioButton>(form, "optScreen").isChecked());
    QLineEdit& items = control<QLineEdit>(form, "Text4");
    items.clear();
    type(items, "7");
    leave(items);
    click(control<QPushButton>(form, "Command3"));
    EXPECT_EQ(fileLines(report), written);
    EXPECT_EQ(fileDialogs().size(), 1u);
    EXPECT_TRUE(printer().pages().empty());
    // Shows that the second run took place; without it, an untouched file and an empty printer
    // would prove nothing.
    EXPECT_EQ(box(results, "txtNumberSample"), " 7  ");

    EXPECT_EQ(form.property("HelpContextID").toInt(), 20);
    EXPECT_EQ(control<QLineEdit>(form, "Text2").property("HelpContextID").toInt(), 370);
}

TEST_F(AttrSrsFormTest, EveryItemFoundOneSidedShowsOnlyTheLowerLimits) {
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    enter(form, "1000", "100", "100");
    answerNextMessageBox(ui::MsgResult::Yes);
    click(control<QPushButton>(form, "Command3"));
    auto& results = ui::forms::get<frmOutAttrAppr>();
    const QLabel& note = control<QLabel>(results, "Label20");
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(note.text().startsWith(" Since all sample items had the characteristic(s)"));
    // At 15 twips to the pixel, 5280 / 15 = 352.
    EXPECT_EQ(note.y(), 352); // 5280 twips, over the upper-limit rows
    EXPECT_FALSE(control<QLineEdit>(results, "txtUL80").isVisible());
    EXPECT_FALSE(control<QLabel>(results, "Label17").isVisible());
    EXPECT_EQ(box(results, "txtLL80"), " 985");
    // The percentage belongs to a lower limit of 972 out of 1000.
    EXPECT_EQ(box(results, "txtLL95Percen"), "97.200%");
    // The upper limit is hidden on the form but still stored, as the whole universe.
    EXPECT_EQ(state::programState().attribute.UpperQuantity[2], 1000);
}

} // namespace

// The figures the results form shows are those the report prints, digit for digit, for rates
// whose rounding is awkward.  Expected texts: tests/appraisal/attribute/reference/
// unrestricted_figures.py (exact fractions: k N / n rounded half to even, k / n in percent
// rounded half up to three decimals).
TEST_F(AttrSrsFormTest, ScreenAndReportShowTheSameFigures) {
    // Everything is held as text: the inputs are typed as they stand and the outputs compared
    // character by character.
    struct Case {
        const char* N;
        const char* n;
        const char* k;
        const char* projected;
        const char* percent;
    };
    // Exact halves are the awkward ones. 1 x 10 / 4 = 2.5 gives 2 but 1 x 14 / 4 = 3.5 gives 4,
    // and 41 x 4000 / 320 = 512.5 gives 512. Percentages go up instead: 33 / 1600 = 2.0625 percent
    // gives 2.063. Each count lies between 0 and n, so no one-sided question interrupts the loop.
    const Case cases[] = {
        {"10000", "320", "23", "719", "7.188%"},
        {"10", "4", "1", "2", "25.000%"},
        {"14", "4", "1", "4", "25.000%"},
        {"1000", "3", "1", "333", "33.333%"},
        {"1000", "200", "1", "5", ".500%"},
        {"5000", "640", "3", "23", ".469%"},
        {"1000000", "1600", "33", "20,625", "2.063%"},
        {"4000", "320", "41", "512", "12.813%"},
        {"640", "320", "189", "378", "59.063%"},
    };
    auto& form = openFromMenu<frmAttrSRS>("mnuattrsrs");
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.k) + "/" + c.n + " of " + c.N);
        for (const char* name : {"Text2", "Text3", "Text4"}) {
            control<QLineEdit>(form, QString::fromLatin1(name)).clear();
        }
        enter(form, c.N, c.n, c.k);
        // A separate file for each run, so a run that wrote nothing cannot pass on the lines of
        // the one before.
        const QString report = folder.filePath(QStringLiteral("run%1.txt").arg(++run));
        answerNextFileDialog(report);
        click(control<QRadioButton>(form, "optDisk"));
        click(control<QPushButton>(form, "Command3"));
        auto& results = ui::forms::get<frmOutAttrAppr>();
        ASSERT_TRUE(results.isVisible());

        // The report's rows: the figure after a label on its nth line, and the percentage on
        // the line below it.
        const QStringList lines = fileLines(report);
        // Finds the match numbered nth, counting from 0. The countdown runs only on lines holding
        // the label, because && stops before it on the others: with nth = 2, two matches are
        // passed over and the third is returned.
        const auto row = [&](const QString& label, int nth) {
            // Stops one line short of the end, so the line below a match exists.
            for (int i = 0; i + 1 < lines.size(); ++i) {
                if (lines[i].contains(label) && nth-- == 0) {
                    const QString below = lines[i + 1];
                    return std::pair{lines[i].mid(lines[i].indexOf(label) + label.size()).trimmed(),
                                     below.mid(below.indexOf("PERCENT") + 7).trimmed()};
                }
            }
            // The lambda returns a value, so it cannot use a fatal assertion; it records the
            // failure and returns empty texts.
            ADD_FAILURE() << "no report line " << label.toStdString();
            return std::pair{QString(), QString()};
        };
        const auto [projected, percent] = row(QStringLiteral("PROJECTED QUANTITY IN UNIVERSE"), 0);
        EXPECT_EQ(projected, QString::fromLatin1(c.projected));
        EXPECT_EQ(percent, QString::fromLatin1(c.percent));
        EXPECT_EQ(box(results, "txtNumberProjected").trimmed(), QString::fromLatin1(c.projected));
        EXPECT_EQ(box(results, "txtPercent"), QString::fromLatin1(c.percent) + "  ");

        // Every limit and its percentage, 80, 90 and 95 percent in turn.
        const char* const lowerBoxes[] = {"txtLL80", "txtLL90", "txtLL95"};
        const char* const upperBoxes[] = {"txtUL80", "txtUL90", "txtUL95"};
        // The three limit rows share one label in the report, so the level doubles as the number
        // of the match: 0 for 80, 1 for 90, 2 for 95 percent.
        for (int level = 0; level < 3; ++level) {
            const auto [lower, lowerPercent] = row(QStringLiteral("LOWER LIMIT - QUANTITY"), level);
            const QString lowerBox = QString::fromLatin1(lowerBoxes[level]);
            EXPECT_EQ(box(results, lowerBoxes[level]).trimmed(), lower) << lowerBoxes[level];
            EXPECT_EQ(control<QLineEdit>(results, lowerBox + "Percen").text(), lowerPercent);
            const auto [upper, upperPercent] = row(QStringLiteral("UPPER LIMIT - QUANTITY"), level);
            const QString upperBox = QString::fromLatin1(upperBoxes[level]);
            EXPECT_EQ(box(results, upperBoxes[level]).trimmed(), upper) << upperBoxes[level];
            EXPECT_EQ(control<QLineEdit>(results, upperBox + "Percen").text(), upperPercent);
        }
        // Back to the input form for the next case, which also resets the output to the screen;
        // hence the new file choice in each pass.
        click(control<QPushButton>(results, "Command4"));
        ASSERT_TRUE(form.isVisible());
    }
}
