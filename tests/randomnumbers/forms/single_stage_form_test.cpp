// The single-stage form driven headless: from the main menu through File Name(s) and the
// review dialog to the results form and back, with its checks and messages.
#include "support/forms/random_number_form_test.h"

#include "platform/database/sqlite_pairs.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmFileNames.h"
#include "randomnumbers/forms/frmOutOne.h"
#include "randomnumbers/forms/frmSingleStage.h"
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
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using randomnumbers::forms::frmFileNames;
using randomnumbers::forms::frmOutOne;
using randomnumbers::forms::frmSingleStage;

// The steps on the form come from the shared fixture; what is added here is a way to look into the
// text files a run leaves behind.
class SingleStageFormTest : public testsupport::RandomNumberFormTest {
protected:
    // The file is opened without text translation, so line ends are compared as they were written.
    // A file that cannot be opened reads as empty text, which fails the comparisons made with it
    // here.
    static QString read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
};

// Fixes the starting state the other tests build on: no seed is to be given, so its box is hidden,
// and with no output ticked neither the File Name(s) button nor the review button is shown.
TEST_F(SingleStageFormTest, MenuItemIsEnabledAndOpensTheForm) {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    EXPECT_TRUE(menuItem(menu, QStringLiteral("mnusingle")).isEnabled());
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Single Stage Random Numbers"));
    EXPECT_TRUE(control<QRadioButton>(form, QStringLiteral("optno")).isChecked());
    EXPECT_FALSE(box(form, "txtseed").isVisible());
    EXPECT_FALSE(control<QPushButton>(form, QStringLiteral("cmdFileNames")).isVisible());
    EXPECT_FALSE(control<QPushButton>(form, QStringLiteral("Command3")).isVisible());
}

