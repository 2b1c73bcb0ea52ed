// The earlier sets forms driven headless: opened through the form registry (no menu item opens
// them), run with a typed seed to every channel and ended on the current forms' summaries; the
// request larger than the frame refused by the run.  The sets are those of
// tests/randomnumbers/reference/reference_sets.py --full-precision.
#include "support/forms/random_number_form_test.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/forms/frmOutThree.h"
#include "randomnumbers/superseded/forms/superseded_set_forms.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace tolvane;
using namespace tolvane::randomnumbers::forms;

struct Road {
    const char* formName;
    const char* summaryName;
    const char* diskCaption;
    const char* checkButton;
    std::vector<std::pair<const char*, const char*>> ranges;
    const char* seed;
    const char* sequential;
    const char* spares;
    const char* firstTextLine; // the first line of the text report: the first set
    const char* firstRecord;   // the first record of the flat file
    int closingLines;          // the closing block of the text report
};

const Road roads[] = {
    // --full-precision 12345.678 5 3 1 20 1 30
    {"frmTwoStageOld",
     "frmOutTwo",
     "Text File",
     "Command3",
     {{"1", "20"}, {"1", "30"}},
     "12345.678",
     "5",
     "3",
     "     1          3           21",
     "000100000000030000000021",
     19},
    // --full-precision 4711.257 4 2 1 10 100 150 7 9
    {"frmThreeStageOld",
     "frmOutThree",
     "Disk",
     "Command4",
     {{"1", "10"}, {"100", "150"}, {"7", "9"}},
     "4711.257",
     "4",
     "2",
     "     1          4          110            7",
     "0001000000000400000001100000000007",
     20},
    // --full-precision 999.5 3 2 1 1000000 (four times)
    {"frmFourStageOld",
     "frmOutFour",
     "Disk",
     "Command4",
     {{"1", "1000000"}, {"1", "1000000"}, {"1", "1000000"}, {"1", "1000000"}},
     "999.5",
     "3",
     "2",
     "     2     493011       722895       365114       210283",
     "00020000493011000072289500003651140000210283",
     21},
};

class SupersededSetFormsTest : public testsupport::RandomNumberFormTest {};

// Each form from the registry through every channel to its summary.
TEST_F(SupersededSetFormsTest, EachFormRunsToItsSummaryWithEveryChannel) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.formName);
        ui::TolvaneForm& form = openFromRegistry(road.formName);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
        EXPECT_EQ(control<QCheckBox>(form, QStringLiteral("chkDisk")).text(),
                  QString::fromLatin1(road.diskCaption));
        enterRequest(form, QStringLiteral("OLD AUDIT"), road.sequential, road.spares);
        enterRanges(form, road.ranges);
        typeSeed(form, road.seed);
        tick(form, {"chkDisk", "chkAccess", "chkExcel", "chkFlat"});
        answerNextPrinterDialog(true);
        tick(form, {"chkPrinter"});
        answerNextMessageBox(ui::MsgResult::Yes); // save the report with a .txt extension
        nameFiles(form, {"old.txt", "old.sqlite", "old.xlsx", "old"});
        // The review lists this form's names and returns to this form, not to its current twin.
        expectReview({{"Text1", file("old.txt")}, {"Text4", file("old")}});
        click(control<QPushButton>(form, QString::fromLatin1(road.checkButton)));
        EXPECT_TRUE(form.isVisible());
        const QString twinName = QString::fromLatin1(road.formName).chopped(3); // without "Old"
        if (ui::TolvaneForm* twin = ui::forms::loadedInstance(twinName)) {
            EXPECT_FALSE(twin->isVisible());
        }

        ASSERT_NO_FATAL_FAILURE(
            continueRun(form, QStringLiteral("OUTOLD"), 2,
                        "Array has been transferred to Excel workbook " + file("old.xlsx") + "."));
        const QStringList text = fileLines(file("old.txt"));
        const int total =
            QString::fromLatin1(road.sequential).toInt() + QString::fromLatin1(road.spares).toInt();
        ASSERT_EQ(text.size(), total + road.closingLines);
        EXPECT_EQ(text[0], QString::fromLatin1(road.firstTextLine));
        EXPECT_EQ(text[total + 2].trimmed(), QStringLiteral("Windows TOLVANE"));
        EXPECT_EQ(text.last(), QStringLiteral("EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED."));
        const QStringList flat = fileLines(file("old"));
        ASSERT_EQ(flat.size(), total);
        EXPECT_EQ(flat[0], QString::fromLatin1(road.firstRecord));
        ASSERT_FALSE(printer().documents().empty());
        EXPECT_EQ(printer().documents().back().fontFamily, "courier");
        EXPECT_EQ(state::programState().randomNumbers.SeedUsed,
                  QString::fromLatin1(road.seed).toDouble());

        ui::TolvaneForm* summary =
            shownSummary(road.summaryName, form, QStringLiteral("OLD AUDIT"));
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(box(*summary, QStringLiteral("txtTotal")).text(), QString::number(total));
        ui::forms::hide(*summary);
        click(control<QPushButton>(form, QStringLiteral("Command2")));
        EXPECT_FALSE(form.isVisible());
        state::programState().randomNumbers.OutputFileCount = 0;
    }
}

