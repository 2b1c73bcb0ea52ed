// The stratified appraisal driven through its real forms from the main menu: the text file with
// its universe file, a workbook and a database, each ending on the results form.  The figures
// are those of the worked example (tests/appraisal/variable/stratified/reference).
#include "appraisal/variable/stratified/forms/frmOutVarStrat.h"
#include "appraisal/variable/stratified/forms/frmVarStrat.h"
#include "datasources/forms/frmAccessStrat.h"
#include "datasources/forms/frmDataTextFile.h"
#include "datasources/forms/frmExcelStratInfo.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "datasources/forms/frmInputStratOK.h"
#include "state/program_state.h"
#include "support/forms/data_dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarStrat;
using appraisal::variable::forms::frmVarStrat;
using datasources::forms::frmAccessStrat;
using datasources::forms::frmDataTextFile;
using datasources::forms::frmExcelStratInfo;
using datasources::forms::frmInputFileStrat;
using datasources::forms::frmInputStratOK;

// Fixture for the tests below. The base class supplies computing(), info() and results(), which
// hand out the computing form, the input file form and the results form, along with the helpers
// that answer dialogs and collect message texts. The two methods here add what is particular to
// the stratified appraisal.
class StratifiedRoad : public testsupport::AppraisalRoadTest<frmVarStrat, frmInputFileStrat,
                                                             frmOutVarStrat, frmInputStratOK> {
protected:
    // Variable Appraisals > Stratified, the audit name and the number of strata typed, and
    // "Specify Input File".
    void startWith(const QString& strata) {
        auto& form = openFromMenu<frmVarStrat>("mnuvarstrat");
        type(*form.txtauditname, "STRATA AUDIT");
        type(*form.txtstrata, strata);
        // Leaving the box runs its range check on the number of strata, as it would for a user
        // moving on to the button.
        leave(*form.txtstrata);
        click(*form.Command1);
        ASSERT_TRUE(info().isVisible());
    }

    // One value a record: the second-value box is not shown.
    void answerTextLayout(const QString& columns, const QString& top) {
        // The qualified name is needed: the method of the same name in this class hides the one in
        // the base, so a plain call would not find the base version. The empty last answer stands
        // for the second-value box, which the check expects to be hidden.
        DataDialogTest::answerTextLayout(
            {"Data File for Stratified Variable Appraisal", columns, top, QString()},
            [](frmDataTextFile& dialog) { EXPECT_FALSE(dialog.txtBOTTOM->isVisible()); });
    }
};

