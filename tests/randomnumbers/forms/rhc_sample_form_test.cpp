// The RHC selection driven headless from the main menu: units from a text file, a workbook and
// a database table, through CONTINUE to the summary outputs, the complete report and the results
// screen that reads the summary back.
//
// The twelve clinics of tests/fixtures/rhcsample, four groups, seeds 1234.5 and 678.25: the
// groups and the units drawn come from tests/randomnumbers/reference/rhc_selection.py select
// 1234.5 678.25 4 with the clinics' sizes: West Hospital (group of 3, size 18,100), South Clinic
// (5,050), Lake Centre (7,600) and Bridge Clinic (7,700).
#include "platform/database/database_test_support.h"
#include "support/core/written_outputs.h"
#include "support/forms/random_number_form_test.h"
#include "support/forms/text_lines.h"

#include "datasources/forms/frmAccessRHC.h"
#include "platform/database/database.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutRHCsample.h"
#include "randomnumbers/forms/frmRHCoutput.h"
#include "randomnumbers/forms/frmRHCsample.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using randomnumbers::forms::frmOutRHCsample;
using randomnumbers::forms::frmRHCoutput;
using randomnumbers::forms::frmRHCsample;
namespace db = platform::database;

using testsupport::blanks;
using testsupport::field;

// A summary text line: the identifier in 31 columns, then four figures in 15 each.
QString summaryLine(const QString& id, const QString& subs, const QString& size,
                    const QString& group, const QString& units) {
    // The identifier must have at most 31 characters, since the count of blanks is 31 less its
    // length: "West Hospital" has 13 and gets 18. With figures that fit their fields a line is 31
    // + 4 * 15 = 91 columns wide.
    return id + blanks(31 - id.size()) + field(subs, 15) + field(size, 15) + field(group, 15) +
           field(units, 15);
}

// The lines stand in the order of the draw, which the comparisons keep. Figures have no thousands
// separators here, unlike on the results screen and in the complete report. The last figure is the
// units in each group, 12 / 4 = 3, and the four group sizes add up to 18,100 + 5,050 + 7,600 +
// 7,700 = 38,450, the total size of the twelve clinics.
const QStringList kSummary{summaryLine("West Hospital", "20", "12000", "18100", "3"),
                           summaryLine("South Clinic", "8", "3200", "5050", "3"),
                           summaryLine("Lake Centre", "7", "2750", "7600", "3"),
                           summaryLine("Bridge Clinic", "3", "1100", "7700", "3")};

// A line of the results list: identifier in 20, figures in 18, 18, 18 and 6.
QString listLine(const QString& id, const QString& subs, const QString& size,
                 const QString& group) {
    // The units figure is fixed at 3, so the helper fits just the runs that split twelve clinics
    // into four groups. Callers pass the figures as the screen shows them, with thousands
    // separators: "12,000", where the text file has "12000".
    return id + blanks(20 - id.size()) + field(subs, 18) + "  " + field(size, 18) + "  " +
           field(group, 18) + "   " + field("3", 6);
}

// Adds to the shared fixture what the RHC tests have in common: one pair of seeds, the steps on
// the database picker, and readers that turn a workbook or the results list into text to compare.
class RhcSampleFormTest : public testsupport::RandomNumberFormTest {
protected:
    // Kind, count and both seeds.
    void describeRun(frmRHCsample& form, bool primary, const QString& count) {
        // Both seeds are fixed because the expected draw holds for this pair alone. The count is
        // left to the caller, and a run with another count than 4 cannot be compared with
        // kSummary.
        describeRhcRun(form, primary, count, QStringLiteral("1234.5"), QStringLiteral("678.25"));
    }

    QString path(const char* name) const { return file(name); }

