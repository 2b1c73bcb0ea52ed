// The stratified cluster variable appraisal driven through its real forms from the main menu:
// the text file, the workbook and the database each end on the results form with the figures
// of the two identical strata (tests/appraisal/variable/stratified_cluster/reference).
#include "appraisal/variable/stratified_cluster/forms/frmOutVarStrClus.h"
#include "appraisal/variable/stratified_cluster/forms/frmVarStrClus.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFileStrClus.h"
#include "state/program_state.h"
#include "support/forms/form_test.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarStrClus;
using appraisal::variable::forms::frmVarStrClus;
using datasources::forms::frmAccess;
using datasources::forms::frmInputFileStrClus;
using testsupport::FormTest;

// The helpers follow the user's path and depend on its order: startWith opens the computing form
// and its input dialog, chooseFile names the data there, and expectTwoStrataResults reads the
// results after the test has clicked Command7.
class StratifiedClusterRoad : public FormTest {
protected:
    frmVarStrClus& computing() { return ui::forms::get<frmVarStrClus>(); }
    frmInputFileStrClus& info() { return ui::forms::get<frmInputFileStrClus>(); }
    frmOutVarStrClus& results() { return ui::forms::get<frmOutVarStrClus>(); }

    // Typing adds to what a box already holds, so this expects both boxes to be empty when the
    // form opens. A failed ASSERT leaves only this helper; the test that called it goes on.
    void startWith(const QString& strata) {
        auto& form = openFromMenu<frmVarStrClus>("mnuvarstratcluster");
        type(*form.txtauditname, "CLUSTER AUDIT");
        type(*form.txtstrata, strata);
        click(*form.cmdspecify);
        ASSERT_TRUE(info().isVisible());
    }

    void chooseFile(QRadioButton& source, const QString& path) {
        click(source);
        // The answer is queued before the click that opens the file dialog, because the click does
        // not return until the dialog has been dealt with.
        answerNextFileDialog(path);
        click(*info().Command1);
        EXPECT_FALSE(info().isVisible());
        // Command7 and Frame3 appear only once a data file is named, which is what lets the test
        // go on to the output choice.
        EXPECT_TRUE(computing().Command7->isVisible());
        EXPECT_TRUE(computing().Frame3->isVisible());
    }

    // Expects the results form freshly opened on stratum 1 and walks it in a fixed order: next,
    // next again at the end, overall, previous. Each step relies on the page the one before it
    // left, and the form ends on stratum 1.
    void expectTwoStrataResults() {
        ASSERT_TRUE(results().isVisible());
        EXPECT_FALSE(computing().isVisible());
        auto& r = results();
        EXPECT_EQ(r.txtauditname->text(), "CLUSTER AUDIT");
        // The identifier is set right in 25 characters, as in the report: 24 blanks and the
        // letter.
        EXPECT_EQ(r.txtstratumID->text(), QString(24, QLatin1Char(' ')) + "A");
        EXPECT_EQ(r.txtuniv->text(), "10");
        EXPECT_EQ(r.txtsample->text(), "3  ");
        EXPECT_EQ(r.txtstrtotal->text(), "60");
        EXPECT_EQ(r.txtunits->text(), "18");
        EXPECT_EQ(r.txtestimate->text(), "200");
        click(*r.cmdnextstratum);
        EXPECT_EQ(r.txtstratumID->text(), QString(24, QLatin1Char(' ')) + "B");
        // A page drawn by a button pads the estimate with blanks, while the page drawn on opening
        // shows plain "200"; the texts are compared exactly.
        EXPECT_EQ(r.txtestimate->text(), " 200  ");
        // Limits are worked out for the universe only, so a stratum page shows a word in their
        // place. The index runs over the confidence levels: 0 for 80, 1 for 90 and 2 for 95
        // percent.
        EXPECT_EQ(r.lower[1]->text(), "Omitted");
        click(*r.cmdnextstratum); // the last stratum: nothing changes
        EXPECT_EQ(state::programState().stratifiedCluster.ShownClusterStratum, 2);
        click(*r.cmdoverall);
        EXPECT_TRUE(r.txtstderror->isVisible());
        EXPECT_FALSE(r.txtstratumID->isVisible());
        EXPECT_EQ(r.txtestimate->text(), "400");
        EXPECT_EQ(r.txtstderror->text(), "68");
        // The overall page adds up the strata, 3 + 3 = 6 sampled clusters, and 200 + 200 for the
        // estimate.
        EXPECT_EQ(r.txtsample->text(), "6  ");
        EXPECT_EQ(r.lower[0]->text(), "312");
        EXPECT_EQ(r.upper[2]->text(), "534");
        EXPECT_EQ(r.amount[1]->text(), "112");
        // The precision as computed over the estimate, as the report prints it (21.89%), not
        // the quotient of the two rounded figures (88 / 400, 22.00%).
        EXPECT_EQ(r.percent[0]->text(), "21.89%");
        EXPECT_EQ(r.z[2]->text(), "1.959963984540");
        click(*r.cmdpreviousstratum); // from the overall page: stratum 1
        EXPECT_EQ(state::programState().stratifiedCluster.ShownClusterStratum, 1);
    }
};