// From the menu through File Name(s) and the review dialog to the results form and back.
// The numbers are those of tests/randomnumbers/reference/reference_draw.py 12345 1 1000 10 5.
TEST_F(SingleStageFormTest, WholeRoadFromTheMenuAndBack) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    // Asks for 10 numbers in sequence and 5 spares, 15 in all. The range, seed and counts must
    // stay equal to the arguments of the reference script, or the expected figures below no longer
    // hold.
    enterRequest(form, QStringLiteral("TEST AUDIT"), "10", "5");
    enterRanges(form, {{"1", "1000"}});
    EXPECT_EQ(box(form, "txthigh").text(), QStringLiteral("1,000"));
    typeSeed(form, "12345");
    EXPECT_TRUE(box(form, "txtseed").isVisible());
    EXPECT_EQ(box(form, "txtseed").text(), QStringLiteral("12345"));
    // Ticking an output that needs a file is what brings up the File Name(s) button.
    tick(form, {"chkDisk", "chkAccess", "chkExcel", "chkFlat"});
    auto& fileNamesButton = control<QPushButton>(form, QStringLiteral("cmdFileNames"));
    EXPECT_TRUE(fileNamesButton.isVisible());

    const QString text = file("run7.txt");
    // The names are given in the order in which the dialogs come: text file, database, workbook,
    // flat file. No input file is chosen in this form, so these four are the only dialogs counted
    // below.
    nameFiles(form, {"run7.txt", "run7.sqlite", "run7.xlsx", "run7"});
    ASSERT_EQ(fileDialogs().size(), 4u);
    EXPECT_EQ(
        fileDialogs()[0].title,
        QStringLiteral("Specify the \"Output to Text File\" file name and click on \"Save.\""));
    EXPECT_EQ(fileDialogs()[1].fileName, QStringLiteral("run7.sqlite"));
    EXPECT_EQ(fileDialogs()[2].fileName, QStringLiteral("run7.xlsx"));
    EXPECT_EQ(fileDialogs()[3].fileName, QStringLiteral("run7"));
    // The number of files named is kept in the program state shared by the forms. Once each ticked
    // output has its name, the File Name(s) button makes way for the review button.
    EXPECT_EQ(state::programState().randomNumbers.OutputFileCount, 4);
    EXPECT_FALSE(fileNamesButton.isVisible());
    auto& check = control<QPushButton>(form, QStringLiteral("Command3"));
    ASSERT_TRUE(check.isVisible());

    // The handler is registered first because the click on the review button returns only when the
    // dialog has closed. Four files fill the first four pairs of label and box, and the fifth box
    // stays hidden.
    onNextModal(QStringLiteral("frmFileNames"), [&](ui::TolvaneForm& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Label1")).text(), "Text File");
        EXPECT_EQ(control<QLineEdit>(dialog, QStringLiteral("Text1")).text(), text);
        EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Label2")).text(), "Access Database");
        EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Label3")).text(), "Excel Workbook");
        EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Label4")).text(), "Flat File");
        EXPECT_TRUE(control<QLineEdit>(dialog, QStringLiteral("Text4")).isVisible());
        EXPECT_FALSE(control<QLineEdit>(dialog, QStringLiteral("Text5")).isVisible());
        click(control<QPushButton>(dialog, QStringLiteral("Command2")));
    });
    // The review changes nothing: after it the form and its button are there as before, and the
    // run can still be started.
    click(check);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(check.isVisible());

    // Of the four outputs the database alone needs a further name, that of the table, asked for
    // during the run. One input box is therefore expected.
    answerNextInputBox(QStringLiteral("OUTSINGLE"));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    ASSERT_EQ(inputBoxes().size(), 1u);
    EXPECT_TRUE(inputBoxes()[0].prompt.startsWith(
        "Enter the name of the Access table to be created in database "));
    // The database and the workbook each report their transfer, in that order. The text file and
    // the flat file are written without a message, so a third entry would fail the comparison.
    EXPECT_EQ(messageTexts(),
              (QStringList{"Array has been transferred to output tables in Access database " +
                               folder_.filePath(QStringLiteral("run7.sqlite")) + ".",
                           "Array has been transferred to Excel workbook " +
                               folder_.filePath(QStringLiteral("run7.xlsx")) + "."}));
    EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);
    // One line is looked for in each of the two files; both come from the same draw as the totals
    // on the results form.
    EXPECT_TRUE(read(text).contains(QStringLiteral("    10        337\n")));
    EXPECT_TRUE(read(folder_.filePath(QStringLiteral("run7"))).contains("00150000000852\n"));

    // Unlike the RHC form, this one stays visible beside its results.
    auto& results = ui::forms::get<frmOutOne>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(box(results, "txtName").text(), QStringLiteral("TEST AUDIT"));
    // The seed is shown with two decimals. The universe is the size of the range, 1 to 1,000, and
    // the total is 10 + 5 = 15 numbers.
    EXPECT_EQ(box(results, "txtSeedNum").text(), QStringLiteral("12345.00"));
    EXPECT_EQ(box(results, "txtuniverse").text(), QStringLiteral("1,000"));
    EXPECT_EQ(box(results, "txtTotal").text(), QStringLiteral("15"));
    EXPECT_EQ(box(results, "txtSum").text(), QStringLiteral("8,258"));
    EXPECT_EQ(box(results, "txtFile").text(), text);
    // Date and time are compared with literals, which needs the program's clock to be fixed for
    // the tests.
    EXPECT_EQ(box(results, "txtdate").text(), QStringLiteral("3/7/2025"));
    EXPECT_EQ(box(results, "txttime").text(), QStringLiteral("2:05 pm"));
    EXPECT_TRUE(control<QLabel>(results, QStringLiteral("lblLocation")).isVisible());
    // After the run the boxes of the review dialog are empty again, so a later review does not
    // show the names of this one.
    EXPECT_TRUE(control<QLineEdit>(ui::forms::get<frmFileNames>(), QStringLiteral("Text1"))
                    .text()
                    .isEmpty());

    mouseClick(box(results, "txtSum"));
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("This form is Read Only. No changes can be made."));
    EXPECT_EQ(box(results, "txtSum").text(), QStringLiteral("8,258"));

    // Going back hides the results and the form together and clears the form's entries: the name,
    // the ticked outputs and the choice of a seed.
    click(control<QPushButton>(results, QStringLiteral("cmdBack")));
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_TRUE(box(form, "txtauditname").text().isEmpty());
    EXPECT_FALSE(control<QCheckBox>(form, QStringLiteral("chkDisk")).isChecked());
    EXPECT_TRUE(control<QRadioButton>(form, QStringLiteral("optno")).isChecked());
}

// With nothing filled in, the high number is the first thing asked for and the run stops there,
// since the list holds that one message. The pointer must be back to the arrow after a refusal
// too.
TEST_F(SingleStageFormTest, EmptyFormAsksForTheHighNumber) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts(), QStringList{"You need to enter the high number."});
    EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);
}

