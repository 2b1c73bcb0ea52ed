// The earlier frames forms driven headless: opened through the form registry (no menu item
// opens them), their frames typed into the current entry pages (which return to them), run
// with a typed seed to every channel and ended on the current forms' summaries.  The rows are
// those of tests/randomnumbers/reference/reference_frames.py (--full-precision for the
// single-stage form; the sets-of-two form rounds its seed to two decimals).
#include "support/forms/random_number_form_test.h"

#include "platform/ui/message_box.h"

#include "platform/ui/form_registry.h"
#include "randomnumbers/superseded/forms/superseded_frame_forms.h"
#include "state/program_state.h"
#include "support/core/report_lines.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using tolvane::test_support::ending;

struct Road {
    const char* formName;
    const char* pagesName;
    const char* summaryName;
    std::vector<std::vector<const char*>> frames; // low, high[, low2, high2]
    const char* seed;
    double seedUsed;
    std::string firstTextLine;
    const char* firstRecord;
    int closingLines;
};

const Road roads[] = {
    // --full-precision 2007.123 4 2 101-150 7-9 1-100
    {"frmFrameOneOld",
     "frmLowHighOne",
     "frmOutFrameOne",
     {{"101", "150"}, {"7", "9"}, {"1", "100"}},
     "2007.123",
     2007.123,
     ending({{6, "1"}, {20, "46"}, {29, "1"}, {42, "146"}}),
     "0001000000004600010000000146",
     20},
    // 2007.12 4 2 1-3/1-10 5-6/101-104
    {"frmFrameTwoOld",
     "frmLowHighTwo",
     "frmOutFrameTwo",
     {{"1", "3", "1", "10"}, {"5", "6", "101", "104"}},
     "2007.123",
     2007.12,
     ending({{6, "4"}, {20, "21"}, {29, "1"}, {42, "3"}, {55, "1"}}),
     "00040000000021000100000000030000000001",
     21},
};

class SupersededFrameFormsTest : public testsupport::RandomNumberFormTest {};

TEST_F(SupersededFrameFormsTest, EachFormRunsToItsSummaryWithEveryChannel) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.formName);
        ui::TolvaneForm& form = openFromRegistry(road.formName);
        enterRequest(form, QStringLiteral("OLD AUDIT"), "4", "2");
        enter(form, QStringLiteral("txtframes"), QString::number(road.frames.size()));
        click(control<QPushButton>(form, QStringLiteral("Command4")));
        ui::TolvaneForm* pages = ui::forms::find(QString::fromLatin1(road.pagesName));
        ASSERT_TRUE(pages != nullptr && pages->isVisible());
        if (road.frames[0].size() == 4) {
            click(control<QRadioButton>(*pages, QStringLiteral("optno"))); // ranges differ
        }
        enterFrames(*pages, road.frames);
        click(control<QPushButton>(*pages, QStringLiteral("Command3")));
        EXPECT_FALSE(pages->isVisible());
        EXPECT_TRUE(form.isVisible()); // the pages return to the form that opened them

        typeSeed(form, road.seed);
        tick(form, {"chkDisk", "chkAccess", "chkExcel", "chkFlat"});
        answerNextPrinterDialog(true);
        tick(form, {"chkPrinter"});
        answerNextMessageBox(ui::MsgResult::Yes); // save the report with a .txt extension
        nameFiles(form, {"old.txt", "old.sqlite", "old.xlsx", "old"});
        EXPECT_EQ(fileDialogs()[fileDialogs().size() - 4].filter, "Text Files (*.txt)|*.txt");

        ASSERT_NO_FATAL_FAILURE(
            continueRun(form, QStringLiteral("OUTFRAME"), 2,
                        "Array has been transferred to Excel workbook " + file("old.xlsx") + "."));
        const QStringList text = fileLines(file("old.txt"));
        ASSERT_EQ(text.size(), 6 + road.closingLines);
        EXPECT_EQ(text[0], QString::fromStdString(road.firstTextLine));
        EXPECT_EQ(text.last(), QStringLiteral("EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED."));
        const QStringList flat = fileLines(file("old"));
        ASSERT_EQ(flat.size(), 6);
        EXPECT_EQ(flat[0], QString::fromLatin1(road.firstRecord));
        ASSERT_FALSE(printer().documents().empty());
        EXPECT_EQ(printer().documents().back().fontFamily, "courier");
        EXPECT_EQ(state::programState().randomNumbers.SeedUsed, road.seedUsed);

        ui::TolvaneForm* summary =
            shownSummary(road.summaryName, form, QStringLiteral("OLD AUDIT"));
        ASSERT_NE(summary, nullptr);
        ui::forms::hide(*summary);
        click(control<QPushButton>(form, QStringLiteral("Command2")));
        EXPECT_FALSE(form.isVisible());
        state::programState().randomNumbers.OutputFileCount = 0;
    }
}

