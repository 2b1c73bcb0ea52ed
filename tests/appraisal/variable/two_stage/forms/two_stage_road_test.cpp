// The two-stage appraisal driven through its real forms from the main menu: a text file with
// its universe file, a workbook and a database, each ending on the results form, and the
// messages that guard the inputs.  The figures are those of the two-column case of
// tests/appraisal/variable/two_stage/reference/two_stage_total.py (Cochran, Sampling
// Techniques, 3rd ed., chapter 11), rounded to the pictures of the boxes and the report.
#include "appraisal/variable/two_stage/forms/frmOutVar2Stage.h"
#include "appraisal/variable/two_stage/forms/frmVar2Stage.h"
#include "datasources/forms/frmDataTextFile.h"
#include "datasources/forms/frmInput2StageOK.h"
#include "datasources/forms/frmInputFile2Stage.h"
#include "platform/ui/twips.h"
#include "state/program_state.h"
#include "support/forms/data_dialogs.h"
#include "support/forms/text_lines.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVar2Stage;
using appraisal::variable::forms::frmVar2Stage;
using datasources::forms::frmDataTextFile;
using datasources::forms::frmInput2StageOK;
using datasources::forms::frmInputFile2Stage;

using testsupport::blanks;
using testsupport::ending;

// Fixture shared by the tests below. A test opens the appraisal with startWith, chooses a source
// on the information dialog, prepares answers for the dialogs still to come, and then runs to the
// results. The same small case backs the figures: 3 primary units sampled out of 8, with estimates
// of examined values of 900, 405 and 750. Their sum, 2,055, times 8/3 gives the overall estimate
// of 5,480.
class TwoStageRoad : public testsupport::AppraisalRoadTest<frmVar2Stage, frmInputFile2Stage,
                                                           frmOutVar2Stage, frmInput2StageOK> {
protected:
    // Variable Appraisals > Two-Stage Unrestricted, the audit name and the counts typed, and
    // "Specify Input Information".
    void startWith(const QString& sample, const QString& universe) {
        // The specify button stays hidden until the audit name and both counts are in, so the
        // checks before and after the typing fix both states. A failed ASSERT ends this helper but
        // not the test that called it.
        auto& form = openFromMenu<frmVar2Stage>("mnuvar2stage");
        EXPECT_TRUE(form.optUnknown->isChecked());
        EXPECT_FALSE(form.cmdspecify->isVisible());
        type(*form.txtauditname, "TWO AUDIT");
        type(*form.txtPUsample, sample);
        type(*form.txtPUuniv, universe);
        ASSERT_TRUE(form.cmdspecify->isVisible());
        click(*form.cmdspecify);
        ASSERT_TRUE(info().isVisible());
    }

    // Needs the information dialog that startWith leaves open. The data file goes in first and the
    // universe file second; the universe file supplies the size of each sampled unit.
    void chooseTextFiles() {
        click(*info().optDisk);
        readTextFiles("two_stage/three_units_data.txt", "two_stage/three_units_universe.txt");
        confirmFiles();
    }

    // Three numbers a record; the audited values in the third when the dialog asks for them.
    void answerTextLayout() {
        // The base class must be named here: this method hides the inherited one of the same name,
        // and an unqualified call with two arguments would not compile.
        DataDialogTest::answerTextLayout(
            {"Data File for Two-Stage Variable Appraisal", "3", "2", QString()},
            [this](frmDataTextFile& dialog) {
                // The box for the audited column shows when the chosen format includes audited
                // values. Testing its visibility lets one helper serve both the examined-only runs
                // and those with audited values.
                if (dialog.txtBOTTOM->isVisible()) {
                    type(*dialog.txtBOTTOM, "3");
                }
            });
    }

    // The texts of the boxes of a unit page, in the table's order.
    QStringList unitPage() {
        // Unit figures are compared as shown, with their trailing blanks, so a change of padding
        // fails the tests as surely as a wrong number.
        auto& out = results();
        return {out.txtsample->text(), out.txtuniv->text(),   out.txtNonzero->text(),
                out.txtMean->text(),   out.txtStdDev->text(), out.txtestimate->text()};
    }

    // The texts of the boxes of the overall page.
    QStringList overallPage() {
        // The overall page reuses boxes of the unit page under other captions: txtMean holds the
        // primary units in the universe, txtNonzero those in the sample, and txtStdDev the
        // secondary units in the universe. After the estimate come the lower limits, upper limits,
        // precision amounts and precision percents, in 80, 90, 95 order. Expected lists must keep
        // this order.
        auto& out = results();
        QStringList texts;
        for (QLineEdit* box :
             {out.txtsample, out.txtuniv, out.txtMean, out.txtNonzero, out.txtStdDev,
              out.txtstderror, out.txtestimate, out.txtlwr80, out.txtlwr90, out.txtlwr95,
              out.txtupr80, out.txtupr90, out.txtupr95, out.txt80amount, out.txt90amount,
              out.txt95amount, out.txt80percent, out.txt90percent, out.txt95percent}) {
            texts << box->text();
        }
        return texts;
    }
};