    // On the picker, the table Clinics and its three fields, in their order, into the boxes.
    void pickClinicsFields(ui::TolvaneForm& picker) {
        // Qt emits activated when a user picks an entry, not when code calls setCurrentIndex, so
        // the signal is emitted by hand; otherwise a handler connected to it would not run and the
        // picker would not learn of the choice.
        auto& tables = control<QComboBox>(picker, QStringLiteral("cboTblNames"));
        tables.setCurrentIndex(tables.findText(QStringLiteral("Clinics")));
        emit tables.activated(tables.currentIndex());
        click(control<QPushButton>(picker, QStringLiteral("Command1")));
        auto& fields = control<QListWidget>(picker, QStringLiteral("List1"));
        // A failed ASSERT leaves this helper but not the test that called it, and it needs a
        // function returning void. It stops the loop below from selecting rows the list does not
        // have.
        ASSERT_EQ(fields.count(), 3);
        const char* boxes[] = {"Text1", "Text2", "Text3"};
        // Each field goes into the box of the same position: row 0 (Name) to Text1, row 1 (Wards)
        // to Text2, row 2 (Size) to Text3. The row has to be current before the box is clicked,
        // because the click is what moves the selected field.
        for (int f = 0; f < 3; ++f) {
            fields.setCurrentRow(f);
            mouseClick(control<QLineEdit>(picker, QString::fromLatin1(boxes[f])));
        }
    }

    std::string dumpWorkbook(const QString& workbook) const {
        return test_support::dumpWorkbook(workbook.toStdString(), folder_.path().toStdString());
    }

    // Takes the rows from top to bottom, so comparing the result with a whole list checks the
    // order of the draw and the number of rows as well as their text.
    QStringList listLines(frmOutRHCsample& results) {
        QStringList lines;
        for (int i = 0; i < results.lstOutput->count(); ++i) {
            lines << results.lstOutput->item(i)->text();
        }
        return lines;
    }
};

// Follows the form as it unfolds: the seed choices in Frame1 stay hidden until a kind of unit and
// a count are given, their wording follows the kind chosen, and choosing the first seed shows its
// box but not that of the second.
TEST_F(RhcSampleFormTest, MenuItemOpensTheFormWithContinue) {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    EXPECT_TRUE(menuItem(menu, QStringLiteral("mnuRHCsample")).isEnabled());
    auto& form = openFromMenu<frmRHCsample>("mnuRHCsample");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(form.Command5->isVisible());
    EXPECT_FALSE(form.Frame1->isVisible());
    click(*form.optSecondary);
    type(*form.txtSecondary, QStringLiteral("3"));
    EXPECT_TRUE(form.Frame1->isVisible());
    EXPECT_EQ(form.optFirstSeed->text(),
              QStringLiteral(
                  "Will specify a seed value for partitioning the secondary units (seed #1)."));
    click(*form.optFirstSeed);
    EXPECT_TRUE(form.txtseed1->isVisible());
    EXPECT_FALSE(form.txtseed2->isVisible());
    EXPECT_TRUE(form.Command2->isVisible());
    // The seed box drops the letter as it is typed and keeps digits and the decimal point, so
    // "12a.5" is left as "12.5".
    type(*form.txtseed1, QStringLiteral("12a.5"));
    EXPECT_EQ(form.txtseed1->text(), QStringLiteral("12.5"));
}

