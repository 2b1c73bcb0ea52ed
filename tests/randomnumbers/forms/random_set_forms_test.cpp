// The sets forms driven headless: each from its menu item through File Name(s), the review
// dialog, the run and the output summary, and back to the main menu; their checks as the boxes
// are left, and the stops of the run.
#include "support/forms/random_number_form_test.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmFileNames.h"
#include "randomnumbers/forms/frmFourStage.h"
#include "randomnumbers/forms/frmOutFour.h"
#include "randomnumbers/forms/frmOutThree.h"
#include "randomnumbers/forms/frmOutTwo.h"
#include "randomnumbers/forms/frmThreeStage.h"
#include "randomnumbers/forms/frmTwoStage.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using namespace tolvane;
using namespace tolvane::randomnumbers;
using namespace tolvane::randomnumbers::forms;

// One form's road: its menu item, its boxes, and the run of the reference script.
struct Road {
    const char* menuItem;
    const char* formName;
    const char* summaryName;
    // Command3 on the sets of two but Command4 on the other two forms, so the name has to travel
    // with the road.
    const char* checkButton;
    // Low and high for each number of a set. The length also gives the digit in the expected table
    // name, from OUT2STAGE to OUT4STAGE.
    std::vector<std::pair<const char*, const char*>> ranges;
    // Typed as it stands; the summary shows it with two decimals, 12345 as 12345.00 and 4711.25
    // unchanged.
    const char* seed;
    const char* sequential;
    const char* spares;
    // Number of possible sets, the product of the range sizes with thousands separators: 20 * 30 =
    // 600, 10 * 51 * 3 = 1,530, and a million to the fourth power is 1 followed by 24 zeros.
    const char* universe;
    const char* firstTextLine; // the first set line of the text report
    // Four digits, then ten for each number of the set, zero-padded and unseparated: 0003
    // 0000000007 0000000011 holds the 3, 7 and 11 of the text line.
    const char* firstRecord;   // the first set record of the flat file
    int headingLines;          // lines of the text report before its first set
};

// The sets of reference_sets.py 12345 5 3 1 20 1 30, 4711.25 4 2 1 10 100 150 7 9 and
// 999 3 2 1 1000000 1 1000000 1 1000000 1 1000000 (tests/randomnumbers/reference).
const Road roads[] = {
    {"mnutwo",
     "frmTwoStage",
     "frmOutTwo",
     "Command3",
     {{"1", "20"}, {"1", "30"}},
     "12345",
     "5",
     "3",
     "600",
     "     3          7           11",
     "000300000000070000000011",
     21},
    {"mnuthree",
     "frmThreeStage",
     "frmOutThree",
     "Command4",
     {{"1", "10"}, {"100", "150"}, {"7", "9"}},
     "4711.25",
     "4",
     "2",
     "1,530",
     "     2          1          101            9",
     "0002000000000100000001010000000009",
     24},
    {"mnufour",
     "frmFourStage",
     "frmOutFour",
     "Command4",
     {{"1", "1000000"}, {"1", "1000000"}, {"1", "1000000"}, {"1", "1000000"}},
     "999",
     "3",
     "2",
     "1,000,000,000,000,000,000,000,000",
     "     1     424800       340081       518546       144149",
     "00010000424800000034008100005185460000144149",
     25},
};

// Adds nothing to the base fixture; it gives the tests of the sets forms a suite of their own.
class RandomSetFormsTest : public testsupport::RandomNumberFormTest {};