// The longest road: examined and audited values from text files, a known count of secondary units,
// and the report written to disk. It visits the unit pages and overall pages in turn, so each
// title check depends on the presses before it.
TEST_F(TwoStageRoad, TextFilesWithKnownSecondaryUnitsToTheReportAndEveryPage) {
    startWith("3", "8");
    EXPECT_EQ(info().windowTitle(), "Two-Stage Appraisal File Information");
    for (QRadioButton* o : {info().optDisk, info().optAccess, info().optExcel}) {
        EXPECT_FALSE(o->isChecked()); // no source chosen at first
    }
    // Accepting the files closes the information dialog and brings up the rest of the computing
    // form, which the checks that follow confirm.
    chooseTextFiles();
    // The primary units' sizes are kept apart from the strata's.
    EXPECT_EQ(state::programState().twoStage.UniverseFileSizes.size(), 3U);
    EXPECT_TRUE(state::programState().stratified.UniverseFileSizes.empty());
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    // The loop names the widget in its failure message, since the line number alone would not tell
    // which of the five stayed hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{form.fradata, form.frasecondary, form.Frame1,
                                                      form.Label4, form.Command7}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(form.txtSUuniv->isVisible());
    // The count box appears once "Known" is chosen, and leaving it puts in the thousands
    // separator. The count later appears on the overall page and in the report's last rows.
    click(*form.optKnown);
    ASSERT_TRUE(form.txtSUuniv->isVisible());
    type(*form.txtSUuniv, "1234");
    leave(*form.txtSUuniv);
    EXPECT_EQ(form.txtSUuniv->text(), "1,234");
    // This format yields three kinds of result, examined, audited and difference, through which
    // cmdmore later steps.
    click(*form.optexamaud);
    const QString report = folder.filePath("two.txt");
    // The answer must be waiting before the click, because choosing disk output opens the file
    // dialog at once.
    answerNextFileDialog(report);
    click(*form.optDisk);
    answerTextLayout();
    // The totals follow from the unit pages: 3 × 75.00 + 2 × 45.00 + 4 × 37.50 = 465.00 over 3 + 2
    // + 4 = 9 items, and 465.00 - 453.50 = 11.50.
    answerSummary([](frmInput2StageOK& summary) {
        EXPECT_EQ(summary.windowTitle(), "Data File Suumary");
        EXPECT_EQ(summary.txtsize->text(), "9");
        EXPECT_EQ(summary.txtNonzero->text(), "3");
        EXPECT_EQ(summary.txtexam->text(), "465.00");
        EXPECT_EQ(summary.txtaud->text(), "453.50");
        EXPECT_EQ(summary.txtdiff->text(), "11.50");
        EXPECT_EQ(summary.lblaud->text(), "Sum of Audited Values");
        EXPECT_EQ(summary.Label2->text(), "Sum of Examined Values");
        EXPECT_TRUE(summary.txtaud->isVisible());
    });
    // The macro stops the test if the helper hits a fatal failure; without it the checks below
    // would go on against a results form that was not reached.
    ASSERT_NO_FATAL_FAILURE(runToResults());

    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(out.windowTitle(), "Variable - Two-Stage Appraisal");
    // The title is padded with blanks around the kind of value, and the comparison is exact, so
    // the spacing is part of what is tested.
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values     (Primary Unit 1)");
    EXPECT_EQ(out.txtauditname->text(), "TWO AUDIT");
    EXPECT_TRUE(out.txtFileName->text().endsWith("three_units_data.txt"));
    EXPECT_TRUE(out.cmdmore->isVisible());
    // The standard error and the confidence limits belong to the overall page. A unit page hides
    // them and the form is shorter: 5550 twips against 8325.
    EXPECT_FALSE(out.txtstderror->isVisible());
    EXPECT_FALSE(out.txtlwr80->isVisible());
    EXPECT_EQ(out.height(), ui::twipsToPixels(5550));
    EXPECT_EQ(out.Command2->y(), ui::twipsToPixels(4600));
    EXPECT_EQ(out.lblMean->text(), "Mean");
    // The estimate of a unit is its universe size times its mean: 12 × 75.00 = 900.
    EXPECT_EQ(unitPage(), (QStringList{"3  ", "12  ", "3  ", "75.00", "25.00", "900  "}));

    click(*out.cmdnextstratum);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values     (Primary Unit 2)");
    EXPECT_EQ(unitPage(), (QStringList{"2  ", "9  ", "2  ", "45.00", "21.21", "405  "}));
    // Two presses from unit 2 ask for a fourth unit; the second must stop at unit 3 rather than
    // run on to the overall page or back to unit 1.
    click(*out.cmdnextstratum);
    click(*out.cmdnextstratum); // the last unit read: nothing changes
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values     (Primary Unit 3)");
    EXPECT_EQ(unitPage(), (QStringList{"4  ", "20  ", "4  ", "37.50", "30.96", "750  "}));

    // cmdmore changes the kind of value and keeps the unit. For unit 3 the audited estimate is 20
    // × 37.00 = 740.
    click(*out.cmdmore); // audited values of unit 3
    EXPECT_EQ(out.lbltitle->text(),
              "    Summary for          Audited Values      (Primary Unit 3)");
    EXPECT_EQ(unitPage(), (QStringList{"4  ", "20  ", "4  ", "37.00", "30.92", "740  "}));

    click(*out.cmdoverall); // keeps the audited values
    EXPECT_EQ(out.lbltitle->text(), "    Summary for          Audited Values           (Overall)");
    EXPECT_EQ(out.lblMean->text(), "P.U.'s in Universe");
    EXPECT_EQ(out.lblnonzero->text(), "P.U.'s in Sample");
    EXPECT_EQ(out.lblStdDev->text(), "S.U.'s in Universe");
    EXPECT_TRUE(out.txtstderror->isVisible());
    EXPECT_EQ(out.height(), ui::twipsToPixels(8325));
    // Secondary units sampled are 9 and those in the sampled primary units 12 + 9 + 20 = 41. The
    // 80% amount is 1.28155 × 1,083, about 1,388, so the limits are 5,346 - 1,388 = 3,958 and
    // 5,346 + 1,388 = 6,734, and the percent is 1,388 / 5,346 = 25.96%.
    EXPECT_EQ(overallPage(),
              (QStringList{"9  ", "41  ", "8", "3", "1,234", "1,083", "5,346", "3,958", "3,564",
                           "3,223", "6,734", "7,128", "7,469", "1,388", "1,782", "2,123", "25.96%",
                           "33.32%", "39.71%"}));
    // These are the two-sided normal factors: 80% confidence leaves 10% in each tail and 95%
    // leaves 2.5%.
    EXPECT_EQ(out.txtz80->text(), "1.281551565545");
    EXPECT_EQ(out.txtz95->text(), "1.959963984540");
    // "Confidence Intervals" stands in the middle of the height of its band.
    EXPECT_TRUE(out.label12->alignment() & Qt::AlignVCenter);

    click(*out.cmdmore); // differences, overall
    EXPECT_EQ(out.lbltitle->text(), "    Summary for        Difference Values         (Overall)");
    // The difference estimate is the examined one less the audited one, 5,480 - 5,346 = 134.
    // Percents come from unrounded amounts: 62 / 134 would give 46.27%, not the 46.06% expected.
    EXPECT_EQ(overallPage(),
              (QStringList{"9  ", "41  ", "8", "3", "1,234", "48", "134  ", "72", "55", "40", "196",
                           "213", "228", "62", "79", "94", "46.06%", "59.12%", "70.45%"}));
    click(*out.cmdmore); // examined, overall
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values          (Overall)");
    // Reached through cmdmore, the overall estimate carries two trailing blanks, while the page
    // opened by cmdoverall shows the figure bare. The expected text depends on the button used.
    EXPECT_EQ(out.txtestimate->text(), "5,480  ");
    EXPECT_EQ(out.txtstderror->text(), "1,078");

    // The title shows examined values because cmdmore had come round to that kind before this
    // press; leaving the overall page does not change the kind.
    click(*out.cmdpreviousstratum); // from the overall page: unit 1
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values     (Primary Unit 1)");
    click(*out.cmdpreviousstratum); // unit 1: nothing changes
    EXPECT_EQ(out.txtestimate->text(), "900  ");

    // The report: three kind blocks; the heading again before the third.
    const QStringList lines = fileLines(report);
    // A block takes 39 lines. The first starts at index 7 and the second at 46; a 7-line heading
    // follows from 85, and the third block runs from 92 to 130, which makes 131 lines. The size is
    // asserted because the checks below index into the list.
    ASSERT_EQ(lines.size(), 131);
    EXPECT_TRUE(lines[2].contains("   TWO-STAGE UNRESTRICTED VARIABLE APPRAISAL       Time: "));
    EXPECT_EQ(lines[7],
              blanks(11) + "----------------------- E X A M I N E D ------------------------");
    EXPECT_EQ(lines[11], ending({{3, "1"},
                                 {13, "3"},
                                 {14, "/"},
                                 {15, "3"},
                                 {34, "75.00"},
                                 {47, "25.00"},
                                 {63, "12"},
                                 {79, "900"}}));
    // The total row: 2,055 is the sum of the three unit estimates, and the mean per secondary unit
    // is 5,480 / 1,234 = 4.44.
    EXPECT_EQ(lines[15],
              ending({{13, "9"}, {14, "/"}, {15, "9"}, {34, "4.44"}, {63, "41"}, {79, "2,055"}}));
    EXPECT_EQ(lines[17], "NOT SAMPLED");
    // What was not sampled is the remainder: 8 - 3 = 5 primary units and 1,234 - 41 = 1,193
    // secondary units.
    EXPECT_EQ(lines[18], ending({{6, "5"}, {63, "1,193"}}));
    EXPECT_EQ(lines[20], ending({{6, "8"}, {63, "1,234"}, {79, "5,480"}}));
    EXPECT_EQ(lines[22], ending({{14, "STANDARD ERROR"}, {79, "1,078"}}));
    EXPECT_EQ(lines[24], blanks(40) + "CONFIDENCE LIMITS");
    EXPECT_EQ(lines[29], ending({{28, "PRECISION PERCENT"}, {60, "25.20%"}}));
    EXPECT_EQ(lines[46],
              blanks(11) + "----------------------- A U D I T E D --------------------------");
    EXPECT_EQ(lines[85], blanks(31) + "Windows TOLVANE");
    EXPECT_EQ(lines[92],
              blanks(11) + "--------------------- D I F F E R E N C E ----------------------");

    // The result boxes are read only; the focus goes to "Main Menu".
    mouseClick(*out.txtMean);
    EXPECT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});

    // Previous Screen leaves the results behind the computing form without the specify step;
    // a count box changed there does not take "Next" past the units read.
    click(*out.Command4);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.cmdspecify->isVisible());
    // setText changes the box without the user's typing. If "Next" took its limit from this box,
    // the five presses below would go beyond unit 3.
    form.txtPUsample->setText("9");
    switchTo(out);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values     (Primary Unit 1)");
    for (int i = 0; i < 5; ++i) {
        click(*out.cmdnextstratum);
    }
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values     (Primary Unit 3)");

    click(*out.Command2); // Main Menu
    EXPECT_FALSE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtPUsample->text().isEmpty());
    EXPECT_TRUE(form.txtSUuniv->text().isEmpty());
    EXPECT_TRUE(form.optUnknown->isChecked());
    EXPECT_TRUE(form.optexam->isChecked());
    // isHidden is used because the form itself is now hidden: isVisible would be false for its
    // children whatever their own state, while isHidden shows that the step was really put back.
    EXPECT_TRUE(form.Command7->isHidden());
    EXPECT_TRUE(form.frasecondary->isHidden());
}