// Boxes set without leaving them, so that only the run can see it: more sets than the frame
// holds would never finish drawing; the run refuses them and opens no file.
TEST_F(SupersededSetFormsTest, RunRefusesMoreSetsThanTheFrameHolds) {
    ui::TolvaneForm& form = openFromRegistry("frmThreeStageOld");
    for (const auto& [name, text] :
         std::vector<std::pair<const char*, const char*>>{{"txtlow", "1"},
                                                          {"txthigh", "2"},
                                                          {"txtlow2", "1"},
                                                          {"txthigh2", "2"},
                                                          {"txtlow3", "1"},
                                                          {"txthigh3", "2"},
                                                          {"txtseqorder", "9"},
                                                          {"txtspares", "0"}}) {
        box(form, QString::fromLatin1(name)).setText(QString::fromLatin1(text));
    }
    click(control<QCheckBox>(form, QStringLiteral("chkDisk")));
    answerNextMessageBox(ui::MsgResult::Yes);
    answerNextFileDialog(file("never.txt"));
    click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The universe size is less than the number of requested random "
                             "values.  Re-enter the quantities of random numbers to be "
                             "generated."));
    EXPECT_TRUE(box(form, QStringLiteral("txtseqorder")).text().isEmpty());
    EXPECT_FALSE(QFile::exists(file("never.txt")));
    EXPECT_FALSE(ui::forms::get<frmOutThree>().isVisible());
    click(control<QPushButton>(form, QStringLiteral("Command2")));
}

// Before the text report's Save dialog each earlier form asks whether to save with a .txt
// extension; the answer sets the dialog's filter.
TEST_F(SupersededSetFormsTest, AskForATxtExtensionBeforeTheTextReportDialog) {
    for (const char* name : {"frmTwoStageOld", "frmThreeStageOld", "frmFourStageOld"}) {
        SCOPED_TRACE(name);
        ui::TolvaneForm& form = openFromRegistry(name);
        for (const auto answer : {ui::MsgResult::Yes, ui::MsgResult::No}) {
            // Ticking the box shows "File Name(s)" again.
            QCheckBox& disk = control<QCheckBox>(form, QStringLiteral("chkDisk"));
            if (disk.isChecked()) {
                click(disk);
            }
            click(disk);
            answerNextMessageBox(answer);
            answerNextFileDialog(file("report.txt"));
            click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
            ASSERT_FALSE(messageBoxes().empty());
            EXPECT_EQ(messageBoxes().back().text,
                      "Would you like to save the output file with a .txt extension?");
            EXPECT_EQ(messageBoxes().back().buttons, ui::MsgButtons::YesNo);
            EXPECT_EQ(messageBoxes().back().icon, ui::MsgIcon::None);
            EXPECT_TRUE(messageBoxes().back().title.isEmpty());
            ASSERT_FALSE(fileDialogs().empty());
            EXPECT_EQ(fileDialogs().back().filter,
                      QString::fromLatin1(answer == ui::MsgResult::Yes ? "Text Files (*.txt)|*.txt"
                                                                       : "All files (*.*)|*.*"));
            EXPECT_TRUE(fileDialogs().back().flags & ui::CommonDialog::OverwritePrompt);
        }
        click(control<QPushButton>(form, QStringLiteral("Command2")));
    }
}