TEST_F(RandomSetFormsTest, MenuItemsAreEnabledAndOpenTheirForms) {
    const char* captions[] = {"Random Numbers -- Sets of Two Numbers",
                              "Random Numbers -- Sets of Three Numbers",
                              "Random Numbers -- Sets of Four Numbers"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each pass shows the menu again, because opening the form of the pass before has hidden
        // it.
        auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
        ui::forms::show(menu);
        EXPECT_TRUE(menuItem(menu, QString::fromLatin1(roads[i].menuItem)).isEnabled());
        ui::TolvaneForm& form = openFromMenu(roads[i].menuItem, roads[i].formName);
        EXPECT_EQ(form.objectName(), QString::fromLatin1(roads[i].formName));
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(captions[i]));
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(menu.isVisible());
        EXPECT_TRUE(control<QRadioButton>(form, QStringLiteral("optno")).isChecked());
        // A form starts with the no option chosen and no output ticked, so there is neither a seed
        // to type nor a file to name, and both controls stay hidden.
        EXPECT_FALSE(box(form, QStringLiteral("txtseed")).isVisible());
        EXPECT_FALSE(control<QPushButton>(form, QStringLiteral("cmdFileNames")).isVisible());
        // A form has one low box for each number of its set. The pattern matches every name
        // beginning with txtlow, so it finds two boxes on the first form and four on the last.
        EXPECT_EQ(
            form.findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^txtlow"))).size(),
            static_cast<qsizetype>(i + 2));
        // The close box is refused: the main menu is hidden, so closing would leave no window.
        closeByUser(form);
        EXPECT_TRUE(form.isVisible());
        click(control<QPushButton>(form, QStringLiteral("Command2")));
        EXPECT_FALSE(form.isVisible());
    }
}