// A workbook with one kind of value, printed. The count of secondary units is left unknown, and
// the estimate is still 5,480 because 8/3 × 2,055 does not need it.
TEST_F(TwoStageRoad, WorkbookOfExaminedValuesToThePrinter) {
    startWith("3", "8");
    chooseDataFile(&frmInputFile2Stage::optExcel, "two_stage/three_units.xlsx");
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    EXPECT_TRUE(form.frasecondary->isVisible());
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    answerSizesWorkbook({"Excel Information - Two-Stage Unrestricted Variable Appraisal",
                         "three_units.xlsx", "Units", "B2", "C2", "Items", "B3", QString()});
    answerSummary([](frmInput2StageOK& summary) {
        EXPECT_EQ(summary.txtsize->text(), "9");
        EXPECT_EQ(summary.txtexam->text(), "465.00");
        // With one kind of value the summary drops the audited box and uses a neutral caption; for
        // the same reason the results form has no cmdmore and its buttons sit higher.
        EXPECT_EQ(summary.Label2->text(), "         Sum of Values");
        EXPECT_FALSE(summary.txtaud->isVisible());
    });
    ASSERT_NO_FATAL_FAILURE(runToResults());
    const auto& pages = printer().pages();
    // Both sizes are asserted before the page is indexed. One kind of value fits on a single page,
    // whose last line carries the page number.
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 58U);
    EXPECT_EQ(QString::fromStdString(pages[0][12]), ending({{3, "2"},
                                                            {13, "2"},
                                                            {14, "/"},
                                                            {15, "2"},
                                                            {34, "45.00"},
                                                            {47, "21.21"},
                                                            {63, "9"},
                                                            {79, "405"}}));
    EXPECT_EQ(QString::fromStdString(pages[0][57]), blanks(71) + "PAGE: 1");

    auto& out = results();
    EXPECT_FALSE(out.cmdmore->isVisible());
    EXPECT_EQ(out.Command2->y(), ui::twipsToPixels(4550));
    EXPECT_TRUE(out.txtFileName->text().endsWith("three_units.xlsx"));
    click(*out.cmdoverall);
    EXPECT_EQ(out.height(), ui::twipsToPixels(7445));
    EXPECT_EQ(out.Command2->y(), ui::twipsToPixels(6560));
    EXPECT_EQ(out.txtStdDev->text(), "Unknown");
    EXPECT_EQ(out.txtestimate->text(), "5,480");
    // The 95% amount over the estimate: 1.95996 × about 1,078 is some 2,112, and 2,112 / 5,480 =
    // 38.54%.
    EXPECT_EQ(out.txt95percent->text(), "38.54%");
}

