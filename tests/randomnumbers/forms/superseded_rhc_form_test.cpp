// The earlier RHC selection form driven headless: opened through the form registry (no menu
// item opens it), the twelve clinics of tests/fixtures/rhcsample in four groups with the seeds
// 1234.567 and 678.123 used as typed.  The units drawn come from
// tests/randomnumbers/reference/rhc_selection.py select-as-typed 1234.567 678.123 4 with the
// clinics' sizes: Station Clinic (group size 9,400), River Clinic (7,100), South Clinic (5,400)
// and West Hospital (16,550), three units a group.  The current form, which rounds the seeds,
// would draw others (West Hospital, South Clinic, Lake Centre, Bridge Clinic).
#include "support/forms/random_number_form_test.h"
#include "support/forms/text_lines.h"

#include "platform/database/database.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/forms/frmOutRHCsample.h"
#include "randomnumbers/forms/frmRHCoutput.h"
#include "randomnumbers/superseded/forms/frmRHCsampleOld.h"
#include "state/program_state.h"

#include <QCheckBox>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

using namespace tolvane;
using randomnumbers::forms::frmOutRHCsample;
using randomnumbers::forms::frmRHCoutput;
using randomnumbers::forms::frmRHCsampleOld;
namespace db = platform::database;

using testsupport::blanks;
using testsupport::field;

// A summary text line of the earlier form: the identifier in 30 columns, then four numbers in
// 13 each.
QString summaryLine(const QString& id, const QString& subs, const QString& size,
                    const QString& group) {
    return id + blanks(30 - id.size()) + field(subs, 13) + field(size, 13) + field(group, 13) +
           field("3", 13);
}

class SupersededRhcFormTest : public testsupport::RandomNumberFormTest {
protected:
    frmRHCsampleOld& open() {
        auto& form = static_cast<frmRHCsampleOld&>(openFromRegistry("frmRHCsampleOld"));
        describeRhcRun(form, true, QStringLiteral("4"), QStringLiteral("1234.567"),
                       QStringLiteral("678.123"));
        chooseRhcInput(form, "optDisk", fixture(QStringLiteral("rhcsample/twelve-units.txt")));
        ui::forms::show(form);
        return form;
    }

    QString path(const char* name) const { return file(name); }
};

TEST_F(SupersededRhcFormTest, EveryOutputInTheEarlierLayout) {
    frmRHCsampleOld& form = open();
    EXPECT_TRUE(form.Command5->isVisible()); // every step's button from the start
    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    click(*output.chkDisk);
    click(*output.chkAccess);
    click(*output.chkExcel);
    answerNextFileDialog(path("old.txt"));
    answerNextFileDialog(path("old.sqlite"));
    answerNextFileDialog(path("old.xlsx"));
    click(*output.cmdFileNames);
    answerNextFileDialog(path("complete.txt"));
    click(*output.optDisk);
    click(*output.cmdOK);

    answerNextInputBox(QStringLiteral("OldDraw"));
    ui::forms::show(form);
    click(*form.Command5);
    EXPECT_EQ(
        messageTexts(),
        (QStringList{"Array has been transferred to table OldDraw in Access database " +
                         path("old.sqlite") + ".",
                     "Array has been transferred to Excel workbook " + path("old.xlsx") + "."}));
    EXPECT_EQ(state::programState().randomNumbers.RHCSeed1, 1234.567);
    EXPECT_EQ(state::programState().randomNumbers.RHCSeed2, 678.123);
    EXPECT_EQ(fileLines(path("old.txt")),
              (QStringList{summaryLine("Station Clinic", "11", "4300", "9400"),
                           summaryLine("River Clinic", "9", "3900", "7100"),
                           summaryLine("South Clinic", "8", "3200", "5400"),
                           summaryLine("West Hospital", "20", "12000", "16550")}));
    auto database = db::openDatabase(path("old.sqlite").toStdString());
    ASSERT_TRUE(database.ok());
    EXPECT_TRUE((*database)->openTable("OldDraw").ok());

    // The complete report: the heading's own line "IDENTIFICATON", the groups' own lines
    // "IDENTIFICATION"; the seeds as used.
    const QStringList report = fileLines(path("complete.txt"));
    ASSERT_GT(report.size(), 20);
    EXPECT_EQ(report[11], QStringLiteral("          Market Surgery                            600"
                                         "              2")); // the first unit of the order
    EXPECT_EQ(
        report[8],
        QStringLiteral("                                           PRIMARY UNIT    SECONDARY"));
    EXPECT_EQ(
        report[9],
        QStringLiteral("          PRIMARY UNIT IDENTIFICATON           SIZE         UNIVERSE"));
    EXPECT_TRUE(report.contains(
        QStringLiteral("          PRIMARY UNIT IDENTIFICATION          SIZE         UNIVERSE")));
    EXPECT_TRUE(report.contains(" FIRST SEED NUMBER: " + field("1234.57", 10) +
                                "     SECOND SEED NUMBER: " + field("678.12", 10)));

    // The results screen reads the earlier summary back.
    auto& results = ui::forms::get<frmOutRHCsample>();
    ASSERT_TRUE(results.isVisible());
    ASSERT_EQ(results.lstOutput->count(), 4);
    EXPECT_TRUE(results.lstOutput->item(3)->text().startsWith(QStringLiteral("West Hospital")));
    EXPECT_TRUE(results.lstOutput->item(3)->text().contains(QStringLiteral("16,550")));
}

