// The attribute sample-size road: from the main menu item through the form's checks, the search
// and the report to the results form and back to the main menu.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "samplesize/forms/frmAttrSampleOutput.h"
#include "samplesize/forms/frmAttrSampleSize.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using namespace tolvane;
using namespace tolvane::samplesize::forms;
using tolvane::testsupport::FormTest;

// Adds to the form fixture the typing that the cases share; each case opens the form from the main
// menu itself.
class AttributeSampleSizeFormTest : public FormTest {
protected:
    // Only the universe box is left at the end, and the cases then expect its text with thousands
    // separators, as in 10,000. Nothing is ticked and OK is not pressed, so a case can still
    // choose levels and outputs.
    void fill(frmAttrSampleSize& form, const QString& rate, const QString& range,
              const QString& universe) {
        type(*form.txtRate, rate);
        type(*form.txtRange, range);
        type(*form.txtUnivSize, universe);
        leave(*form.txtUnivSize);
    }
};

TEST_F(AttributeSampleSizeFormTest, MenuItemIsEnabledAndOpensTheForm) {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    EXPECT_TRUE(menuItem(menu, QStringLiteral("mnuattrsamplesize")).isEnabled());
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    EXPECT_TRUE(form.optOutScreen->isChecked());
    // The menu item also records which task was opened in the program state, which outlives the
    // form.
    EXPECT_EQ(state::programState().InputCaller, state::InputCallerCode::AttributeSampleSize);
}

TEST_F(AttributeSampleSizeFormTest, AllLevelsToTextFileAndPrinterThenResultsForm) {
    // N = 10,000, p = 5, r = 4: sizes 239, 359, 481 and 777, as the exact reference gives them
    // (tests/samplesize/reference/attribute_sizes.py).
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    fill(form, QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("10000"));
    EXPECT_EQ(form.txtUnivSize->text(), QStringLiteral("10,000"));
    // One click on "All" has to tick the four levels and stay ticked itself.
    click(*form.chkAll1);
    EXPECT_TRUE(form.chk80->isChecked() && form.chk90->isChecked() && form.chk95->isChecked() &&
                form.chk99->isChecked() && form.chkAll1->isChecked());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("attribute.txt"));
    // Both dialog answers are queued before the clicks that may bring the dialogs up, because a
    // click runs the form's code and leaves no room to answer in between.
    answerNextFileDialog(path);
    answerNextPrinterDialog(true);
    click(*form.optOutAll);
    click(*form.cmdOK);

    auto& results = ui::forms::get<frmAttrSampleOutput>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(results.txt11->text(), QStringLiteral("239"));
    EXPECT_EQ(results.txt12->text(), QStringLiteral("359"));
    EXPECT_EQ(results.txt13->text(), QStringLiteral("481"));
    EXPECT_EQ(results.txt14->text(), QStringLiteral("777"));
    EXPECT_EQ(results.txtRate->text(), QStringLiteral("5%"));
    EXPECT_EQ(results.txtRange->text(), QStringLiteral("4%"));
    EXPECT_EQ(results.txtUnivSize->text(), QStringLiteral("10,000"));
    // The smallest size, 239, is well over 30, so neither the note nor a mark beside a size
    // appears.
    EXPECT_FALSE(results.lblNOTE->isVisible());
    // The stored texts are counted from 1: index 3 holds the 95 percent size, where counting from
    // 0 would give 777.
    EXPECT_EQ(state::programState().sampleSize.AttrSampleSizeText[3], "481");

    // The clock of the form tests is fixed at 3/7/2025 2:05:09 PM.
    const QStringList expected = {
        QString(31, ' ') + "Windows TOLVANE",
        QString(29, ' ') + "Statistical Software",
        "Date: 3/7/2025" + QString(12, ' ') + "Sample Size Determination" + QString(17, ' ') +
            "Time: 14:05",
        "",
        "",
        QString(37, ' ') + "Confidence Level",
        QString(11, ' ') + "           80%           90%           95%           99%",
        "",
        "Sample Size           239           359           481           777",
        "",
        "",
        "Anticipated Rate of Occurrence: 5%",
        "",
        "Desired Precision Range: 4%",
        "",
        "Universe Size: 10,000",
    };
    // Whole lines are compared, so the leading blanks and the column widths of the report are part
    // of what is checked.
    EXPECT_EQ(fileLines(path), expected);
    // The page count is asserted because front() on an empty list of pages would be undefined.
    ASSERT_EQ(printer().pages().size(), 1u);
    QStringList printed;
    for (const std::string& line : printer().pages().front()) {
        printed << QString::fromStdString(line);
    }
    // The printer must get the very lines that went into the text file, so one expected list
    // serves for both.
    EXPECT_EQ(printed, expected);

    // Going back to the main menu also puts the input form into its first state: empty boxes, no
    // ticks, output to the screen. The reference to the form stays usable because the form was
    // hidden earlier, not destroyed.
    click(*results.Command1); // Main Menu
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_TRUE(form.txtRate->text().isEmpty());
    EXPECT_FALSE(form.chk80->isChecked());
    EXPECT_TRUE(form.optOutScreen->isChecked());
}

TEST_F(AttributeSampleSizeFormTest, EmptyBoxesStopAtTheRateWithTheOthersShowingZero) {
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    click(*form.cmdOK);
    // The whole list of messages is compared, so the run has to stop at the first fault and not go
    // on to complain about the range or the universe.
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("The minimum allowable rate of occurrence is 0.5%.")});
    EXPECT_TRUE(form.txtRate->text().isEmpty());
    EXPECT_EQ(form.txtRange->text(), QStringLiteral("0"));
    EXPECT_EQ(form.txtUnivSize->text(), QStringLiteral("0"));
    EXPECT_TRUE(form.isVisible());
}