TEST_F(StratifiedRoad, TextFileWithUniverseFileToReportAndEveryPage) {
    startWith("2");
    readTextFiles("stratified/worked_example_data.txt", "stratified/worked_example_universe.txt");
    // Reading both files brings the computing form back without a further click, so the input file
    // form must be gone by now.
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form.fradata, form.fraoutform, form.Frame1,
                                                      form.Label4, form.Command7}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    const QString report = folder.filePath("strata.txt");
    // The answer is prepared before the click because the file dialog opens while the click is
    // being handled. The same order holds for the layout and summary answers below, which the run
    // uses up.
    answerNextFileDialog(report);
    click(*form.optDisk);
    answerTextLayout("2", "2");
    // Six items: 10 + 20 + 30 + 40 = 100 in stratum 1 and 5 + 15 = 20 in stratum 2, together
    // 120.00.
    acceptSummary("6", "120.00");
    // A fatal failure inside a helper leaves only the helper, so the macro is what stops the test
    // before it reads a results form that never opened.
    ASSERT_NO_FATAL_FAILURE(runToResults());

    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 1)");
    EXPECT_EQ(out.txtauditname->text(), "STRATA AUDIT");
    EXPECT_TRUE(out.txtFileName->text().endsWith("worked_example_data.txt"));
    EXPECT_EQ(out.txtsample->text(), "4");
    EXPECT_EQ(out.txtuniv->text(), "100");
    EXPECT_EQ(out.txtMean->text(), "25.00");
    EXPECT_EQ(out.txtStdDev->text(), "12.91");
    // The standard error carries the finite population correction: 12.91 / sqrt(4) * sqrt(1 -
    // 4/100) = 6.32. Times the universe of 100 it gives 632 for the total.
    EXPECT_EQ(out.txtstderror->text(), "6.32");
    EXPECT_EQ(out.txtstderrortot->text(), "632");
    EXPECT_EQ(out.txtkurt->text(), "1.64");
    EXPECT_EQ(out.txtestimate->text(), "2,500");
    EXPECT_EQ(out.txtlwr80->text(), "1,464");
    EXPECT_EQ(out.txtupr80->text(), "3,536");
    // t times the standard error of the total: 1.637744 * 632.4555 = 1,035.80, shown as 1,036. It
    // is 41.43% of 2,500, and the limits are 2,500 less and plus this amount.
    EXPECT_EQ(out.txt80amount->text(), "1,036");
    EXPECT_EQ(out.txt80percent->text(), "41.43%");
    EXPECT_EQ(out.txtt80->text(), "1.637744353696");
    // One-column data has only examined values, so there is no other kind for this button to page
    // to.
    EXPECT_FALSE(out.cmdmore->isVisible());

    click(*out.cmdnextstratum);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 2)");
    // Paging pads the two sizes with blanks, where the first page showed a bare 4 and 100. The
    // comparison is of the exact text, so trimming them in the form would fail here.
    EXPECT_EQ(out.txtsample->text(), "2  ");
    EXPECT_EQ(out.txtuniv->text(), " 50  ");
    EXPECT_EQ(out.txtestimate->text(), "500");
    // The lower limit may go below zero and is shown as it is: 500 - 753.875 = -253.875. With two
    // items there is one degree of freedom, hence the large t values.
    EXPECT_EQ(out.txtlwr80->text(), "-254");
    EXPECT_EQ(out.txtt95->text(), "12.706204736175");
    click(*out.cmdnextstratum); // the last stratum: nothing changes
    EXPECT_EQ(out.txtestimate->text(), "500");

    // The overall page reuses the boxes of the stratum page: those without an overall meaning are
    // hidden, and the labels change because z replaces t.
    click(*out.cmdoverall);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Overall)");
    EXPECT_FALSE(out.txtMean->isVisible());
    EXPECT_FALSE(out.txtstderror->isVisible());
    EXPECT_EQ(out.Label16->text(), "Standard Error");
    EXPECT_EQ(out.lblt80->text(), "Z-Value Used");
    EXPECT_EQ(out.txtsample->text(), "6  ");
    EXPECT_EQ(out.txtuniv->text(), " 150  ");
    EXPECT_EQ(out.txtestimate->text(), "3,000");
    // The square root of the added variances, sqrt(400,000 + 60,000) = 678.23. This page keeps two
    // decimals, whereas the stratum page shows the standard error of the total as a whole number.
    EXPECT_EQ(out.txtstderrortot->text(), "678.23");
    EXPECT_EQ(out.txtlwr80->text(), "2,131");
    EXPECT_EQ(out.txtupr80->text(), "3,869");
    EXPECT_EQ(out.txt95amount->text(), "1,329");
    // 1.281552 * 678.233 = 869.19, which is 28.97% of 3,000.
    EXPECT_EQ(out.txt80percent->text(), "28.97%");
    EXPECT_EQ(out.txtt95->text(), "1.959963984540");

    // Going back from the overall page lands on stratum 1, since stratum 2 was the last one shown.
    // The step must also undo the changes of the overall page, so the mean box and the t label are
    // checked again.
    click(*out.cmdpreviousstratum);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 1)");
    EXPECT_TRUE(out.txtMean->isVisible());
    EXPECT_EQ(out.lblt80->text(), "t-Value Used");
    click(*out.cmdpreviousstratum); // stratum 1: nothing changes
    EXPECT_EQ(out.txtestimate->text(), "2,500");

    // The report: heading, the table, the banner, two stratum blocks and OVERALL.
    const QStringList lines = fileLines(report);
    // The exact length is asserted first because the checks below index fixed lines, counted from
    // 0, and a shorter report would be read past its end.
    ASSERT_EQ(lines.size(), 103);
    EXPECT_TRUE(lines[2].contains("STRATIFIED VARIABLE APPRAISAL"));
    EXPECT_EQ(lines[10], "             1           4                100.00               4");
    EXPECT_EQ(lines[17],
              "Stratum 1  MEAN / UNIVERSE                         25.00                100");
    EXPECT_EQ(lines[77],
              "OVERALL    POINT ESTIMATE / UNIVERSE               3,000                150");

    // The result boxes are read only.
    mouseClick(*out.txtMean);
    // Comparing the whole list, not just its last entry, also shows that the run and the paging
    // before this click raised no message.
    EXPECT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});
    EXPECT_EQ(out.txtMean->text(), "25.00");

    // Previous Screen shows the computing form as it was; Main Menu resets both.
    click(*out.Command4);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Command1->isVisible());
    // The run wrote to disk, yet the output choice is back on the screen, while the number of
    // strata is kept.
    EXPECT_TRUE(form.optScreen->isChecked());
    EXPECT_EQ(form.txtstrata->text(), "2");
    // Previous Screen has put the computing form in front, so the results form must be brought
    // back before its own Main Menu button can be pressed.
    switchTo(out);
    click(*out.Command2);
    EXPECT_FALSE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
    // isHidden reads the button's own flag. isVisible would be false for both buttons here
    // whatever their state, because the form that holds them is hidden.
    EXPECT_FALSE(form.Command1->isHidden());
    EXPECT_TRUE(form.Command7->isHidden());
}