TEST_F(TwoStageRoad, DatabaseOfTwoTablesThroughTheStratifiedPicker) {
    startWith("3", "8");
    // The table answers are prepared before the file is chosen, since choosing the database leads
    // straight into the picker.
    answerSizesTables(
        {"Access Table and Field Names - Two-Stage Unrestricted Appraisal", "Units", "Items"});
    chooseDataFile(&frmInputFile2Stage::optAccess, "two_stage/three_units.sqlite");
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    // No format was clicked in this test: the picker set it from the tables chosen.
    EXPECT_TRUE(form.optexamaud->isChecked());
    EXPECT_TRUE(form.Command7->isVisible());
    // The picker is shared with the stratified appraisal and leaves the table name in that part of
    // the state, unlike the universe sizes of the text road, which go to twoStage.
    EXPECT_EQ(state::programState().stratified.UniverseTableName, "Units");

    // The format the picker chose is locked.
    mouseClick(*form.optaud);
    EXPECT_EQ(messageTexts().last(),
              "This format cannot be changed when using an Access input file.");
    EXPECT_TRUE(form.optexamaud->isChecked());

    acceptSummary("9", "465.00");
    click(*form.Command7);
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_EQ(out.txtestimate->text(), "900  ");
    click(*out.cmdoverall);
    EXPECT_EQ(out.txtestimate->text(), "5,480");
    EXPECT_EQ(out.txtStdDev->text(), "Unknown");
    click(*out.cmdmore);
    EXPECT_EQ(out.txtStdDev->text(), "Unknown");
    EXPECT_TRUE(out.txtFileName->text().endsWith("three_units.sqlite"));
}