// Each form from its menu item through File Name(s), the review dialog, the run and the
// summary, and back.
TEST_F(RandomSetFormsTest, WholeRoadOfEachForm) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.formName);
        ui::TolvaneForm& form = openFromMenu(road.menuItem, road.formName);
        enterRequest(form, QStringLiteral("TEST AUDIT"), road.sequential, road.spares);
        enterRanges(form, road.ranges);
        typeSeed(form, road.seed);
        tick(form, {"chkDisk", "chkAccess", "chkFlat"});
        auto& fileNames = control<QPushButton>(form, QStringLiteral("cmdFileNames"));
        ASSERT_TRUE(fileNames.isVisible());
        // Dialogs are recorded across all roads, so those of this pass are found relative to the
        // count taken here.
        const auto dialogsBefore = fileDialogs().size();
        nameFiles(form, {"sets.txt", "sets.sqlite", "sets"});
        // One dialog for each ticked output, in the order text report, database, flat file; the
        // two checks below rely on that order.
        ASSERT_EQ(fileDialogs().size(), dialogsBefore + 3);
        EXPECT_EQ(fileDialogs()[dialogsBefore + 1].fileName, QStringLiteral("sets.sqlite"));
        EXPECT_EQ(fileDialogs()[dialogsBefore + 2].fileName, QStringLiteral("sets"));
        auto& check = control<QPushButton>(form, QString::fromLatin1(road.checkButton));
        ASSERT_TRUE(check.isVisible());
        // Once the files are named, the review button is shown and the File Name(s) button goes.
        EXPECT_FALSE(fileNames.isVisible());

        expectReview({{"Label2", QStringLiteral("Access Database")}, {"Text3", file("sets")}});
        click(check);
        // The review does not use up its button, so the entries can be looked at again before the
        // run.
        EXPECT_TRUE(check.isVisible());

        // A fatal failure in the helper would otherwise end only the helper, and the checks below
        // would go on to read files that the run may not have written.
        ASSERT_NO_FATAL_FAILURE(
            continueRun(form, QStringLiteral("OUTSETS"), 1,
                        "Array has been transferred to output tables in Access database " +
                            file("sets.sqlite") + "."));
        // The prompt for the table name offers a name built from the size of the set, so three
        // ranges give OUT3STAGE-Values.
        EXPECT_TRUE(inputBoxes().back().prompt.contains(
            QStringLiteral("OUT%1STAGE-Values").arg(road.ranges.size())));
        // The run must hand the pointer back as an arrow, not leave it busy.
        EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);
        const QStringList text = fileLines(file("sets.txt"));
        // Checked first because the next line indexes the list; the index equals the number of
        // heading lines, as counting starts at 0.
        ASSERT_GT(text.size(), road.headingLines);
        EXPECT_EQ(text[road.headingLines], QString::fromLatin1(road.firstTextLine));
        // The flat file has its first record on the thirteenth line for all three forms, while the
        // text report's heading grows with the set, from 21 to 25 lines.
        EXPECT_EQ(fileLines(file("sets"))[12], QString::fromLatin1(road.firstRecord));

        ui::TolvaneForm* summary =
            shownSummary(road.summaryName, form, QStringLiteral("TEST AUDIT"));
        ASSERT_NE(summary, nullptr);
        // A seed with a decimal point is shown as typed, and a whole one gains .00. The literal
        // fits the one road whose seed has a point; another such road would need its own.
        EXPECT_EQ(box(*summary, QStringLiteral("txtSeedNum")).text(),
                  QString::fromLatin1(road.seed).contains('.')
                      ? QStringLiteral("4711.25")
                      : QString::fromLatin1(road.seed) + QStringLiteral(".00"));
        EXPECT_EQ(box(*summary, QStringLiteral("txtuniverse")).text(),
                  QString::fromLatin1(road.universe));
        // The total counts sequential numbers and spares together, 5 + 3 = 8 on the first road.
        EXPECT_EQ(box(*summary, QStringLiteral("txtTotal")).text(),
                  QString::number(QString::fromLatin1(road.sequential).toInt() +
                                  QString::fromLatin1(road.spares).toInt()));
        EXPECT_EQ(box(*summary, QStringLiteral("txtFile")).text(), file("sets.txt"));
        EXPECT_EQ(box(*summary, QStringLiteral("txtdate")).text(), QStringLiteral("3/7/2025"));
        EXPECT_TRUE(control<QLabel>(*summary, QStringLiteral("lblLocation")).isVisible());
        // The finished run must also leave the File Name(s) form empty, so that the next request
        // does not start with old names.
        EXPECT_TRUE(control<QLineEdit>(ui::forms::get<frmFileNames>(), QStringLiteral("Text1"))
                        .text()
                        .isEmpty());

        // The boxes of the summary answer a mouse click with a message instead of letting the
        // value be changed.
        mouseClick(box(*summary, QStringLiteral("txtTotal")));
        EXPECT_EQ(messageTexts().last(),
                  QStringLiteral("This form is Read Only. No changes can be made."));

        // Going back takes down the summary and the form behind it, brings up the menu and puts
        // the entries back to their starting state, as the checks below require.
        click(control<QPushButton>(*summary, QStringLiteral("cmdBack")));
        EXPECT_FALSE(summary->isVisible());
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
        EXPECT_TRUE(box(form, QStringLiteral("txtauditname")).text().isEmpty());
        EXPECT_TRUE(box(form, QStringLiteral("txtlow")).text().isEmpty());
        EXPECT_FALSE(control<QCheckBox>(form, QStringLiteral("chkDisk")).isChecked());
        EXPECT_TRUE(control<QRadioButton>(form, QStringLiteral("optno")).isChecked());
        // This count is in the program state and outlives the pass, so the test sets it to zero
        // before the next form is opened.
        state::programState().randomNumbers.OutputFileCount = 0;
    }
}