TEST_F(StratifiedRoad, WorkbookOfTwoColumnsToThePrinterAndEveryValueKind) {
    startWith("2");
    chooseDataFile(&frmInputFileStrat::optExcel, "stratified/worked_example.xlsx");
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    // A workbook does not settle the data format, so it is chosen by hand before the run. Examined
    // and audited values are read, and the differences follow from them.
    click(*form.optexamaud);
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    // The first three answers place the universe sheet and its two cells, the next three the data
    // sheet and its range. Rows 2 to 7 make six rows, one for each item.
    answerSizesWorkbook({"Excel Information - Stratified Variable Appraisal", "worked_example.xlsx",
                         "Strata", "A1", "B1", "Items", "B2", "D7"},
                        [](frmExcelStratInfo& dialog) {
                            ASSERT_EQ(dialog.cboUnivSheet->count(), 2);
                            EXPECT_EQ(dialog.cboUnivSheet->itemText(0), "Strata");
                            EXPECT_EQ(dialog.cboDataSheet->itemText(1), "Items");
                            EXPECT_TRUE(dialog.txtBOTTOM->isVisible());
                            // The two prompts of the universe sheet stand apart.
                            EXPECT_FALSE(
                                dialog.Label4->geometry().intersects(dialog.Label5->geometry()));
                        });
    answerSummary([](frmInputStratOK& summary) {
        EXPECT_EQ(summary.Label1->text(), "Sample    Size"); // as designed, four blanks
        EXPECT_EQ(summary.txtexam->text(), "120.00");
        EXPECT_EQ(summary.txtaud->text(), "114.00");
        // The difference is derived from the two columns: 120.00 - 114.00 = 6.00, which is 1 for
        // each of the six items.
        EXPECT_EQ(summary.txtdiff->text(), "6.00");
        EXPECT_EQ(summary.txtNonzero->text(), "6");
        EXPECT_TRUE(summary.txtaud->isVisible());
        EXPECT_EQ(summary.Label2->text(), "Sum of Examined Values");
    });
    ASSERT_NO_FATAL_FAILURE(runToResults());
    ASSERT_NO_FATAL_FAILURE(expectPrintedReport());

    auto& out = results();
    EXPECT_TRUE(out.cmdmore->isVisible());
    EXPECT_EQ(out.txtestimate->text(), "2,500");
    // This button moves on to the next kind of value and keeps the stratum. The audited estimate
    // is 100 * 24 = 2,400, and t stays the same because it depends on the number of items alone.
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for       Audited Values        (Stratum 1)");
    EXPECT_EQ(out.txtestimate->text(), "2,400");
    EXPECT_EQ(out.txtt80->text(), "1.637744353696");
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for Difference Values      (Stratum 1)");
    EXPECT_EQ(out.txtestimate->text(), "100");
    EXPECT_EQ(out.txtStdDev->text(), "0.00"); // every difference is 1
    click(*out.cmdoverall);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for Difference Values       (Overall)");
    // A difference of 1 for each item gives 100 * 1 + 50 * 1 = 150 over both strata. The kind of
    // value chosen on the stratum page carries over to the overall page.
    EXPECT_EQ(out.txtestimate->text(), "150");
    // The z values in the picture "#.000000000000", twelve decimals for every kind of value the
    // overall page shows (1.95996398454 gains a 0), as the report prints them.
    const QStringList zValues{"1.281551565545", "1.644853626951", "1.959963984540"};
    const auto shownZ = [&out] {
        return QStringList{out.txtt80->text(), out.txtt90->text(), out.txtt95->text()};
    };
    EXPECT_EQ(shownZ(), zValues);
    // After the differences the button wraps round to the examined values and stays on the overall
    // page.
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values        (Overall)");
    EXPECT_EQ(out.txtestimate->text(), "3,000");
    EXPECT_EQ(shownZ(), zValues);
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for       Audited Values         (Overall)");
    EXPECT_EQ(shownZ(), zValues);
}