// However a page is reached, it reads the same: a unit's title has one blank before its number,
// and an unknown count of secondary units reads "Unknown", the answer the user gave.
TEST_F(TwoStageRoad, EveryWayToAPageShowsItTheSame) {
    // No output is chosen here and the count of secondary units stays unknown, which the overall
    // pages checked below rely on.
    startWith("3", "8");
    chooseTextFiles();
    click(*computing().optexamaud);
    answerTextLayout();
    acceptSummary("9", "465.00");
    click(*computing().Command7);
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    ASSERT_TRUE(computing().optUnknown->isChecked());
    QPushButton* next = out.cmdnextstratum;
    QPushButton* previous = out.cmdpreviousstratum;
    QPushButton* overall = out.cmdoverall;
    QPushButton* more = out.cmdmore;
    struct Way {
        const char* name;
        std::vector<QPushButton*> presses;
        const char* titleEnd; // of the page reached
    };
    // Presses are listed from unit 1 with examined values. For example, overall, more, next,
    // overall goes to the overall page, changes the kind, drops to unit 1 and returns to the
    // overall page.
    const std::vector<Way> ways{
        {"the first page", {}, "(Primary Unit 1)"},
        {"Next from the overall page", {overall, next}, "(Primary Unit 1)"},
        {"Previous from the overall page", {overall, previous}, "(Primary Unit 1)"},
        {"Previous from unit 2", {next, previous}, "(Primary Unit 1)"},
        {"another kind of unit 1", {more}, "(Primary Unit 1)"},
        {"Next", {next}, "(Primary Unit 2)"},
        {"Next from the overall page, then Next", {overall, next, next}, "(Primary Unit 2)"},
        {"another kind of unit 2", {next, more, more}, "(Primary Unit 2)"},
        {"Previous from the last unit", {next, next, previous}, "(Primary Unit 2)"},
        {"OVERALL", {overall}, "(Overall)"},
        {"another kind of the overall page", {overall, more}, "(Overall)"},
        {"every kind of the overall page", {overall, more, more, more}, "(Overall)"},
        {"another kind, then OVERALL", {more, overall}, "(Overall)"},
        {"OVERALL again after another kind", {overall, more, next, overall}, "(Overall)"},
    };
    for (const Way& way : ways) {
        // The trace adds the name of the way to a failure inside the loop, where the line number
        // is the same for all of them.
        SCOPED_TRACE(way.name);
        click(*out.Command4); // Previous Screen, then back: the results start again at unit 1
        switchTo(out);
        for (QPushButton* press : way.presses) {
            click(*press);
        }
        const QString title = out.lbltitle->text();
        EXPECT_TRUE(title.endsWith(QString::fromLatin1(way.titleEnd))) << title.toStdString();
        // Two blanks after "Unit" would still pass the check on the end of the title's wording in
        // spirit but not its layout, so the spacing is looked for separately.
        EXPECT_FALSE(title.contains(QStringLiteral("Unit  "))) << title.toStdString();
        if (QString::fromLatin1(way.titleEnd) == "(Overall)") {
            EXPECT_EQ(out.lblStdDev->text(), "S.U.'s in Universe");
            EXPECT_EQ(out.txtStdDev->text(), "Unknown");
        }
    }
}

