// The poststratified appraisal driven through its real forms from the main menu: a text file
// with its universe file, a workbook and a database, each ending on the results form, and the
// messages that guard the inputs.  The figures are those of the worked example and of the three
// strata of tests/appraisal/variable/poststratified/reference/poststratified_variance.py.
#include "appraisal/variable/poststratified/forms/frmOutVarPostStrat.h"
#include "appraisal/variable/poststratified/forms/frmVarPostStrat.h"
#include "datasources/forms/frmInputFilePostStrat.h"
#include "datasources/forms/frmInputPostStratOK.h"
#include "platform/ui/twips.h"
#include "state/program_state.h"
#include "support/forms/data_dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarPostStrat;
using appraisal::variable::forms::frmVarPostStrat;
using datasources::forms::frmInputFilePostStrat;
using datasources::forms::frmInputPostStratOK;

class PoststratifiedRoad
    : public testsupport::AppraisalRoadTest<frmVarPostStrat, frmInputFilePostStrat,
                                            frmOutVarPostStrat, frmInputPostStratOK> {
protected:
    // Variable Appraisals > Poststratification, the audit name and the number of strata typed,
    // and "Specify Input File".
    void startWith(const QString& strata) {
        auto& form = openFromMenu<frmVarPostStrat>("mnupoststrat");
        type(*form.txtauditname, "POST AUDIT");
        type(*form.txtstrata, strata);
        click(*form.Command1);
        ASSERT_TRUE(info().isVisible());
    }

    // The worked example's text file and universe file chosen, and "OK".
    void chooseTextFiles() {
        click(*info().optDisk);
        readTextFiles("poststratified/worked_example_data.txt",
                      "poststratified/worked_example_universe.txt");
        confirmFiles();
    }

    void answerTextLayout(const QString& columns, const QString& top) {
        DataDialogTest::answerTextLayout(
            {"Data File for Poststratified Variable Appraisal", columns, top, QString()});
    }

    // The texts of the value boxes of the page shown, in the table's order.
    QStringList page() {
        auto& out = results();
        QStringList texts;
        for (QLineEdit* box :
             {out.txtsample, out.txtuniv, out.txtMean, out.txtStdDev, out.txtestimate,
              out.txtstderror, out.txtlwr80, out.txtlwr90, out.txtlwr95, out.txtupr80, out.txtupr90,
              out.txtupr95, out.txt80amount, out.txt90amount, out.txt95amount, out.txt80percent,
              out.txt90percent, out.txt95percent}) {
            texts << box->text();
        }
        return texts;
    }
};