TEST_F(SingleStageFormTest, BoxChecksAsTheUserLeavesThem) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    // The box for the low number keeps digits alone: the letter, the hyphen and the decimal point
    // are dropped, and "1a-.0" becomes "10".
    type(box(form, "txtlow"), QStringLiteral("1a-.0"));
    EXPECT_EQ(box(form, "txtlow").text(), QStringLiteral("10"));
    // The high number 9 lies below the low number 10, and both boxes are emptied, not just the one
    // that was left.
    enter(form, "txthigh", QStringLiteral("9"));
    EXPECT_EQ(messageTexts().last(),
              "The high number must be more than the low number.  Re-enter both values");
    EXPECT_TRUE(box(form, "txtlow").text().isEmpty());
    EXPECT_TRUE(box(form, "txthigh").text().isEmpty());

    // The low number is empty after the refusal above. The message asks for it, while the high
    // number just entered is kept.
    enter(form, "txthigh", QStringLiteral("50"));
    EXPECT_EQ(messageTexts().last(), "Enter a value for the low number.");
    EXPECT_EQ(box(form, "txthigh").text(), QStringLiteral("50"));

    // 2,001 is one over the limit and is refused on its own; 1,500 is accepted and gets its
    // thousands separator.
    enter(form, "txtseqorder", QStringLiteral("2001"));
    EXPECT_EQ(messageTexts().last(),
              "The maximum number of values is 2,000.  Re-enter this value.");
    enter(form, "txtseqorder", QStringLiteral("1500"));
    EXPECT_EQ(box(form, "txtseqorder").text(), QStringLiteral("1,500"));
    // The limit holds for both counts together and is checked while typing. With 1,500 in
    // sequence, 6 and 60 spares give 1,506 and 1,560; the last digit makes it 2,100, and both
    // boxes are emptied without the user leaving the box.
    type(box(form, "txtspares"), QStringLiteral("600"));
    EXPECT_EQ(messageTexts().last(),
              "The maximum number of values is 2,000.  Re-enter both values.");
    EXPECT_TRUE(box(form, "txtseqorder").text().isEmpty());
    EXPECT_TRUE(box(form, "txtspares").text().isEmpty());

    click(control<QRadioButton>(form, QStringLiteral("optyes")));
    // The seed box checks single characters and not the number as a whole: the letter is dropped,
    // but a second decimal point is let through.
    type(box(form, "txtseed"), QStringLiteral("1.5x.5"));
    EXPECT_EQ(box(form, "txtseed").text(), QStringLiteral("1.5.5"));
    // Choosing no seed hides the box without emptying it, so the text is there again if the user
    // changes back.
    click(control<QRadioButton>(form, QStringLiteral("optno")));
    EXPECT_FALSE(box(form, "txtseed").isVisible());
    EXPECT_EQ(box(form, "txtseed").text(), QStringLiteral("1.5.5"));
}

TEST_F(SingleStageFormTest, RefusedSeedLeavesTheOldFileAndCancelledTableNameStops) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    const QString text = folder_.filePath(QStringLiteral("old.txt"));
    {
        // The inner block closes the file, so its text is on disk before the form is given its
        // name.
        QFile old(text);
        old.open(QIODevice::WriteOnly);
        old.write("old report\n");
    }
    enter(form, "txtlow", QStringLiteral("1"));
    enter(form, "txthigh", QStringLiteral("100"));
    enter(form, "txtseqorder", QStringLiteral("5"));
    click(control<QRadioButton>(form, QStringLiteral("optyes")));
    // A seed of 0 is refused before the chosen file is opened for writing, which is why the old
    // report is still whole. By then the empty box for the spares has been filled with 0.
    type(box(form, "txtseed"), QStringLiteral("0"));
    click(control<QCheckBox>(form, QStringLiteral("chkDisk")));
    answerNextFileDialog(text);
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().last(), "The seed value must be positive.");
    EXPECT_EQ(box(form, "txtspares").text(), QStringLiteral("0"));
    EXPECT_EQ(read(text), QStringLiteral("old report\n"));
    EXPECT_FALSE(ui::forms::get<frmOutOne>().isVisible());

    box(form, "txtseed").clear();
    type(box(form, "txtseed"), QStringLiteral("7"));
    click(control<QCheckBox>(form, QStringLiteral("chkAccess")));
    // Ticking a second output makes the File Name(s) button ask for the text file again as well,
    // so both answers are queued, the text file first.
    answerNextFileDialog(text);
    answerNextFileDialog(folder_.filePath(QStringLiteral("audit.sqlite")));
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
    const auto messagesBefore = messageTexts().size();
    // Cancelling the table name ends the run quietly. The old report is unchanged although its
    // file was chosen, so the name is asked for before the text file is written; no database is
    // created and no results are shown.
    cancelNextInputBox();
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().size(), messagesBefore);
    EXPECT_EQ(read(text), QStringLiteral("old report\n"));
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("audit.sqlite"))));
    EXPECT_FALSE(ui::forms::get<frmOutOne>().isVisible());
}