TEST_F(TwoStageRoad, TheCountBoxesRefuseWithTheirMessages) {
    auto& form = openFromMenu<frmVar2Stage>("mnuvar2stage");
    // The fourth digit is not taken, so 501 remains: long enough to break the limit of 500 and set
    // off its message.
    type(*form.txtPUsample, "5012");
    EXPECT_EQ(form.txtPUsample->text(), "501");
    type(*form.txtPUuniv, "9");
    ASSERT_TRUE(form.cmdspecify->isVisible());
    leave(*form.txtPUuniv); // 9 below 501
    click(*form.cmdspecify);
    EXPECT_FALSE(info().isVisible());
    // The edges of the ranges: 500 in the sample is accepted, 1,000,000 in the universe is refused
    // and 999,999 passes. One value is changed at a time so that a refusal has a single cause.
    form.txtPUsample->setText("500");
    form.txtPUuniv->setText("1000000");
    click(*form.cmdspecify);
    EXPECT_FALSE(info().isVisible());
    form.txtPUuniv->setText("999999");
    click(*form.cmdspecify);
    EXPECT_TRUE(info().isVisible());
    EXPECT_EQ(messageTexts(),
              (QStringList{"The number of primary units in the sample must be less than or "
                           "equal to 500.",
                           "The number of primary units in the sample must be less than or "
                           "equal to the number of primary units in the universe.",
                           "The number of primary units in the sample must be less than or "
                           "equal to 500.",
                           "The number of primary units in the universe must be less than one "
                           "million."}));
    // The close box does nothing.
    closeByUser(form);
    EXPECT_TRUE(form.isVisible());
}