TEST_F(PoststratifiedRoad, TextFileWithUniverseFileToReportAndEveryPage) {
    startWith("2");
    for (QRadioButton* o : {info().optDisk, info().optAccess, info().optExcel}) {
        EXPECT_FALSE(o->isChecked()); // no source chosen at first
    }
    chooseTextFiles();
    // The universe file is offered as the text data file is: its endings first, then any file.
    ASSERT_EQ(fileDialogs().size(), 2u);
    EXPECT_EQ(fileDialogs()[1].dialogName, "CommonDialog2");
    EXPECT_EQ(fileDialogs()[1].filter, fileDialogs()[0].filter);
    EXPECT_EQ(fileDialogs()[1].filter, "(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form.fradata, form.fraoutform, form.Frame1,
                                                      form.Label4, form.Command7}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    const QString report = folder.filePath("post.txt");
    answerNextFileDialog(report);
    click(*form.optDisk);
    answerTextLayout("2", "2");
    answerSummary([](frmInputPostStratOK& summary) {
        EXPECT_EQ(summary.windowTitle(), "Data File Summary");
        EXPECT_EQ(summary.Label1->text(), "Sample    Size"); // as designed, four blanks
        EXPECT_EQ(summary.txtsize->text(), "5");
        EXPECT_EQ(summary.txtNonzero->text(), "5");
        // Examined values alone: the nonzero count is of those values, not of differences.
        EXPECT_EQ(summary.Label3->text().trimmed(), "Nonzero Values");
        EXPECT_EQ(summary.txtexam->text(), "51.00");
        EXPECT_EQ(summary.Label2->text(), "         Sum of Values");
        EXPECT_FALSE(summary.txtaud->isVisible());
    });
    ASSERT_NO_FATAL_FAILURE(runToResults());

    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 1)");
    EXPECT_EQ(out.txtauditname->text(), "POST AUDIT");
    EXPECT_TRUE(out.txtFileName->text().endsWith("worked_example_data.txt"));
    EXPECT_FALSE(out.cmdmore->isVisible());
    EXPECT_EQ(out.cmdnextstratum->x(), ui::twipsToPixels(3120));
    EXPECT_EQ(page(), (QStringList{"2", "100", "15.00", "7.07", "1,500", "796.87", "479", "189",
                                   "-62", "2,521", "2,811", "3,062", "1,021", "1,311", "1,562",
                                   "68.08%", "87.38%", "104.12%"}));
    EXPECT_EQ(out.txtt80->text(), "1.281551565545");
    EXPECT_EQ(out.txtt95->text(), "1.959963984540");

    click(*out.cmdnextstratum);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 2)");
    EXPECT_EQ(out.txtestimate->text(), "2,100");
    click(*out.cmdnextstratum); // the last stratum: nothing changes
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 2)");

    click(*out.cmdoverall);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values        (Overall)");
    EXPECT_FALSE(out.txtMean->isVisible());
    EXPECT_FALSE(out.lblStdDev->isVisible());
    EXPECT_TRUE(out.txtstderror->isVisible());
    const QStringList overall = page();
    EXPECT_EQ(overall.mid(0, 2), (QStringList{"5", "400"}));
    EXPECT_EQ(overall.mid(4),
              (QStringList{"3,600", "858.02", "2,500", "2,189", "1,918", "4,700", "5,011", "5,282",
                           "1,100", "1,411", "1,682", "30.54%", "39.20%", "46.71%"}));

    click(*out.cmdpreviousstratum);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 1)");
    EXPECT_TRUE(out.txtMean->isVisible());
    click(*out.cmdpreviousstratum); // stratum 1: nothing changes
    EXPECT_EQ(out.txtestimate->text(), "1,500");

    // The report: one heading, the banner, two stratum blocks and the overall block.
    const QStringList lines = fileLines(report);
    ASSERT_EQ(lines.size(), 91);
    EXPECT_TRUE(lines[2].contains(" POSTSTRATIFIED VARIABLE APPRAISAL"));
    EXPECT_EQ(lines[8],
              "Stratum 1  SAMPLE SIZE / UNIVERSE SIZE                 2                100");
    EXPECT_EQ(lines[64],
              "OVERALL    SAMPLE SIZE / UNIVERSE SIZE                 5                400");

    // The result boxes are read only; the focus goes to "Main Menu".
    mouseClick(*out.txtMean);
    EXPECT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});
    EXPECT_EQ(out.txtMean->text(), "15.00");

    // Previous Screen leaves the results behind the computing form; a strata box changed there
    // does not take "Next Stratum" past the strata of the run.
    click(*out.Command4);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(out.isVisible());
    EXPECT_EQ(form.txtstrata->text(), "2");
    form.txtstrata->setText("5");
    switchTo(out);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 1)");
    for (int i = 0; i < 4; ++i) {
        click(*out.cmdnextstratum);
    }
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 2)");
    EXPECT_EQ(out.txtestimate->text(), "2,100");

    click(*out.Command5);
    EXPECT_FALSE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
    EXPECT_TRUE(form.Command7->isHidden());
    EXPECT_EQ(out.txtestimate->text(), "2,100"); // "Main Menu" leaves the boxes as they are
}