// Text file in; every summary carrier and the complete report as a text file out.
TEST_F(RhcSampleFormTest, TextFileToEveryOutput) {
    auto& form = openFromMenu<frmRHCsample>("mnuRHCsample");
    describeRun(form, true, QStringLiteral("4"));
    chooseRhcInput(form, "optDisk", fixture(QStringLiteral("rhcsample/twelve-units.txt")));
    EXPECT_TRUE(form.isVisible());

    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    EXPECT_TRUE(output.optScreen->isChecked());
    EXPECT_TRUE(output.cmdFileNames->isVisible()); // shown at first, as designed
    click(*output.chkDisk);
    click(*output.chkAccess);
    click(*output.chkExcel);
    EXPECT_TRUE(output.cmdFileNames->isVisible());
    // Answers are queued before the click, since the dialogs open and close within it. They are
    // used in the order the dialogs come: text file, database, workbook.
    answerNextFileDialog(path("draw.txt"));
    answerNextFileDialog(path("draw.sqlite"));
    answerNextFileDialog(path("draw.xlsx"));
    click(*output.cmdFileNames);
    // The input file's dialog counts too: one for the input and three for the outputs make 4.
    // Index 0 is therefore the input, 1 the text file, 2 the database and 3 the workbook.
    ASSERT_EQ(fileDialogs().size(), 4u);
    EXPECT_EQ(fileDialogs()[2].fileName, QStringLiteral("draw.sqlite"));
    EXPECT_EQ(fileDialogs()[3].fileName, QStringLiteral("draw.xlsx"));
    // The complete report's file is asked for when optDisk is clicked, not by cmdFileNames, so its
    // answer is queued after the three above have been used.
    answerNextFileDialog(path("complete.txt"));
    click(*output.optDisk);
    click(*output.cmdOK);
    EXPECT_FALSE(output.isVisible());
    EXPECT_TRUE(form.Command5->isVisible());

    // The table name is asked for during the run itself, after the output choices have been closed
    // with OK, so the answer must be waiting before CONTINUE is clicked.
    answerNextInputBox(QStringLiteral("RhcDraw"));
    click(*form.Command5);
    ASSERT_EQ(inputBoxes().size(), 1u);
    EXPECT_EQ(inputBoxes()[0].prompt,
              "Enter the name of the Access table to be created in database " +
                  path("draw.sqlite") + ".");
    // Comparing the whole list shows that the workbook's notice is the one message of the run; the
    // text file and the table are written without one.
    EXPECT_EQ(messageTexts(), QStringList{"Array has been transferred to Excel workbook " +
                                          path("draw.xlsx") + "."});
    EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);

    EXPECT_EQ(fileLines(path("draw.txt")), kSummary);

    // Row 1 holds the headings, so the nth group drawn is in row n + 1: D5 is the group size of
    // the fourth, Bridge Clinic. The identifier is padded with trailing blanks, and the figures
    // are stored as numbers, which the dump shows without quotes.
    const std::string dump = dumpWorkbook(path("draw.xlsx"));
    EXPECT_NE(dump.find("A1 | 'Primary Unit ID' | b | center"), std::string::npos) << dump;
    EXPECT_NE(dump.find("A2 | 'West Hospital                 '"), std::string::npos) << dump;
    EXPECT_NE(dump.find("C2 | 12000 | - | center"), std::string::npos) << dump;
    EXPECT_NE(dump.find("D5 | 7700 | - | center"), std::string::npos) << dump;

    auto database = db::openDatabase(path("draw.sqlite").toStdString());
    ASSERT_TRUE(database.ok());
    auto cursor = (*database)->openTable("RhcDraw");
    ASSERT_TRUE(cursor.ok());
    int records = 0;
    // next() gives a result whose value says whether there was a further record, hence the two
    // dereferences. The loop ends at the first false, after one record for each of the four
    // groups.
    while (*(*cursor)->next()) {
        ++records;
    }
    EXPECT_EQ(records, 4);

    const QStringList report = fileLines(path("complete.txt"));
    // Stops the test before report[3] and last() are read from a report that is too short.
    ASSERT_GT(report.size(), 60);
    // The file line is centred: it starts in column Int((80 - length) / 2), or in column 1.
    const QString fileLine =
        "NAME OF INPUT FILE: " + fixture(QStringLiteral("rhcsample/twelve-units.txt"));
    // A line of 60 characters gets (80 - 60) / 2 - 1 = 9 blanks and starts in column 10. The path
    // of the fixture may make the line longer than the page is wide; the count would then be
    // negative and max holds it at 0. The cast gives max two arguments of type int.
    EXPECT_EQ(report[3],
              blanks(std::max(0, (80 - static_cast<int>(fileLine.size())) / 2 - 1)) + fileLine);
    // The report closes with the last unit drawn, with no footer after it. The identifier is
    // filled to 13 + 12 = 25 columns, and its size figures have thousands separators.
    EXPECT_EQ(report.last(), "Bridge Clinic" + blanks(12) + field("3", 15) + blanks(2) +
                                 field("1,100", 13) + blanks(2) + field("7,700", 13) + blanks(3) +
                                 field("3", 4));

    // The run ends by showing the results in place of the form. CONTINUE was visible before the
    // run and now reports false, as a Qt widget does when the form holding it is hidden.
    auto& results = ui::forms::get<frmOutRHCsample>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Command5->isVisible());
    // Seeds are shown with two decimals, so 1234.5 comes back as 1234.50. The date is compared
    // with a literal, which holds as long as the program's clock is fixed for the tests.
    EXPECT_EQ(results.txtseed1->text(), QStringLiteral("1234.50"));
    EXPECT_EQ(results.txtseed2->text(), QStringLiteral("678.25"));
    EXPECT_EQ(results.txtpop->text(), QStringLiteral("12"));
    EXPECT_EQ(results.txtsample->text(), QStringLiteral("4"));
    EXPECT_EQ(results.txtdate->text(), QStringLiteral("3/7/2025"));
    EXPECT_TRUE(results.lblBOTTOM->text().startsWith(QStringLiteral("  Primary Unit ID")));
    EXPECT_EQ(listLines(results), (QStringList{listLine("West Hospital", "20", "12,000", "18,100"),
                                               listLine("South Clinic", "8", "3,200", "5,050"),
                                               listLine("Lake Centre", "7", "2,750", "7,600"),
                                               listLine("Bridge Clinic", "3", "1,100", "7,700")}));

    mouseClick(*results.txtpop);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("This form is Read Only. No changes can be made."));
    // Going back to the menu resets the form and returns the complete output to the screen, yet
    // the tick at chkDisk stays. A later run in the same session thus starts with that summary box
    // ticked, and a click on it would clear it.
    click(*results.Command1);
    EXPECT_FALSE(results.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
    EXPECT_TRUE(form.txtPrimary->text().isEmpty());
    EXPECT_TRUE(form.optNone->isChecked());
    EXPECT_TRUE(output.optScreen->isChecked());
    EXPECT_TRUE(output.chkDisk->isChecked());
}