// The limit itself is refused: 1,000,000,000 is not less than one billion. The text stays in the
// box, so the user can correct it instead of typing it anew.
TEST_F(AttributeSampleSizeFormTest, OneBillionIsRefusedAndTheBoxKeepsItsText) {
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    fill(form, QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("1000000000"));
    EXPECT_EQ(form.txtUnivSize->text(), QStringLiteral("1,000,000,000"));
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("The universe size must be less than one billion.")});
    EXPECT_EQ(form.txtUnivSize->text(), QStringLiteral("1,000,000,000"));
}

TEST_F(AttributeSampleSizeFormTest, AFourthDecimalIsRefusedWithItsMessage) {
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    type(*form.txtRate, QStringLiteral("12.3456"));
    EXPECT_EQ(form.txtRate->text(), QStringLiteral("12.345"));
    // One message for one refused key: the 6 would be the fourth decimal.
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("This value is limited to three decimal places.")});
    type(*form.txtUnivSize, QStringLiteral("1.2a3"));
    // The universe box takes digits only, so both the point and the letter drop out of 1.2a3.
    EXPECT_EQ(form.txtUnivSize->text(), QStringLiteral("123"));
}

TEST_F(AttributeSampleSizeFormTest, NoLevelTickedComputesAllFourAndASmallSizeBringsTheNote) {
    // N = 40, p = 50, r = 30: 15, 19, 22 and 26, all under 30 (reference script).
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    fill(form, QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("40"));
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmAttrSampleOutput>();
    ASSERT_TRUE(results.isVisible());
    // With no level ticked, the run ticks "All" on the form, so the form agrees with the four
    // results shown.
    EXPECT_TRUE(form.chkAll1->isChecked());
    // The mark stands in the same text as the number, so a size under 30 cannot be read back from
    // this box as a plain number.
    EXPECT_EQ(results.txt11->text(), QStringLiteral("15 (*)"));
    EXPECT_EQ(results.txt14->text(), QStringLiteral("26 (*)"));
    EXPECT_TRUE(results.lblNOTE->isVisible());

    // The close box answered No leads to the main menu.
    answerNextMessageBox(ui::MsgResult::No);
    // The answer has to be queued first, because closing the form asks the exit question at once.
    closeByUser(results);
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_EQ(programEndCount(), 0);
}

// A missing file name is noticed when OK is pressed, and the results form must not appear.
TEST_F(AttributeSampleSizeFormTest, ATextFileWithoutANameStopsTheRunBeforeTheSearch) {
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    fill(form, QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("10000"));
    // The text file chosen, then its Save dialog opened again and cancelled: no name.
    answerNextFileDialog(QDir::temp().filePath(QStringLiteral("never-written.txt")));
    click(*form.optOutDisk);
    cancelNextFileDialog();
    // The second click opens the dialog although the option is already chosen, and cancelling it
    // drops the name picked before.
    click(*form.optOutDisk);
    click(*form.cmdOK);
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("The program cannot open your output file.")});
    EXPECT_TRUE(form.isVisible());
    // The loaded state is asked first, so get is reached only for a results form that already
    // exists.
    EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmAttrSampleOutput")) &&
                 ui::forms::get<frmAttrSampleOutput>().isVisible());
}

TEST_F(AttributeSampleSizeFormTest, ResultsShowOnlyTheTickedLevelsAndReadOnlyBoxesSaySo) {
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    fill(form, QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("10000"));
    click(*form.chk80);
    click(*form.chk95);
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmAttrSampleOutput>();
    EXPECT_TRUE(results.txt11->isVisible());
    EXPECT_FALSE(results.txt12->isVisible());
    EXPECT_TRUE(results.txt13->isVisible());
    // The box of an unticked level is hidden but still holds a text, so hiding alone does not
    // empty it.
    EXPECT_EQ(results.txt12->text(), QStringLiteral("---"));
    mouseClick(*results.txt11);
    // Only the last message is looked at, which is the one the click on the box brings.
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("This form is Read Only. No changes can be made."));
}

} // namespace

namespace {

// The results form keeps the figures of the run, but which boxes it shows follows the ticks as
// they are when the form is entered again.
TEST_F(AttributeSampleSizeFormTest, BackOnTheResultsAfterPreviousScreenFollowsTheTicks) {
    auto& form = openFromMenu<frmAttrSampleSize>("mnuattrsamplesize");
    fill(form, QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("10000"));
    click(*form.chkAll1);
    click(*form.cmdOK);
    auto& results = ui::forms::get<frmAttrSampleOutput>();
    click(*results.cmdBack);
    EXPECT_TRUE(form.isVisible());
    click(*form.chk99); // unticks 99 percent and "All"
    EXPECT_FALSE(form.chkAll1->isChecked());
    switchTo(results);
    EXPECT_FALSE(results.txt14->isVisible());
    EXPECT_TRUE(results.txt13->isVisible());
    // The 99 percent size is still in its hidden box: unticking hides a result and does not erase
    // it.
    EXPECT_EQ(results.txt14->text(), QStringLiteral("777"));

    // The computing form refuses its close box without a word.
    closeByUser(form);
    EXPECT_TRUE(ui::forms::isLoaded(QStringLiteral("frmAttrSampleSize")));
}

} // namespace