TEST_F(PoststratifiedRoad, WorkbookOfTwoColumnsToThePrinterAndEveryValueKind) {
    startWith("3");
    chooseDataFile(&frmInputFilePostStrat::optExcel, "poststratified/three_strata.xlsx");
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    click(*form.optexamaud);
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    answerSizesWorkbook({"Excel Information - Poststratified Variable Appraisal",
                         "three_strata.xlsx", "Sizes", "B2", "C2", "Items", "B3", "D3"});
    answerSummary([](frmInputPostStratOK& summary) {
        EXPECT_EQ(summary.txtsize->text(), "12");
        EXPECT_EQ(summary.txtexam->text(), "2,123.83");
        EXPECT_EQ(summary.txtaud->text(), "2,101.58");
        EXPECT_EQ(summary.txtdiff->text(), "22.25");
        EXPECT_EQ(summary.txtNonzero->text(), "6");
        EXPECT_EQ(summary.Label3->text().trimmed(), "Nonzero Differences");
        EXPECT_TRUE(summary.txtaud->isVisible());
        EXPECT_EQ(summary.lblaud->text(), "Sum of Adjusted Values");
        EXPECT_EQ(summary.Label2->text(), "Sum of Examined Values");
    });
    ASSERT_NO_FATAL_FAILURE(runToResults());
    ASSERT_NO_FATAL_FAILURE(expectPrintedReport());

    auto& out = results();
    EXPECT_TRUE(out.cmdmore->isVisible());
    EXPECT_EQ(out.cmdnextstratum->x(), ui::twipsToPixels(4920));
    EXPECT_EQ(out.txtestimate->text(), "31,234");
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for       Audited Values        (Stratum 1)");
    EXPECT_EQ(out.txtestimate->text(), "30,641");
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for Difference Values      (Stratum 1)");
    EXPECT_EQ(out.txtestimate->text(), "594");
    click(*out.cmdoverall);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values        (Overall)");
    EXPECT_EQ(out.txtstderror->text(), "26,294.51");
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for       Audited Values         (Overall)");
    EXPECT_EQ(out.txtstderror->text(), "25,577.18");
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for Difference Values       (Overall)");
    EXPECT_EQ(out.txtestimate->text(), "1,614");
    EXPECT_EQ(out.txt95amount->text(), "1,984");
    EXPECT_EQ(out.txtlwr95->text(), "-370");
    click(*out.cmdnextstratum); // back to stratum 1 and the examined values
    EXPECT_EQ(out.lbltitle->text(), "    Summary for      Examined Values      (Stratum 1)");
}

TEST_F(PoststratifiedRoad, DatabaseOfTwoTablesThroughTheStratifiedPicker) {
    startWith("3");
    answerSizesTables(
        {"Access Table and Field Names - Poststratified Variable Appraisal", "Sizes", "Items"});
    chooseDataFile(&frmInputFilePostStrat::optAccess, "poststratified/three_strata.sqlite");
    auto& form = computing();
    EXPECT_TRUE(form.optexamaud->isChecked());
    EXPECT_EQ(state::programState().stratified.DataTableName, "Items");
    EXPECT_EQ(state::programState().stratified.UniverseTableName, "Sizes");

    // The format the picker chose is locked.
    mouseClick(*form.optaud);
    EXPECT_EQ(messageTexts().last(),
              "This format cannot be changed when using an Access input file.");
    EXPECT_TRUE(form.optexamaud->isChecked());

    acceptSummary("12", "2,123.83");
    click(*form.Command7);
    ASSERT_TRUE(results().isVisible());
    EXPECT_EQ(results().txtestimate->text(), "31,234");
    click(*results().cmdoverall);
    EXPECT_EQ(results().txtestimate->text(), "127,911");
    EXPECT_TRUE(results().txtFileName->text().endsWith("three_strata.sqlite"));
}

TEST_F(PoststratifiedRoad, TheFormsRefuseBadInputWithTheirMessages) {
    auto& form = openFromMenu<frmVarPostStrat>("mnupoststrat");
    click(*form.Command1);
    type(*form.txtstrata, "151");
    click(*form.Command1);
    EXPECT_EQ(form.txtstrata->text(), "151"); // kept
    type(*form.txtstrata, "2");               // a fourth character
    EXPECT_EQ(form.txtstrata->text(), "151");
    form.txtstrata->setText("1");
    click(*form.Command1);
    EXPECT_TRUE(form.txtstrata->text().isEmpty());
    EXPECT_TRUE(form.Command1->isVisible());
    EXPECT_EQ(messageTexts(),
              (QStringList{"Enter the number of strata.", "The maximum number of strata is 150.",
                           "The number of strata must be less than or equal to 150.",
                           "The number of strata must be greater than one."}));
}