TEST_F(StratifiedRoad, DatabaseOfTwoTablesThroughTheStratifiedPicker) {
    startWith("2");
    // The handler is set before the file is chosen, because the picker is modal and chooseDataFile
    // does not come back until it closes. The name given here is what makes the cast to
    // frmAccessStrat valid.
    onNextModal("frmAccessStrat", [this](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccessStrat&>(f);
        EXPECT_EQ(picker.windowTitle(),
                  "Access Table and Field Names - Stratified Variable Appraisal");
        EXPECT_TRUE(picker.txtDBName->text().endsWith("worked_example.sqlite"));
        picker.cboUnivTblNames->setCurrentIndex(picker.cboUnivTblNames->findText("Strata"));
        // The field list is read only after the click handler of the table box has run for the
        // chosen table.
        picker.cboUnivTblNames_Click();
        QStringList fields;
        for (int i = 0; i < picker.List2->count(); ++i) {
            fields << picker.List2->item(i)->text();
        }
        // A SQLite field declared as text is listed too: its values may be amounts.
        EXPECT_EQ(fields, (QStringList{"STRATUM", "UNIV", "SAMP", "NAME"}));
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Items"));
        picker.cboTblNames_Click();
        // Both size boxes empty: refused.
        click(*picker.cmdOK);
        // Rows count from 0, so row 1 is UNIV and row 2 is SAMP. With both size boxes filled, the
        // next OK gets past the check that refused the first one and reaches the check of the data
        // table.
        dropField(*picker.List2, 1, *picker.Text4);
        dropField(*picker.List2, 2, *picker.Text5);
        dropField(*picker.List1, 1, *picker.Text1);
        mouseClick(*picker.Text2);
        // The same field twice among the value boxes: refused, the three boxes emptied.
        click(*picker.cmdOK);
        EXPECT_TRUE(picker.Text1->text().isEmpty());
        // A single value field is enough for one-column data. This third OK is accepted, which the
        // list of exactly two messages below confirms.
        dropField(*picker.List1, 1, *picker.Text1);
        click(*picker.cmdOK);
    });
    chooseDataFile(&frmInputFileStrat::optAccess, "stratified/worked_example.sqlite");
    EXPECT_EQ(messageTexts(),
              (QStringList{"The field names are the same in the universe/sample sizes table.",
                           "Two of your field names are the same in the data table."}));
    auto& form = computing();
    // The format was not chosen on this form: it follows from the one field dropped in the picker.
    EXPECT_TRUE(form.optexam->isChecked());
    EXPECT_EQ(state::programState().stratified.DataTableName, "Items");
    EXPECT_EQ(state::programState().stratified.UniverseTableName, "Strata");

    // The format chosen by the picker is locked; a press on it changes nothing and passes.
    const auto messagesBefore = messageTexts().size();
    mouseClick(*form.optexam);
    EXPECT_EQ(messageTexts().size(), messagesBefore);
    EXPECT_TRUE(form.optexam->isChecked());
    mouseClick(*form.optaud);
    EXPECT_EQ(messageTexts().last(),
              "This format cannot be changed when using an Access input file.");
    EXPECT_TRUE(form.optexam->isChecked());

    // Tables and fields are already known from the picker, so the summary is the one dialog this
    // run has to answer.
    acceptSummary("6", "120.00");
    click(*form.Command7);
    // Two refusals in the picker and one for the locked format; the run itself adds none.
    EXPECT_EQ(messageTexts().size(), 3);
    EXPECT_TRUE(results().isVisible());
    EXPECT_EQ(results().txtestimate->text(), "2,500");
}

TEST_F(StratifiedRoad, TheFormsRefuseBadInputWithTheirMessages) {
    auto& form = openFromMenu<frmVarStrat>("mnuvarstrat");
    click(*form.Command1);
    type(*form.txtstrata, "1");
    click(*form.Command1);
    EXPECT_TRUE(form.Command1->isVisible());
    form.txtstrata->clear();
    // The third key would make 507, so it is refused with a message and 50 stays in the box.
    type(*form.txtstrata, "507");
    EXPECT_EQ(form.txtstrata->text(), "50");
    // setText sends no key presses and so gets round the check made while typing. Leaving the box
    // catches the value with the same message but does not change it, which gives the fourth entry
    // in the list.
    form.txtstrata->setText("60");
    leave(*form.txtstrata);
    EXPECT_EQ(form.txtstrata->text(), "60");
    EXPECT_EQ(
        messageTexts(),
        (QStringList{"Enter the number of strata.", "The number of strata must be at least 2.",
                     "The number of strata must be less than or equal to 50.",
                     "The number of strata must be less than or equal to 50."}));
}