// An empty spares box is refused by the run, not taken as 0.
TEST_F(SupersededFrameFormsTest, EmptySparesBoxIsRefused) {
    ui::TolvaneForm& form = openFromRegistry("frmFrameOneOld");
    enter(form, QStringLiteral("txtseqorder"), QStringLiteral("4"));
    answerNextPrinterDialog(true);
    click(control<QCheckBox>(form, QStringLiteral("chkPrinter")));
    click(control<QPushButton>(form, QStringLiteral("cmdcontinue")));
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("You need to enter the number of spares to generate."));
    EXPECT_TRUE(box(form, QStringLiteral("txtspares")).text().isEmpty());
    click(control<QPushButton>(form, QStringLiteral("Command2")));
}

// The earlier frames forms: their column heads, and the .txt question before the text report's
// Save dialog, whose answer sets its filter.
TEST_F(SupersededFrameFormsTest, HeadsAndTheTxtQuestion) {
    for (const char* name : {"frmFrameOneOld", "frmFrameTwoOld"}) {
        SCOPED_TRACE(name);
        ui::TolvaneForm& form = openFromRegistry(name);
        EXPECT_EQ(control<QLabel>(form, QStringLiteral("Label5")).text(), "Sequential order");
        EXPECT_EQ(control<QLabel>(form, QStringLiteral("Label6")).text(),
                  "Spares in random        order");
        click(control<QCheckBox>(form, QStringLiteral("chkDisk")));
        answerNextMessageBox(ui::MsgResult::No);
        answerNextFileDialog(file("report"));
        click(control<QPushButton>(form, QStringLiteral("cmdFileNames")));
        EXPECT_EQ(messageBoxes().back().text,
                  "Would you like to save the output file with a .txt extension?");
        EXPECT_EQ(messageBoxes().back().buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(fileDialogs().back().filter, "All files (*.*)|*.*");
        click(control<QPushButton>(form, QStringLiteral("Command2")));
    }
}

} // namespace

// The earlier frames forms take an audit name of any length; the current ones stop at 40
// characters.
TEST_F(SupersededFrameFormsTest, AuditNameOfAnyLength) {
    const QString typed = QString(30, QLatin1Char('A')) + QString(30, QLatin1Char('b'));
    const std::vector<std::pair<const char*, qsizetype>> forms = {
        {"frmFrameOneOld", 60}, {"frmFrameTwoOld", 60}, {"frmFrameOne", 40}, {"frmFrameTwo", 40}};
    for (const auto& [name, kept] : forms) {
        SCOPED_TRACE(name);
        ui::TolvaneForm& form = openFromRegistry(name);
        QLineEdit& auditName = box(form, QStringLiteral("txtauditname"));
        type(auditName, typed);
        EXPECT_EQ(auditName.text(), typed.left(kept));
        auditName.clear();
        click(control<QPushButton>(form, QStringLiteral("Command2")));
    }
}