TEST_F(StratifiedClusterRoad, TextFileToResultsAndReport) {
    startWith("2");
    EXPECT_FALSE(computing().Command7->isVisible()); // until a data file was named
    chooseFile(*info().optDisk, fixture("stratified_cluster/two_identical_strata.txt"));
    QTemporaryDir dir;
    const QString report = dir.filePath("report.txt");
    // Queued before the two clicks below, since the save dialog for the report has to find its
    // answer waiting.
    answerNextFileDialog(report);
    click(*computing().optDisk);
    click(*computing().Command7);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    expectTwoStrataResults();
    const QStringList lines = fileLines(report);
    ASSERT_GT(lines.size(), 30);
    EXPECT_EQ(lines.at(2), "Date: 3/7/2025      STRATIFIED CLUSTER VARIABLE APPRAISAL      Time: "
                           "14:05");
    // Eight lines follow the point estimate: the standard error, an empty line, the confidence
    // heading, two limits, two precisions and the z-values. The estimate is set right in 15
    // characters after 42 blanks, so "400" has 42 + 12 in front of it.
    EXPECT_EQ(lines.at(lines.size() - 9),
              "OVERALL POINT ESTIMATE" + QString(42 + 12, QLatin1Char(' ')) + "400");
}

// A "$" before the first cluster's value only is the file's one currency, as in every data file:
// the same results as without it; a second currency on the last line is refused at that line.
const QByteArray kStrataSigned =
    "A 10 3\nA1 5 $10\nA2 6 20\nA3 7 30\n \nB 10 3\nB1 5 10\nB2 6 20\n";

// The text is written as bytes, without line end translation, so that line numbers and signs stay
// as given. The file is closed when the function returns, before a form reads it; the caller's
// folder must outlive that reading.
QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return dir.filePath(name);
}

TEST_F(StratifiedClusterRoad, ACurrencyOnSomeValuesReadsAsOnNone) {
    QTemporaryDir dir;
    startWith("2");
    // The shared text stops one cluster short of stratum B, and each test adds its own last line.
    // Here that line has no sign, so "$" is the one currency in the file.
    chooseFile(*info().optDisk, written(dir, "some.txt", kStrataSigned + "B3 7 30\n"));
    answerNextFileDialog(dir.filePath("report.txt"));
    click(*computing().optDisk);
    click(*computing().Command7);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    expectTwoStrataResults();
}

TEST_F(StratifiedClusterRoad, ASecondCurrencyIsRefusedAtItsLine) {
    QTemporaryDir dir;
    startWith("2");
    chooseFile(*info().optDisk, written(dir, "second.txt",
                                        kStrataSigned + "B3 7 \xE2\x82\xAC"
                                                        "30\n"));
    click(*computing().Command7);
    // Must stop the test when no message came, because last() may not be called on an empty list.
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              QString::fromUtf8("The program had trouble reading your input file.  Line 9 holds "
                                "\"\xE2\x82\xAC"
                                "30\", another currency than the \"$\" of line 2: a data file "
                                "holds the amounts of one currency, whose sign or code may stand "
                                "beside every amount, some or none; read the amounts of each "
                                "currency from a file of their own."));
    EXPECT_FALSE(results().isVisible());
}