// The workbook under its labels, secondary units, the summary in a workbook alone: the results
// screen reads it back.
TEST_F(RhcSampleFormTest, WorkbookOfSecondaryUnits) {
    auto& form = openFromMenu<frmRHCsample>("mnuRHCsample");
    describeRun(form, false, QStringLiteral("4"));
    chooseRhcInput(form, "optExcel", fixture(QStringLiteral("rhcsample/twelve-units.xlsx")));
    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    // Ticking the workbook alone means one file dialog and no table name, so one answer is queued
    // and no input box is prepared.
    click(*output.chkExcel);
    answerNextFileDialog(path("second.xlsx"));
    click(*output.cmdFileNames);
    click(*output.cmdOK);

    // The checks inside the handler run only if the dialog opens. Without this flag a run that
    // skipped the layout dialog would pass them by unnoticed.
    bool previewed = false;
    // The handler is registered before CONTINUE is clicked, because the dialog is modal and the
    // click returns only after it has closed. The first row shown is the line of labels, and
    // optLabels is already chosen, so the handler just accepts the layout.
    onNextModal(QStringLiteral("frmExcelRHC"), [&](ui::TolvaneForm& layout) {
        previewed = true;
        auto& rows = control<QListWidget>(layout, QStringLiteral("lstRows"));
        EXPECT_EQ(rows.item(0)->text(), QStringLiteral("Unit   Wards   Size"));
        EXPECT_TRUE(control<QRadioButton>(layout, QStringLiteral("optLabels")).isChecked());
        click(control<QPushButton>(layout, QStringLiteral("Command1")));
    });
    click(*form.Command5);
    EXPECT_TRUE(previewed);
    auto& results = ui::forms::get<frmOutRHCsample>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_TRUE(results.lblBOTTOM->text().startsWith(QStringLiteral("  Secondary Unit ID")));
    EXPECT_EQ(listLines(results), (QStringList{listLine("West Hospital", "20", "12,000", "18,100"),
                                               listLine("South Clinic", "8", "3,200", "5,050"),
                                               listLine("Lake Centre", "7", "2,750", "7,600"),
                                               listLine("Bridge Clinic", "3", "1,100", "7,700")}));
    // The headings follow the kind of unit: with secondary units, column B is headed as the third
    // stage.
    const std::string dump = dumpWorkbook(path("second.xlsx"));
    EXPECT_NE(dump.find("B1 | '3rd Stage Universe' | b | center"), std::string::npos) << dump;
}