// The complete report on the printer: "courier", pages filled to line 43 (a page of groups 60
// lines, a page of the summary 61 with the summary file's name), and no end of the document.
TEST_F(SupersededRhcFormTest, PrintedReport) {
    frmRHCsampleOld& form = open();
    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    if (!output.chkDisk->isChecked()) {
        click(*output.chkDisk);
    }
    for (QCheckBox* other : {output.chkAccess, output.chkExcel}) {
        if (other->isChecked()) {
            click(*other);
        }
    }
    answerNextFileDialog(path("printed.txt"));
    click(*output.cmdFileNames);
    answerNextPrinterDialog(true);
    click(*output.optPrinter);
    click(*output.cmdOK);
    ui::forms::show(form);
    click(*form.Command5);
    ASSERT_FALSE(printer().documents().empty());
    const auto& document = printer().documents().back();
    EXPECT_EQ(document.fontFamily, "courier");
    EXPECT_FALSE(document.ended);
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(document.pages[0].size(), 60u);
    EXPECT_EQ(document.pages[0].back(), (blanks(70) + "Page: 1").toStdString());
    EXPECT_EQ(document.pages[1].size(), 61u);
    const QString name = "NAME OF OUTPUT FILE: " + path("printed.txt");
    EXPECT_EQ(QString::fromStdString(document.pages[1][4]).trimmed(), name);
}

// A workbook of units: the earlier form asks in a message box whether row 1 holds the
// variable names, and shows no preview; with Yes the twelve clinics are read from row 2 and the
// same four units are drawn as from the text file.
TEST_F(SupersededRhcFormTest, WorkbookAsksAboutNamesInRowOne) {
    auto& form = static_cast<frmRHCsampleOld&>(openFromRegistry("frmRHCsampleOld"));
    describeRhcRun(form, true, QStringLiteral("4"), QStringLiteral("1234.567"),
                   QStringLiteral("678.123"));
    chooseRhcInput(form, "optExcel", fixture(QStringLiteral("rhcsample/twelve-units.xlsx")));
    ui::forms::show(form);
    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    for (QCheckBox* box : {output.chkDisk, output.chkAccess, output.chkExcel}) {
        if (box->isChecked() != (box == output.chkDisk)) {
            click(*box);
        }
    }
    answerNextFileDialog(path("fromsheet.txt"));
    click(*output.cmdFileNames);
    click(*output.cmdOK);
    ui::forms::show(form);
    answerNextMessageBox(ui::MsgResult::Yes);
    click(*form.Command5);
    const auto asked = std::find_if(messageBoxes().begin(), messageBoxes().end(), [](auto& box) {
        return box.text == "Are there variable (field) names in the first row of your Excel file?";
    });
    ASSERT_NE(asked, messageBoxes().end());
    EXPECT_EQ(asked->buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(ui::forms::loadedInstance(QStringLiteral("frmExcelRHC")), nullptr);
    EXPECT_EQ(state::programState().randomNumbers.UniverseSize, 12);
    const QStringList lines = fileLines(path("fromsheet.txt"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Station Clinic"))) << lines[0].toStdString();
}

// More groups than units would leave groups empty: refused with a message, nothing written.
TEST_F(SupersededRhcFormTest, MoreGroupsThanUnitsAreRefused) {
    frmRHCsampleOld& form = open();
    form.txtPrimary->setText(QStringLiteral("13"));
    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    if (!output.chkDisk->isChecked()) {
        click(*output.chkDisk);
    }
    answerNextFileDialog(path("never.txt"));
    click(*output.cmdFileNames);
    click(*output.cmdOK);
    ui::forms::show(form);
    click(*form.Command5);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The number of sample units exceeds the number of universe units.  "
                             "Exiting program."));
    EXPECT_FALSE(QFile::exists(path("never.txt")));
}

} // namespace