// The summary names the report the run wrote, also after a new name was chosen; without a text
// report it takes its short layout; its close box asks, and No goes to the main menu.
TEST_F(RandomSetFormsTest, SummaryShowsTheFileWrittenAndItsCloseBoxAsks) {
    // Three ranges of 1 to 5 give the 125 possible sets checked below.
    ui::TolvaneForm& form = openFromMenu("mnuthree", "frmThreeStage");
    enterRanges(form, {{"1", "5"}, {"1", "5"}, {"1", "5"}});
    enter(form, QStringLiteral("txtseqorder"), QStringLiteral("4"));
    click(control<QCheckBox>(form, QStringLiteral("chkDisk")));
    // The answer is queued before the click, because the click is what opens the dialog.
    answerNextFileDialog(file("first.txt"));
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    auto& summary = ui::forms::get<frmOutThree>();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(box(summary, QStringLiteral("txtFile")).text(), file("first.txt"));
    EXPECT_EQ(box(summary, QStringLiteral("txtuniverse")).text(), QStringLiteral("125"));

    switchTo(form);
    // Ticking a second output lets the files be named again, now with two dialogs. No run follows,
    // so second.txt is chosen but never written.
    click(control<QCheckBox>(form, QStringLiteral("chkFlat")));
    answerNextFileDialog(file("second.txt"));
    answerNextFileDialog(file("flat"));
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
    switchTo(summary);
    // Still the first name: the summary goes by the run that was made, not by the latest choice.
    EXPECT_EQ(box(summary, QStringLiteral("txtFile")).text(), file("first.txt"));

    switchTo(form);
    // These boxes toggle, so clicking them again unticks the text report and the flat file and
    // leaves the printer as the one output.
    click(control<QCheckBox>(form, QStringLiteral("chkDisk")));
    click(control<QCheckBox>(form, QStringLiteral("chkFlat")));
    // Queued ahead of the tick on the printer box, which is what brings up the printer dialog.
    answerNextPrinterDialog(true);
    click(control<QCheckBox>(form, QStringLiteral("chkPrinter")));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    ASSERT_TRUE(summary.isVisible());
    EXPECT_FALSE(box(summary, QStringLiteral("txtFile")).isVisible());
    EXPECT_FALSE(control<QLabel>(summary, QStringLiteral("lblLocation")).isVisible());
    EXPECT_FALSE(printer().pages().empty());

    // No declines to leave the program, yet the summary still closes: it goes to the menu and the
    // form is cleared, the same end as with its back button.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(summary);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Do you want to exit TOLVANE?"));
    EXPECT_FALSE(summary.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_TRUE(box(form, QStringLiteral("txtlow3")).text().isEmpty());
    EXPECT_FALSE(control<QCheckBox>(form, QStringLiteral("chkPrinter")).isChecked());
}

// The checks as the boxes are left.
TEST_F(RandomSetFormsTest, BoxChecksAsTheUserLeavesThem) {
    ui::TolvaneForm& two = openFromMenu("mnutwo", "frmTwoStage");
    // 9 to 8 is reversed and is noticed when the high box is left; the low box is emptied too, as
    // both have to be entered again.
    enter(two, QStringLiteral("txtlow"), QStringLiteral("9"));
    enter(two, QStringLiteral("txthigh"), QStringLiteral("8"));
    EXPECT_EQ(messageTexts().last(),
              "The high number must be more than the low number.  Re-enter both values.");
    EXPECT_TRUE(box(two, QStringLiteral("txtlow")).text().isEmpty());
    // A typed thousands separator is accepted and kept in the box, and the value still counts as
    // 2000: 2000 * 2 gives the frame size of 4000 checked below.
    enterRanges(two, {{"1", "2,000"}, {"1", "2"}});
    EXPECT_EQ(box(two, QStringLiteral("txthigh")).text(), QStringLiteral("2,000"));
    // Leaving the last high box fills both empty quantities; the next visit drops the spares'.
    EXPECT_EQ(box(two, QStringLiteral("txtseqorder")).text(), QStringLiteral("0"));
    EXPECT_EQ(box(two, QStringLiteral("txtspares")).text(), QStringLiteral("0"));
    EXPECT_EQ(state::programState().randomNumbers.FrameSize, 4000.0);
    // Called directly to stand for the user's return to the form.
    two.Form_Activate();
    EXPECT_TRUE(box(two, QStringLiteral("txtspares")).text().isEmpty());
    enter(two, QStringLiteral("txtseqorder"), QStringLiteral("0"));
    EXPECT_EQ(messageTexts().last(), "The number of generated random numbers must be positive.");
    // setText places the value without typing, so the check runs on the spares: 1,500 + 501 =
    // 2,001, one above the limit. The quantity in the other box is emptied as well.
    box(two, QStringLiteral("txtseqorder")).setText(QStringLiteral("1,500"));
    type(box(two, QStringLiteral("txtspares")), QStringLiteral("501"));
    EXPECT_EQ(messageTexts().last(),
              "The maximum number of values is 2,000.  Re-enter both values.");
    EXPECT_TRUE(box(two, QStringLiteral("txtseqorder")).text().isEmpty());
    click(control<QPushButton>(two, QStringLiteral("Command2")));

    ui::TolvaneForm& three = openFromMenu("mnuthree", "frmThreeStage");
    // Typing alone, without leaving the box, is enough for the separator to appear.
    type(box(three, QStringLiteral("txtspares")), QStringLiteral("1500"));
    EXPECT_EQ(box(three, QStringLiteral("txtspares")).text(), QStringLiteral("1,500"));
    enter(three, QStringLiteral("txtseqorder"), QStringLiteral("900"));
    // 900 + 101 = 1,001 numbers are asked for, and the ranges on the next line offer 10 * 20 * 5 =
    // 1,000 sets, one too few.
    box(three, QStringLiteral("txtspares")).setText(QStringLiteral("101"));
    enterRanges(three, {{"1", "10"}, {"1", "20"}, {"1", "5"}});
    EXPECT_EQ(messageTexts().last(),
              "The frame size is less than the number of requested random values.  Re-enter the "
              "quantities of random numbers to be generated.");
    EXPECT_TRUE(box(three, QStringLiteral("txtspares")).text().isEmpty());
    // With its low emptied, leaving the last high box must report the gap, although 7 by itself is
    // a valid value.
    box(three, QStringLiteral("txtlow3")).clear();
    enter(three, QStringLiteral("txthigh3"), QStringLiteral("7"));
    EXPECT_EQ(messageTexts().last(), "You must specify all the low and high values.");
    click(control<QRadioButton>(three, QStringLiteral("optyes")));
    // Put in by setText, so the letters reach the box and are met by the check made on leaving it.
    box(three, QStringLiteral("txtseed")).setText(QStringLiteral("12a4b"));
    const auto before = messageTexts().size();
    leave(box(three, QStringLiteral("txtseed")));
    // Leaving the box once raises two messages; the text of the second is checked, and the seed is
    // emptied.
    EXPECT_EQ(messageTexts().size(), before + 2);
    EXPECT_EQ(messageTexts().last(), "Re-enter the seed number.");
    EXPECT_TRUE(box(three, QStringLiteral("txtseed")).text().isEmpty());
}

// CONTINUE checks every box again: a total above 2,000 typed spares first, a range typed wrong
// after its high box was left; a refused seed or a cancelled table name leaves the files as
// they were and shows no summary.
TEST_F(RandomSetFormsTest, ContinueRefusesBeforeTouchingAnyFile) {
    ui::TolvaneForm& four = openFromMenu("mnufour", "frmFourStage");
    enterRanges(four, {{"1", "1000"}, {"1", "1000"}, {"1", "1000"}, {"1", "1000"}});
    // The spares go in first and the sequential quantity second, 2,500 in all, which is the order
    // the check at CONTINUE has to catch.
    enter(four, QStringLiteral("txtspares"), QStringLiteral("1500"));
    enter(four, QStringLiteral("txtseqorder"), QStringLiteral("1000"));
    click(control<QCheckBox>(four, QStringLiteral("chkDisk")));
    {
        // The inner block closes the file before the form works with it, so the line is on disk
        // and no handle is left open.
        QFile old(file("old.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier report\n");
    }
    answerNextFileDialog(file("old.txt"));
    click(control<QPushButton>(four, QStringLiteral("cmdFileNames")));
    click(control<QPushButton>(four, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().last(),
              "The maximum number of values is 2,000.  Re-enter both values.");
    EXPECT_TRUE(box(four, QStringLiteral("txtseqorder")).text().isEmpty());

    enter(four, QStringLiteral("txtseqorder"), QStringLiteral("10"));
    // The high of this range was left long ago, so setting the low to 5,000 above a high of 1000
    // is seen only when CONTINUE checks the ranges again.
    box(four, QStringLiteral("txtlow2")).setText(QStringLiteral("5,000"));
    click(control<QPushButton>(four, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().last(),
              "The high number must be more than the low number.  Re-enter both values.");
    EXPECT_TRUE(box(four, QStringLiteral("txthigh2")).text().isEmpty());
    enter(four, QStringLiteral("txtlow2"), QStringLiteral("1"));
    enter(four, QStringLiteral("txthigh2"), QStringLiteral("1000"));

    click(control<QRadioButton>(four, QStringLiteral("optyes")));
    // A seed of zero is refused at CONTINUE, so the positive seed set below is needed to get as
    // far as the table name.
    type(box(four, QStringLiteral("txtseed")), QStringLiteral("0"));
    click(control<QPushButton>(four, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().last(), "The seed value must be positive.");

    box(four, QStringLiteral("txtseed")).setText(QStringLiteral("7"));
    click(control<QCheckBox>(four, QStringLiteral("chkAccess")));
    // The database was ticked after the report had been named, so both names are asked for again,
    // the text report first.
    answerNextFileDialog(file("old.txt"));
    answerNextFileDialog(file("audit.sqlite"));
    click(control<QPushButton>(four, QStringLiteral("cmdFileNames")));
    const auto before = messageTexts().size();
    // Cancelling the box that asks for the table name ends the run quietly: no message is added
    // and the pointer is an arrow again.
    cancelNextInputBox();
    click(control<QPushButton>(four, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().size(), before);
    EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);

    // The earlier line is still there, so a cancelled run neither empties nor rewrites the chosen
    // report; likewise the database must not have been created.
    EXPECT_EQ(fileLines(file("old.txt")), QStringList{"an earlier report"});
    EXPECT_FALSE(QFile::exists(file("audit.sqlite")));
    // loadedInstance can answer with null for a form that was never loaded, whereas get returns a
    // reference and could not show its absence.
    EXPECT_EQ(ui::forms::loadedInstance(QStringLiteral("frmOutFour")), nullptr);
}

// A drop on "OUTPUT TO" lists what is missing on the sets of two and three; the audit name
// stops at 40 characters on the sets of two only.
TEST_F(RandomSetFormsTest, DropsOnOutputToAndAuditNameLimits) {
    // Plays a drag entering the group box and then a drop on it. sendEvent delivers at once, so
    // the messages are there when the lambda returns, and the mime data on the stack outlives both
    // events.
    const auto drop = [&](ui::TolvaneForm& form) {
        auto& frame = control<QGroupBox>(form, QStringLiteral("Frame2"));
        QMimeData data;
        data.setText(QStringLiteral("x"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &dropped);
    };
    const QString longName(45, QLatin1Char('A'));
    ui::TolvaneForm& three = openFromMenu("mnuthree", "frmThreeStage");
    drop(three);
    // The whole list is compared, so opening the form must not have raised a message of its own,
    // and the four must come in this order.
    EXPECT_EQ(messageTexts(),
              (QStringList{"Supply values for low number and/or high number --first set",
                           "Supply values for low number and/or high number -- second set",
                           "Supply values for low number and/or high number -- third set",
                           "Enter the quantity of numbers to be generated"}));
    type(box(three, QStringLiteral("txtauditname")), longName);
    EXPECT_EQ(box(three, QStringLiteral("txtauditname")).text(), longName);
    click(control<QPushButton>(three, QStringLiteral("Command2")));

    ui::TolvaneForm& two = openFromMenu("mnutwo", "frmTwoStage");
    // Both ranges and a quantity are filled in, so nothing is missing and the drop must stay
    // silent.
    enterRanges(two, {{"1", "5"}, {"1", "5"}});
    enter(two, QStringLiteral("txtseqorder"), QStringLiteral("3"));
    const auto before = messageTexts().size();
    drop(two);
    EXPECT_EQ(messageTexts().size(), before);
    type(box(two, QStringLiteral("txtauditname")), longName);
    // Of the 45 letters typed, the first 40 remain; the sets of three kept all 45 above.
    EXPECT_EQ(box(two, QStringLiteral("txtauditname")).text(), longName.left(40));
}

} // namespace