// A database table through the picker; the summary in a table; the report on the printer.
TEST_F(RhcSampleFormTest, DatabaseTableToTheTableAndThePrinter) {
    const std::string units = path("units.sqlite").toStdString();
    {
        // The inner block lets go of the database handle before the picker opens the same file.
        auto database = db::createDatabase(units);
        ASSERT_TRUE(database.ok());
        std::vector<std::vector<db::Value>> rows;
        // The wards and sizes of the twelve clinics. The sizes add up to 38,450, the sum of the
        // four group sizes expected in the results.
        const std::pair<const char*, std::pair<int, int>> clinics[] = {
            {"North Clinic", {12, 4500}},  {"South Clinic", {8, 3200}},
            {"East Ward 7", {3, 950}},     {"West Hospital", {20, 12000}},
            {"Harbour Clinic", {5, 1800}}, {"Hill Centre", {4, 1250}},
            {"River Clinic", {9, 3900}},   {"Market Surgery", {2, 600}},
            {"Park Clinic", {6, 2100}},    {"Lake Centre", {7, 2750}},
            {"Bridge Clinic", {3, 1100}},  {"Station Clinic", {11, 4300}}};
        for (const auto& [name, figures] : clinics) {
            // The values are built in the types the fields below declare: text for Name, a 64-bit
            // integer for the Long field Wards, a floating-point number for the Double field Size.
            rows.push_back({std::string(name), std::int64_t{figures.first},
                            static_cast<double>(figures.second)});
        }
        ASSERT_TRUE((*database)
                        ->replaceTable("Clinics",
                                       {{"Name", db::FieldType::Text, 50},
                                        {"Wards", db::FieldType::Long, 0},
                                        {"Size", db::FieldType::Double, 0}},
                                       rows)
                        .ok());
    }
    auto& form = openFromMenu<frmRHCsample>("mnuRHCsample");
    describeRun(form, true, QStringLiteral("4"));
    // The picker opens while the input file is being chosen, so its handler is registered before
    // chooseRhcInput. The table must be the first entry of the list, and cmdOK is clicked once the
    // three boxes are filled.
    onNextModal(QStringLiteral("frmAccessRHC"), [&](ui::TolvaneForm& picker) {
        ASSERT_EQ(control<QComboBox>(picker, QStringLiteral("cboTblNames"))
                      .findText(QStringLiteral("Clinics")),
                  0);
        pickClinicsFields(picker);
        EXPECT_EQ(control<QLineEdit>(picker, QStringLiteral("Text3")).text(), "Size");
        click(control<QPushButton>(picker, QStringLiteral("cmdOK")));
    });
    chooseRhcInput(form, "optAccess", path("units.sqlite"));

    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    click(*output.chkAccess);
    answerNextFileDialog(path("out.sqlite"));
    click(*output.cmdFileNames);
    // The printer is asked for as soon as optPrinter is clicked, so the answer has to be queued
    // before that click and not before CONTINUE.
    answerNextPrinterDialog(true);
    click(*output.optPrinter);
    click(*output.cmdOK);
    answerNextInputBox(QStringLiteral("Selected"));
    click(*form.Command5);

    auto& results = ui::forms::get<frmOutRHCsample>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(listLines(results).first(), listLine("West Hospital", "20", "12,000", "18,100"));
    const auto& pages = printer().pages();
    ASSERT_GE(pages.size(), 2u);
    // Every page has 58 lines, the last one included, however little of the report falls on it.
    // The page number is therefore found on the final line: with 2 pages it is 70 blanks and
    // "Page: 2".
    for (const auto& page : pages) {
        EXPECT_EQ(page.size(), 58u);
    }
    EXPECT_EQ(pages.back().back(),
              blanks(70).toStdString() + "Page: " + std::to_string(pages.size()));
}