// Every check of CONTINUE, in its order, with the focus on the box to mend.
TEST_F(TwoStageRoad, ContinueRefusesBadInputWithItsMessages) {
    auto& form = openFromMenu<frmVar2Stage>("mnuvar2stage");
    // Shows the CONTINUE step directly, without the information dialog, so that the checks for
    // missing files can be reached.
    form.showContinueStep();
    click(*form.Command7);
    form.txtPUsample->setText("3");
    click(*form.Command7);
    form.txtPUuniv->setText("8");
    form.txtSUuniv->setText("1,000,000,000"); // refused although "Unknown" is chosen
    click(*form.Command7);
    form.txtSUuniv->clear();
    click(*form.Command7);
    // The source and file names are set on the controls themselves; no file dialog opens and no
    // file is read, which is enough for the checks on missing names.
    info().optDisk->setChecked(true);
    info().CommonDialog1->FileName = fixture("two_stage/three_units_data.txt");
    click(*form.Command7);
    info().CommonDialog2->FileName = fixture("two_stage/three_units_universe.txt");
    form.txtPUsample->setText("1");
    click(*form.Command7);
    form.txtPUsample->setText("501");
    click(*form.Command7);
    form.txtPUsample->setText("3");
    click(*form.optKnown);
    click(*form.Command7);
    // focusWidget gives the child that holds the focus within the form even when the window is not
    // active, so the check does not depend on the window system.
    EXPECT_EQ(form.focusWidget(), form.txtSUuniv);
    EXPECT_EQ(
        messageTexts(),
        (QStringList{"Enter the number of primary units in the sample.",
                     "Enter the number of primary units in the universe.",
                     "The number of secondary units in the universe must be less than one "
                     "billion.",
                     "You did not specify a data file.", "You did not specify a universe file.",
                     "The number of primary units in the sample must be at least 2.",
                     "The number of primary units in the sample must be less than or "
                     "equal to 500.",
                     "Enter the number of secondary units in the universe."}));
    EXPECT_FALSE(results().isVisible());
}

// The universe file's checks, and data that do not fill the units: each refused naming the
// unit, and no results form is shown.
TEST_F(TwoStageRoad, UniverseFilesAndDataThatDoNotFitAreRefusedNamingTheUnit) {
    startWith("3", "8");
    click(*info().optDisk);
    // The data file holds two units and is accepted at this point; the shortage shows up later,
    // when the data are matched with the universe file. The universe file is refused at once, and
    // cmdOK stays hidden.
    readTextFiles("two_stage/two_units_only.txt", "two_stage/universe_below_sample.txt");
    EXPECT_FALSE(info().cmdOK->isVisible());
    // The universe file is then read again on its own, first a missing one, then one with two
    // records for three units, then a good one that lets the dialog be accepted.
    answerNextFileDialog(fixture("two_stage/no_such_universe.txt"));
    click(*info().cmdunivread);
    answerNextFileDialog(fixture("two_stage/universe_two_records.txt"));
    click(*info().cmdunivread);
    answerNextFileDialog(fixture("two_stage/three_units_universe.txt"));
    click(*info().cmdunivread);
    click(*info().cmdOK);
    answerTextLayout();
    click(*computing().Command7);
    const QStringList messages = messageTexts();
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0], "There is a problem with primary unit 2. The universe size must not "
                           "be less than the sample size.");
    EXPECT_EQ(messages[1], "The program cannot open your universe file.");
    EXPECT_TRUE(messages[2].startsWith("The program had trouble reading your universe file."));
    // The expected size of 4 comes from the universe file, as the data file has nothing for unit
    // 3.
    EXPECT_EQ(messages[3],
              "The sample data hold 0 items for primary unit 3, whose sample size is 4.");
    EXPECT_FALSE(results().isVisible());
    EXPECT_TRUE(computing().isVisible());
}

TEST_F(TwoStageRoad, ClosingTheResultsAndAnsweringNoReturnsToTheMainMenu) {
    startWith("3", "8");
    chooseTextFiles();
    click(*computing().optexam);
    answerTextLayout();
    acceptSummary("9", "465.00");
    click(*computing().Command7);
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    // The answer is set before closing because the question appears during the close. "No" keeps
    // the program running: both forms are hidden and the inputs of the computing form are cleared.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(out);
    EXPECT_EQ(messageBoxes().back().text, "Do you want to exit TOLVANE?");
    EXPECT_FALSE(out.isVisible());
    EXPECT_FALSE(computing().isVisible());
    EXPECT_TRUE(computing().txtauditname->text().isEmpty());
    EXPECT_EQ(out.txtestimate->text(), "900  "); // the boxes stay as they were
}

} // namespace