// "OK" hands back a universe file read completely for the strata of "Specify Input File" only.
TEST_F(PoststratifiedRoad, OkRefusesSizesReadForOtherStrata) {
    startWith("2");
    chooseTextFiles();
    auto& form = computing();
    ASSERT_TRUE(form.isVisible());
    form.txtstrata->setText("3");
    click(*form.Command1);
    ASSERT_TRUE(info().cmdOK->isVisible()); // still there from the reading for 2 strata
    click(*info().cmdOK);
    EXPECT_EQ(messageTexts(), QStringList{"Input the universe sizes."});
    EXPECT_TRUE(info().isVisible());
}

// A universe file read, then a second reading that fails: nothing of either is kept, "OK" is
// refused, and CONTINUE asks for a universe file.
TEST_F(PoststratifiedRoad, AFailedSecondUniverseReadingKeepsNoSizes) {
    startWith("2");
    click(*info().optDisk);
    readTextFiles("poststratified/worked_example_data.txt",
                  "poststratified/worked_example_universe.txt");
    ASSERT_TRUE(info().cmdOK->isVisible());
    answerNextFileDialog(fixture("poststratified/universe_size_zero.txt"));
    click(*info().cmdunivread);
    EXPECT_EQ(messageTexts().last(), "There is a problem in the universe file for stratum 2. The "
                                     "universe size must not be less than the sample size.");
    EXPECT_TRUE(info().cmdOK->isVisible());
    EXPECT_TRUE(state::programState().stratified.UniverseFileSizes.empty());
    click(*info().cmdOK);
    EXPECT_EQ(messageTexts().last(), "Input the universe sizes.");

    // The earlier hand-back left CONTINUE reachable: it refuses without a complete reading.
    auto& form = computing();
    form.showContinueStep();
    switchTo(form);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(), "You must specify a universe file.");
    EXPECT_TRUE(form.Command1->isVisible());
    EXPECT_FALSE(results().isVisible());
}

TEST_F(PoststratifiedRoad, ClosingTheResultsAndAnsweringNoResetsTheAppraisal) {
    startWith("2");
    chooseTextFiles();
    answerTextLayout("2", "2");
    acceptSummary("5", "51.00");
    click(*computing().Command7);
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(out);
    EXPECT_EQ(messageBoxes().back().text, "Do you want to exit TOLVANE?");
    EXPECT_FALSE(out.isVisible());
    EXPECT_TRUE(out.txtestimate->text().isEmpty());
    EXPECT_TRUE(out.txtauditname->text().isEmpty());
    EXPECT_EQ(out.txtt80->text(), "1.281551565545");
    auto& form = computing();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtauditname->text().isEmpty());
    EXPECT_TRUE(form.optexam->isChecked());
    EXPECT_TRUE(form.optScreen->isChecked());
    EXPECT_FALSE(form.Command1->isHidden());
    EXPECT_TRUE(info().optDisk->isChecked());
}

// Data for stratum 1 only: the summary is shown, then the strata found disagree with the box.
TEST_F(PoststratifiedRoad, DataOfFewerStrataThanTheBoxIsRefusedAfterTheSummary) {
    startWith("2");
    click(*info().optDisk);
    readTextFiles("poststratified/first_stratum_only.txt",
                  "poststratified/worked_example_universe.txt");
    confirmFiles();
    answerTextLayout("2", "2");
    acceptSummary("2", "30.00");
    click(*computing().Command7);
    EXPECT_EQ(messageTexts(), (QStringList{"The number of strata in your data file does not "
                                           "agree with value in the Number of Strata box."}));
    EXPECT_FALSE(results().isVisible());
    EXPECT_TRUE(computing().isVisible());
}

} // namespace