// A figure ending in a half shows one way on every page the form draws and in the report:
// stratum A expands 10 + 11 by 5 / 2 clusters (52.5), stratum B 10 + 10 by 4 / 2 (40), the
// universe 92.5; each rounds its half away from zero, as the report prints it.
TEST_F(StratifiedClusterRoad, AFigureEndingInAHalfShowsOneWayOnEveryPageAndInTheReport) {
    startWith("2");
    chooseFile(*info().optDisk, fixture("stratified_cluster/estimates_ending_in_halves.txt"));
    QTemporaryDir dir;
    const QString report = dir.filePath("report.txt");
    answerNextFileDialog(report);
    click(*computing().optDisk);
    click(*computing().Command7);
    ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& r = results();
    // 52.5 and 92.5 are held exactly in binary, so they are true ties: rounding to the even
    // neighbour would show 52 and 92 instead of 53 and 93.
    EXPECT_EQ(r.txtestimate->text(), "53"); // drawn when the form opens
    click(*r.cmdnextstratum);
    EXPECT_EQ(r.txtestimate->text(), " 40  ");
    click(*r.cmdpreviousstratum);
    EXPECT_EQ(r.txtestimate->text(), " 53  "); // drawn again by a page button
    click(*r.cmdoverall);
    EXPECT_EQ(r.txtestimate->text(), "93");
    const QStringList lines = fileLines(report);
    ASSERT_GT(lines.size(), 9);
    // The same place as for a three-digit total, with one blank more because "93" is one character
    // shorter in its 15.
    EXPECT_EQ(lines.at(lines.size() - 9),
              "OVERALL POINT ESTIMATE" + QString(42 + 13, QLatin1Char(' ')) + "93");
}

TEST_F(StratifiedClusterRoad, WorkbookAndDatabaseGiveTheSameResults) {
    startWith("2");
    // Choosing the workbook brings up a message about its columns during the clicks in chooseFile,
    // so the reply has to be ready beforehand.
    answerNextMessageBox(ui::MsgResult::OK);
    chooseFile(*info().optExcel, fixture("stratified_cluster/two_identical_strata.xlsx"));
    EXPECT_EQ(messageTexts(), QStringList{datasources::forms::kClusterSpreadsheetColumns});
    click(*computing().Command7);
    expectTwoStrataResults();

    click(*results().Command4); // Previous Screen
    EXPECT_FALSE(computing().cmdspecify->isVisible());
    ui::forms::show(computing());
    click(*computing().Command6); // Main Menu
    // The second round goes through the main menu so that it starts with empty boxes; text left
    // over from the first would be added to, and the exact check of the audit name would fail.
    startWith("2");
    chooseFile(*info().optAccess, fixture("stratified_cluster/two_identical_strata.sqlite"));
    // The table picker opens inside the click on Command7 below and holds it up until closed, so
    // the steps that fill it are registered first.
    onNextModal("frmAccess", [this](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Clusters"));
        // Setting the index in code does not send the signal Qt keeps for a user's choice, so the
        // handler is called directly. The label check shows that it has run before the field names
        // go in.
        picker.cboTblNames_Click();
        EXPECT_EQ(picker.lblLabel1->text(), "First Field");
        picker.Text1->setText("ID");
        picker.Text2->setText("FIRST");
        picker.Text3->setText("SECOND");
        click(*picker.cmdOK);
    });
    click(*computing().Command7);
    EXPECT_EQ(state::programState().variable.AccessTableName, "Clusters");
    expectTwoStrataResults();
}

TEST_F(StratifiedClusterRoad, StrataChecksAndRefusedRunsKeepTheForm) {
    auto& form = openFromMenu<frmVarStrClus>("mnuvarstratcluster");
    click(*form.cmdspecify);
    type(*form.txtstrata, "1");
    click(*form.cmdspecify);
    // Added to the "1" still in the box, this makes "101", one above the maximum of 100, which the
    // next click refuses.
    type(*form.txtstrata, "01"); // "101"
    click(*form.cmdspecify);
    type(*form.txtstrata, "5"); // a fourth digit: refused with the maximum message
    // The digit is turned away while typing, so the box keeps its three characters; the four
    // messages below come in the order of the steps.
    EXPECT_EQ(form.txtstrata->text(), "101");
    EXPECT_EQ(messageTexts(), (QStringList{"Enter the number of strata.",
                                           "The number of strata must be greater than one.",
                                           "The maximum number of strata is 100.",
                                           "The maximum number of strata is 100."}));
    EXPECT_FALSE(info().isVisible());

    // Emptied first, because a "2" typed now would be a fourth character and be refused.
    form.txtstrata->clear();
    type(*form.txtstrata, "2");
    click(*form.cmdspecify);
    chooseFile(*info().optDisk, fixture("stratified_cluster/ends_inside_first_stratum.txt"));
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "The program had trouble reading your input file.  The file ends after line 3, "
              "before all the strata typed in the Number of Strata box are read.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(results().isVisible());

    // "Specify Input Information" again, the dialog cancelled: CONTINUE asks for a file.
    click(*form.cmdspecify);
    cancelNextFileDialog();
    click(*info().Command1);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "You must specify an input file.  Click on the Specify Input Information button.");
}

} // namespace