TEST_F(StratifiedRoad, RunsRefusedBeforeAndAfterReading) {
    startWith("3");
    // A universe file whose second stratum samples more than its universe: the form stays.
    readTextFiles("stratified/worked_example_data.txt",
                  "stratified/universe_sample_above_universe.txt");
    EXPECT_TRUE(info().isVisible());
    EXPECT_FALSE(info().cmdOK->isVisible());
    EXPECT_EQ(messageTexts().last(),
              "There is a problem in the universe file for stratum 2. The universe size must not "
              "be less than the sample size.");
    cancelNextFileDialog();
    // Here the dialog is cancelled, so there is no file to open. The attempt must leave no sizes
    // behind that a later run could take for those of a universe file.
    click(*info().cmdunivread);
    EXPECT_EQ(messageTexts().last(), "The program cannot open your universe file.");
    EXPECT_TRUE(state::programState().stratified.UniverseFileSizes.empty());

    // A workbook chosen with a cancelled dialog reveals CONTINUE without a file.
    click(*info().optExcel);
    cancelNextFileDialog();
    click(*info().Command1);
    auto& form = computing();
    // The missing data file is noticed only when the run starts. Command1 stays visible so that
    // the user can go back and choose one.
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "You must specify an input file.  Click on the green Specify Input File button.");
    EXPECT_TRUE(form.Command1->isVisible());

    // Text source chosen again, the universe file not read: CONTINUE refuses.
    click(*form.Command1);
    click(*info().optDisk);
    answerNextFileDialog(fixture("stratified/worked_example_data.txt"));
    click(*info().Command1);
    // The flag is cleared directly in the shared program state so that the run meets exactly this
    // condition: a data file is chosen, the first check passes, and the universe check refuses.
    state::programState().stratified.UniverseFileChosen = false;
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "You must specify a universe file.  Click on the green Specify Input File button.");
}

// The worked example with a heading line and a dollar sign before each amount reads as the worked
// example: six items, 120.00.
TEST_F(StratifiedRoad, AHeadingAndDollarSignsReadAsWritten) {
    startWith("2");
    readTextFiles("stratified/data-with-heading-and-dollars.txt",
                  "stratified/worked_example_universe.txt");
    // Output to the screen opens no dialog of its own, so only the layout and the summary need
    // answers.
    click(*computing().optScreen);
    answerTextLayout("2", "2");
    acceptSummary("6", "120.00");
    ASSERT_NO_FATAL_FAILURE(runToResults());
}

// Where commas separate numbers, 1,234.56 could be two numbers or one: refused with its line.
TEST_F(StratifiedRoad, AThousandsCommaWhereCommasSeparateNumbersIsRefusedWithItsLine) {
    startWith("2");
    readTextFiles("stratified/data-with-thousands-comma.txt",
                  "stratified/worked_example_universe.txt");
    click(*computing().optScreen);
    answerTextLayout("2", "2");
    // No answer is prepared for the summary, since the refusal comes while the data is being read.
    // The button is pressed directly because the run is not meant to reach the results form.
    click(*computing().Command7);
    // last() needs a list that is not empty, so this must stop the test first.
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              "The program had trouble reading your input file.  Line 2 holds \"1,234.56\", "
              "whose comma could separate two numbers or group thousands; in this file commas "
              "separate numbers, so write amounts without thousands separators (1234.56).");
}

// Data for stratum 1 only: the summary is shown, then the strata found disagree with the box.
TEST_F(StratifiedRoad, DataOfFewerStrataThanTheBoxIsRefusedAfterTheSummary) {
    startWith("2");
    readTextFiles("stratified/first_stratum_only.txt", "stratified/worked_example_universe.txt");
    answerTextLayout("2", "2");
    // Only 10 + 20 + 30 + 40 = 100.00 is read, four items. The summary is accepted without
    // objection, and the count of strata is compared with the box after that.
    acceptSummary("4", "100.00");
    click(*computing().Command7);
    EXPECT_EQ(messageTexts(), (QStringList{"The number of strata in your data file does not "
                                           "agree with value in the Number of Strata box."}));
    EXPECT_FALSE(results().isVisible());
    EXPECT_TRUE(computing().isVisible());
}

TEST_F(StratifiedRoad, TheTextLayoutDialogRefusesColumnsAboveTen) {
    auto& dialog = ui::forms::get<frmDataTextFile>();
    ui::forms::show(dialog);
    // Two separate checks are met. Typing raises the first message and leaves 12, which is still
    // above 10, so the button raises the second and the dialog stays open.
    type(*dialog.txtcolumns, "123");
    EXPECT_EQ(dialog.txtcolumns->text(), "12");
    click(*dialog.Command1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messageTexts(), (QStringList{"The maximum column value is 10.",
                                           "The maximum number of columns allowed is 10."}));
}

} // namespace