// The sets-of-four form: lower-case column heads, and only its sequential box filters keys; the
// spares and range boxes take what is typed, and the range check answers on leaving.
TEST_F(SupersededSetFormsTest, SetsOfFourHeadsAndKeyFilters) {
    ui::TolvaneForm& form = openFromRegistry("frmFourStageOld");
    EXPECT_EQ(control<QLabel>(form, QStringLiteral("Label5")).text(), "sequential order");
    EXPECT_EQ(control<QLabel>(form, QStringLiteral("Label6")).text(),
              "spares in random        order");
    QLineEdit& sequential = box(form, QStringLiteral("txtseqorder"));
    sequential.setFocus();
    QTest::keyClicks(&sequential, QStringLiteral("1x2"));
    EXPECT_EQ(sequential.text(), "12");
    for (const char* name : {"txtspares", "txtlow", "txthigh4"}) {
        QLineEdit& typed = box(form, QString::fromLatin1(name));
        typed.setFocus();
        QTest::keyClicks(&typed, QStringLiteral("7a"));
        EXPECT_EQ(typed.text(), "7a") << name;
        typed.clear();
    }
    // The three-number form keeps its filters on the range boxes.
    ui::TolvaneForm& three = openFromRegistry("frmThreeStageOld");
    QLineEdit& low = box(three, QStringLiteral("txtlow"));
    low.setFocus();
    QTest::keyClicks(&low, QStringLiteral("7a"));
    EXPECT_EQ(low.text(), "7");
    low.clear();
    EXPECT_EQ(control<QLabel>(three, QStringLiteral("Label5")).text(), "Sequential Order");
    click(control<QPushButton>(three, QStringLiteral("Command2")));
    sequential.clear();
    click(control<QPushButton>(form, QStringLiteral("Command2")));
}

} // namespace

// "File Name(s)" of the earlier sets-of-four form proposes no names: each later dialog opens on
// the name it holds; the earlier sets-of-two and -three forms propose the title of the first
// name chosen.
TEST_F(SupersededSetFormsTest, OnlyTheSetsOfFourFormProposesNoFileNames) {
    const std::vector<std::pair<const char*, QString>> forms = {
        {"frmTwoStageOld", QStringLiteral("run.sqlite")},
        {"frmThreeStageOld", QStringLiteral("run.sqlite")},
        {"frmFourStageOld", QString()},
    };
    for (const auto& [name, proposed] : forms) {
        SCOPED_TRACE(name);
        ui::TolvaneForm& form = openFromRegistry(name);
        tick(form, {"chkDisk", "chkAccess", "chkExcel"});
        answerNextMessageBox(ui::MsgResult::Yes);
        nameFiles(form, {"run.txt", "run.sqlite", "run.xlsx"});
        const std::size_t count = fileDialogs().size();
        ASSERT_GE(count, 3u);
        EXPECT_EQ(fileDialogs()[count - 3].fileName, QString());
        EXPECT_EQ(fileDialogs()[count - 2].fileName, proposed);
        EXPECT_EQ(fileDialogs()[count - 1].fileName,
                  proposed.isEmpty() ? QString() : QStringLiteral("run.xlsx"));
        // A second File Name(s) opens each dialog on the name it holds.
        click(control<QCheckBox>(form, QStringLiteral("chkFlat")));
        answerNextMessageBox(ui::MsgResult::Yes);
        nameFiles(form, {"again.txt", "again.sqlite", "again.xlsx", "again"});
        const std::size_t again = fileDialogs().size();
        if (proposed.isEmpty()) {
            EXPECT_EQ(fileDialogs()[again - 3].fileName, file("run.sqlite"));
            EXPECT_EQ(fileDialogs()[again - 2].fileName, file("run.xlsx"));
        }
        click(control<QPushButton>(form, QStringLiteral("Command2")));
    }
}