// A last record named by a totals word, or holding the sums of the units before it and named not
// at all, is refused naming it before anything is drawn or written; the same record named as a
// unit reads.
TEST_F(RhcSampleFormTest, ATotalsRecordOfTheUnitTableIsRefused) {
    // Wards 3 + 5 + 4 = 12 and sizes 950 + 1,800 + 1,250 = 4,000, by hand.
    const std::string rows = "('East Ward 7', 3, 950), ('Harbour Clinic', 5, 1800), "
                             "('Hill Centre', 4, 1250)";
    // Both numbers are 4 because the three units above come first in the table. The word is quoted
    // as the record has it, in its own case.
    const auto word = [](const char* written) {
        return "There is an invalid value in your input file for unit 4.  Record 4 of the table "
               "\"Clinics\" holds \"" +
               std::string(written) +
               "\", the word of a totals line, which is not a unit; leave totals and subtotals "
               "out of the units.";
    };
    const std::string sums =
        "The program cannot read your input file.  Check the format of this file.  Record 4 of "
        "the table \"Clinics\" holds counts equal to the sums of the units before it, and "
        "closes them: a totals line, which is not a unit; leave totals and subtotals out of the "
        "units.";
    // Each last record holds 12 wards and size 4,000, the sums of the three units, so the name
    // alone decides. A totals word is refused by that word, "Grand total" by its part "total"; a
    // record without a name is refused by its sums; one named Bridge Clinic is read as a fourth
    // unit.
    const struct {
        const char* name;  // the last record's, as SQL
        std::string error; // "" where the units read
    } cases[] = {{"'TOTAL'", word("TOTAL")},
                 {"NULL", sums},
                 {"'Grand total'", word("total")},
                 {"'Bridge Clinic'", ""}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own numbered input and output file, so the check that no output exists
        // cannot be upset by the case before it.
        const QString units = path(("units-" + std::to_string(++made) + ".sqlite").c_str());
        db::testing::runSql(units.toStdString(),
                            "CREATE TABLE Clinics (Name TEXT, Wards INTEGER, Size REAL);"
                            "INSERT INTO Clinics VALUES " +
                                rows + ", (" + c.name + ", 12, 4000);");
        auto& form = openFromMenu<frmRHCsample>("mnuRHCsample");
        // Two groups can be drawn from the three units as well as from all four records, so the
        // refusal cannot come from asking for more groups than there are units.
        describeRun(form, true, QStringLiteral("2"));
        onNextModal(QStringLiteral("frmAccessRHC"), [&](ui::TolvaneForm& picker) {
            pickClinicsFields(picker);
            click(control<QPushButton>(picker, QStringLiteral("cmdOK")));
        });
        chooseRhcInput(form, "optAccess", units);
        click(*form.Command3);
        auto& output = ui::forms::get<frmRHCoutput>();
        click(*output.chkAccess);
        const QString out = path(("out-" + std::to_string(made) + ".sqlite").c_str());
        answerNextFileDialog(out);
        click(*output.cmdFileNames);
        answerNextPrinterDialog(true);
        click(*output.optPrinter);
        click(*output.cmdOK);
        answerNextInputBox(QStringLiteral("Selected"));
        if (!c.error.empty()) {
            // The list of messages grows over the cases. Taking what was added after this count
            // shows that the run gave this one message and no other.
            const auto before = messageTexts().size();
            click(*form.Command5);
            EXPECT_EQ(messageTexts().mid(before), QStringList{QString::fromStdString(c.error)});
            EXPECT_FALSE(QFile::exists(out));
        } else {
            click(*form.Command5);
            EXPECT_TRUE(ui::forms::get<frmOutRHCsample>().isVisible());
        }
        // Without unloading, choices of one case could reach the next. A tick kept at chkAccess,
        // as chkDisk keeps its own after a return to the menu, would be cleared by the next click
        // instead of set.
        ui::forms::unload<frmOutRHCsample>();
        ui::forms::unload<frmRHCoutput>();
        ui::forms::unload<frmRHCsample>();
    }
}