// A database chosen for the results, beside which another program left a transaction unfinished
// whose journal names a file elsewhere to remove: the run says why nothing was written to it, and
// neither the database, nor what is beside it, nor the file named is changed.
TEST_F(SingleStageFormTest, ADatabaseWithAnUnfinishedTransactionBesideItIsNotWritten) {
    namespace pairs = platform::database::testing;
    // A folder of its own, outside the one the outputs go to, so the file named by the journal is
    // not beside the database.
    QTemporaryDir elsewhere;
    const std::string other = elsewhere.filePath(QStringLiteral("authorized_keys")).toStdString();
    pairs::writeWholeFile(other, "key\n");
    const std::string database = file("audit.sqlite").toStdString();
    pairs::writeSample(file("source.sqlite").toStdString());
    // The database under test is a copy taken in the middle of a transaction, with its journal
    // beside it; the source is there just to be copied. The journal is then made to name the file
    // in the other folder.
    pairs::copyMidTransaction(file("source.sqlite").toStdString(), database);
    pairs::nameAnotherJournal(database, other);
    const auto folders = [&] {
        return pairs::listing({folder_.path().toStdString(), elsewhere.path().toStdString()});
    };
    // Taken after the whole setup, so the unfinished journal belongs to what must be found
    // unchanged. Both folders are listed, which also brings to light a file added to either.
    const pairs::Listing before = folders();

    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    enterRequest(form, QStringLiteral("TEST AUDIT"), "10", "5");
    enterRanges(form, {{"1", "1000"}});
    tick(form, {"chkAccess"});
    // The name is that of the database prepared above. The table name is answered as well, so the
    // run goes on to the writing and does not end at the input box.
    nameFiles(form, {"audit.sqlite"});
    answerNextInputBox(QStringLiteral("OUTSINGLE"));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));

    // last() may not be called on an empty list, so a run without a message has to stop here.
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last().toStdString(),
              "The program could not write the output tables to the Access database " + database +
                  ".  The SQLite database \"" + database +
                  "\" has changes that are not yet in it, in the file \"" + database +
                  "-journal\" beside it, so the program did not write to it; nothing of it or "
                  "beside it was changed.  Open it once in the program that wrote it and close "
                  "that program, so that the changes are finished or undone, then save again, or "
                  "choose another file.");
    EXPECT_EQ(folders(), before);
    EXPECT_EQ(pairs::readWholeFile(other), "key\n");
}

// The close box does nothing on this form; the way out is Command2, which returns to the main menu
// and resets the form.
TEST_F(SingleStageFormTest, CloseBoxIsRefusedAndMainMenuResets) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    closeByUser(form);
    EXPECT_TRUE(form.isVisible());
    enter(form, "txtauditname", QStringLiteral("A"));
    click(control<QCheckBox>(form, QStringLiteral("chkFlat")));
    EXPECT_TRUE(control<QPushButton>(form, QStringLiteral("cmdFileNames")).isVisible());
    click(control<QPushButton>(form, QStringLiteral("Command2")));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    // Chosen from the menu a second time, the form that is still referred to here must be back in
    // its starting state, with the name empty and both buttons hidden although an output had been
    // ticked before.
    chooseMenu(menuItem(ui::forms::get<shell::forms::frmTOLVANE>(), QStringLiteral("mnusingle")));
    EXPECT_TRUE(box(form, "txtauditname").text().isEmpty());
    EXPECT_FALSE(control<QPushButton>(form, QStringLiteral("cmdFileNames")).isVisible());
    EXPECT_FALSE(control<QPushButton>(form, QStringLiteral("Command3")).isVisible());
}

TEST_F(SingleStageFormTest, ResultsFormWithoutTextFileAndItsCloseBox) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    // A range of a single number is accepted, and it makes the draw certain: with low and high
    // both 5, one number drawn gives the sum 5 whatever the seed, so none is entered.
    enter(form, "txtlow", QStringLiteral("5"));
    enter(form, "txthigh", QStringLiteral("5"));
    enter(form, "txtseqorder", QStringLiteral("1"));
    // The printer dialog comes when the box is ticked and not when the run starts, so its answer
    // is queued before that click.
    answerNextPrinterDialog(true);
    click(control<QCheckBox>(form, QStringLiteral("chkPrinter")));
    ASSERT_EQ(printerDialogs().size(), 1u);
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    auto& results = ui::forms::get<frmOutOne>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(box(results, "txtSum").text(), QStringLiteral("5"));
    // The box for the text file's name is hidden when no such file was asked for; the printed
    // pages show that the output went to the printer instead.
    EXPECT_FALSE(box(results, "txtFile").isVisible());
    EXPECT_FALSE(printer().pages().empty());

    // Closing the results asks whether to leave the program. With No the user is taken back to the
    // main menu, and the form is reset just as by the button.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Do you want to exit TOLVANE?"));
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_FALSE(control<QCheckBox>(form, QStringLiteral("chkPrinter")).isChecked());
}

TEST_F(SingleStageFormTest, ReviewDialogBoxesAreReadOnly) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    click(control<QCheckBox>(form, QStringLiteral("chkExcel")));
    click(control<QCheckBox>(form, QStringLiteral("chkFlat")));
    // These paths need not exist: the run is never started, so the names are shown but nothing is
    // written.
    answerNextFileDialog(QStringLiteral("/data/claims.xlsx"));
    answerNextFileDialog(QStringLiteral("/data/claims"));
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
    EXPECT_EQ(fileDialogs()[1].fileName, QStringLiteral("claims"));
    // The pairs of label and box are filled without gaps from the first. The workbook stands third
    // when four files are named, but first here, and the third box stays hidden.
    onNextModal(QStringLiteral("frmFileNames"), [&](ui::TolvaneForm& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Label1")).text(), "Excel Workbook");
        EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Label2")).text(), "Flat File");
        EXPECT_FALSE(control<QLineEdit>(dialog, QStringLiteral("Text3")).isVisible());
        mouseClick(control<QLineEdit>(dialog, QStringLiteral("Text2")));
        EXPECT_EQ(control<QLineEdit>(dialog, QStringLiteral("Text2")).text(), "/data/claims");
        click(control<QPushButton>(dialog, QStringLiteral("Command2")));
    });
    click(control<QPushButton>(form, QStringLiteral("Command3")));
    // The message comes from the click inside the dialog, so this comparison also fails if the
    // dialog never opened and its checks were not run.
    EXPECT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});
}

TEST_F(SingleStageFormTest, FileNameButtonsFollowTheTickedBoxes) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    auto& fileNames = control<QPushButton>(form, QStringLiteral("cmdFileNames"));
    auto& check = control<QPushButton>(form, QStringLiteral("Command3"));
    // The printer dialog is cancelled. Ticking the printer still opens it just once, as the count
    // at the end shows.
    answerNextPrinterDialog(false);
    click(control<QCheckBox>(form, QStringLiteral("chkPrinter")));
    EXPECT_FALSE(fileNames.isVisible()); // the printer has no file
    click(control<QCheckBox>(form, QStringLiteral("chkDisk")));
    EXPECT_TRUE(fileNames.isVisible());
    // A cancelled file dialog counts as asked: the File Name(s) button goes and the review button
    // appears. Ticking a further output brings the first button back, and then both are shown.
    cancelNextFileDialog();
    click(fileNames);
    EXPECT_FALSE(fileNames.isVisible());
    EXPECT_TRUE(check.isVisible());
    click(control<QCheckBox>(form, QStringLiteral("chkFlat")));
    EXPECT_TRUE(fileNames.isVisible());
    EXPECT_TRUE(check.isVisible());
    EXPECT_EQ(printerDialogs().size(), 1u);
}

TEST_F(SingleStageFormTest, DropOnTheOutputFrameAsksForTheRange) {
    auto& form = openFromMenu<frmSingleStage>("mnusingle");
    auto& frame = control<QGroupBox>(form, QStringLiteral("Frame2"));
    // The events keep a pointer to the data and do not own it, so it is declared before them and
    // outlives both.
    QMimeData data;
    data.setText(QStringLiteral("txtauditname"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Qt offers a drop to a widget after the drag has entered it, so the two events are sent in
    // that order. sendEvent returns after the event has been handled, and the message can be
    // checked at once; the pair gives one message.
    QApplication::sendEvent(&frame, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(messageTexts(), QStringList{"Supply values for low number and/or high number"});
}

} // namespace