// Takes one form through its refusals in turn, each step building on the values the last one left,
// so the steps cannot be reordered freely.
TEST_F(RhcSampleFormTest, RefusalsLeaveTheFormAsItWas) {
    auto& form = openFromMenu<frmRHCsample>("mnuRHCsample");
    click(*form.Command5);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Enter the number of primary or secondary "
                                                    "units to be generated at the top of this "
                                                    "form."));

    click(*form.optPrimary);
    type(*form.txtPrimary, QStringLiteral("0"));
    leave(*form.txtPrimary);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The number of primary units must be positive."));
    EXPECT_TRUE(form.txtPrimary->text().isEmpty());

    // The count "00" is not followed by leave(), so it gets past the check made there and reaches
    // CONTINUE. The empty seed is reported first; once it is 5, the count is refused for not being
    // positive.
    type(*form.txtPrimary, QStringLiteral("00"));
    click(*form.optFirstSeed);
    click(*form.Command5);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Enter a value for seed #1."));
    type(*form.txtseed1, QStringLiteral("5"));
    click(*form.Command5);
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("The number of primary units must be positive."));

    // One more than the twelve units of the file, the smallest count that must be refused.
    form.txtPrimary->setText(QStringLiteral("13"));
    chooseRhcInput(form, "optDisk", fixture(QStringLiteral("rhcsample/twelve-units.txt")));
    click(*form.Command5);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("The number of sample units exceeds the "
                                                    "number of universe units.  Exiting "
                                                    "program."));

    // Cancel in the table-name box stops the run without a message and writes nothing.
    form.txtPrimary->setText(QStringLiteral("4"));
    click(*form.Command3);
    auto& output = ui::forms::get<frmRHCoutput>();
    click(*output.chkDisk);
    click(*output.chkAccess);
    answerNextFileDialog(path("kept.txt"));
    answerNextFileDialog(path("kept.sqlite"));
    click(*output.cmdFileNames);
    click(*output.cmdOK);
    // The text file was chosen as well, yet it does not exist afterwards: the table name is asked
    // for before the first output is written, so a cancel there leaves no half-finished set of
    // files.
    const int before = static_cast<int>(messageBoxes().size());
    cancelNextInputBox();
    click(*form.Command5);
    EXPECT_EQ(static_cast<int>(messageBoxes().size()), before);
    EXPECT_FALSE(QFile::exists(path("kept.txt")));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Command5->isVisible());
    EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);

    // The same name for the summary and the complete-output text files.
    click(*form.Command3);
    // kept.txt is still the summary's file from the run that was cancelled. Choosing it for the
    // complete report too is refused at OK; the summary's tick is taken away and the dialog stays
    // open for another choice.
    answerNextFileDialog(path("kept.txt"));
    click(*output.optDisk);
    click(*output.cmdOK);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("You must use different file names for the two "
                                                    "output text files."));
    EXPECT_FALSE(output.chkDisk->isChecked());
    EXPECT_TRUE(output.isVisible());
}

} // namespace
