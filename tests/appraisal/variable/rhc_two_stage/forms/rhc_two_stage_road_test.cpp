// The RHC two-stage appraisal driven through its real forms from the main menu: text files, a
// workbook and a database through the RHC picker, each through both summary screens to the
// results form, whose pages and value kinds are stepped.  The figures are those of
// tests/stats/reference/rhc_variance.py ("two stages, the fixture sample").
#include "appraisal/variable/rhc_two_stage/forms/frmInputPURHCOK.h"
#include "appraisal/variable/rhc_two_stage/forms/frmInputRHCOK.h"
#include "appraisal/variable/rhc_two_stage/forms/frmOutVarRHC2Stage.h"
#include "appraisal/variable/rhc_two_stage/forms/frmVarRHC2Stage.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "platform/database/database_test_support.h"
#include "state/program_state.h"
#include "support/forms/data_dialogs.h"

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
using appraisal::variable::forms::frmInputPURHCOK;
using appraisal::variable::forms::frmInputRHCOK;
using appraisal::variable::forms::frmOutVarRHC2Stage;
using appraisal::variable::forms::frmVarRHC2Stage;
using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmExcelRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;

// The title stops before the unit number, so a test appends " 1)" or " 3)" to get the full text.
// The comparison is exact, which makes the runs of blanks part of what is checked.
const QString kUnitTitle =
    QStringLiteral("    Summary for         Examined Values     (Primary Unit");

// The helpers follow the order of a run: the count first, then a source, then answers queued for
// the dialogs that CONTINUE will open, and last the results pages. An answer has to be queued
// before the click that opens its dialog, so the order of calls inside each test matters.
class RhcTwoStageRoad : public testsupport::DataDialogTest {
protected:
    frmVarRHC2Stage& computing() { return ui::forms::get<frmVarRHC2Stage>(); }
    frmInputFileRHC23Stage& info() { return ui::forms::get<frmInputFileRHC23Stage>(); }
    frmOutVarRHC2Stage& results() { return ui::forms::get<frmOutVarRHC2Stage>(); }

    // Variable Appraisals > RHC Two-Stage, the audit name and the count typed, and "Specify
    // Input Information".
    void startWith(const QString& count) {
        auto& form = openFromMenu<frmVarRHC2Stage>("mnuvarRHC2stage");
        // The button for specifying input stays hidden until the audit name and the count are both
        // typed; it is checked again after the typing.
        EXPECT_FALSE(form.cmdspecify->isVisible());
        EXPECT_TRUE(form.fradata->isVisible());
        type(*form.txtauditname, "CLINICS");
        type(*form.txtprimsamp, count);
        EXPECT_TRUE(form.cmdspecify->isVisible());
        click(*form.cmdspecify);
    }

    // Both summary screens: the data summary paged to the totals, the primary-unit summary
    // checked on unit 1 and its totals; OK on each.
    void answerSummaries(bool twoColumns, const QString& firstId) {
        // This only registers the handler; its body runs later, when the run opens the form. The
        // flag is therefore captured by value, as is the unit name in the second handler, because
        // this function has returned by then.
        onNextModal("frmInputRHCOK", [this, twoColumns](ui::TolvaneForm& f) {
            auto& s = static_cast<frmInputRHCOK&>(f);
            EXPECT_EQ(s.txtnumber->text(), "1");
            EXPECT_EQ(s.txtsize->text(), "4");
            EXPECT_EQ(s.txtexam->text(), "250.00");
            // The audited, difference and nonzero boxes belong to the two-column format, so with a
            // single column their figures are not checked.
            EXPECT_EQ(s.txtaud->isVisible(), twoColumns);
            if (twoColumns) {
                EXPECT_EQ(s.txtaud->text(), "230.00");
                EXPECT_EQ(s.txtdiff->text(), "20.00");
                EXPECT_EQ(s.txtNonzero->text(), "2");
            }
            click(*s.cmdnext);
            EXPECT_EQ(s.txtnumber->text(), "2");
            if (twoColumns) {
                EXPECT_EQ(s.txtdiff->text(), ".00"); // +5, -5 and 0
            }
            click(*s.cmdoverall);
            EXPECT_EQ(s.txtnumber->text(), "OVERALL");
            EXPECT_EQ(s.txtsize->text(), "9");
            // The total is 250 + 27 + 350: the 250.00 of unit 1 checked above, the three items of
            // unit 2, and the two of unit 3.
            EXPECT_EQ(s.txtexam->text(), "627.00");
            click(*s.cmdnext); // from the totals: unit 1
            EXPECT_EQ(s.txtnumber->text(), "1");
            click(*s.cmdprevious); // at unit 1: stays
            EXPECT_EQ(s.txtnumber->text(), "1");
            // Clicking a box on this read-only form raises the "Read Only" message. The text-file
            // and workbook tests later expect exactly that one message in the list, so a second
            // such click here would break them.
            mouseClick(*s.txtsize);
            click(*s.Command1);
        });
        onNextModal("frmInputPURHCOK", [this, firstId](ui::TolvaneForm& f) {
            auto& s = static_cast<frmInputPURHCOK&>(f);
            // The expected name is a parameter because the sources differ: the text file gives
            // "North Clinic " with a trailing blank, the workbook and the database give it without
            // one.
            EXPECT_EQ(s.txtPUid->text(), firstId);
            EXPECT_EQ(s.txtsecuniv->text(), "40");
            EXPECT_EQ(s.txtpusize->text(), "30");
            EXPECT_EQ(s.txtgrpsize->text(), "100");
            EXPECT_EQ(s.txtgrpnum->text(), "3");
            click(*s.cmdoverall);
            EXPECT_EQ(s.txtPUid->text(), "OVERALL");
            EXPECT_EQ(s.txtsecuniv->text(), "125");
            EXPECT_EQ(s.txtpusize->text(), "95");
            EXPECT_EQ(s.txtgrpsize->text(), "270");
            // The three groups hold 3 + 2 + 4 = 9 primary units. The same 9 comes back on the
            // results form as the number of primary units in the universe.
            EXPECT_EQ(s.txtgrpnum->text(), "9");
            click(*s.Command1);
        });
    }

    void answerTextLayout() {
        // This function hides the base one of the same name, so the base has to be named for the
        // call to compile. The numbers describe records of three values, with the examined value
        // second and the audited value third.
        DataDialogTest::answerTextLayout(
            {"Data File for Two-Stage Variable RHC Appraisal", "3", "2", "3"});
    }

    // The examined figures of unit 1 and of the overall page, as the results form shows them.
    void expectExaminedPages(const QString& firstId) {
        auto& out = results();
        // A failed ASSERT here leaves only this helper, not the test that called it, so the
        // caller's later lines still run.
        ASSERT_TRUE(out.isVisible());
        EXPECT_FALSE(computing().isVisible());
        EXPECT_EQ(out.lbltitle->text(), kUnitTitle + " 1)");
        EXPECT_TRUE(out.cmdmore->isVisible());
        EXPECT_EQ(out.txtauditname->text(), "CLINICS");
        EXPECT_EQ(out.txtPUid->text(), firstId);
        EXPECT_EQ(out.txtsample->text(), "  4");
        EXPECT_EQ(out.txtsecuniv->text(), "  40");
        EXPECT_EQ(out.txtMean->text(), "62.50");
        // The unit's estimate is group size over unit size, times its secondary units, times its
        // mean: 100/30 * 40 * 62.50 = 8,333.33.
        EXPECT_EQ(out.txtestimate->text(), "  8,333");
        EXPECT_EQ(out.txtNonzero->text(), "  4");
        // The variance shown for a unit is its within part plus its between part: 1,470,000 +
        // 29,521,370 = 30,991,370.
        EXPECT_EQ(out.txtvar->text(), "  30,991,370");
        // Standard error and confidence limits exist for the whole sample only, so a unit page
        // hides their boxes and the overall page shows them again.
        EXPECT_FALSE(out.txtstderror->isVisible());
        EXPECT_FALSE(out.txtlwr80->isVisible());
        EXPECT_FALSE(out.lbloverall->isVisible());

        // The form is left on the overall page with the examined values. The text-file test steps
        // on from exactly there, so a click added at the end of this helper would shift its
        // expected titles.
        click(*out.cmdoverall);
        EXPECT_EQ(out.lbltitle->text(),
                  "    Summary for         Examined Values          (Overall)");
        EXPECT_TRUE(out.lbloverall->isVisible());
        EXPECT_FALSE(out.txtPUid->isVisible());
        // The overall page has no single mean or nonzero count to show, so the same two boxes are
        // relabelled and hold the primary units in the universe and in the sample.
        EXPECT_EQ(out.lblMean->text(), "P.U.'s in Universe");
        EXPECT_EQ(out.txtMean->text(), "9");
        EXPECT_EQ(out.lblnonzero->text(), "P.U.'s in Sample");
        EXPECT_EQ(out.txtNonzero->text(), "3");
        EXPECT_EQ(out.txtsample->text(), "  9");
        EXPECT_EQ(out.txtsecuniv->text(), "  125");
        // The sum of the three unit estimates: 8,333.33 + 562.50 + 28,000 = 36,895.83, shown
        // rounded.
        EXPECT_EQ(out.txtestimate->text(), "  36,896");
        EXPECT_EQ(out.txtstderror->text(), "  15,327");
        EXPECT_EQ(out.txtvar->text(), "  234,927,558");
        // The precision is the z-value times the standard error, 1.95996 * 15,327.35 = 30,041.05.
        // The limits lie that far on either side of the estimate, and the percentage is 30,041.05
        // / 36,895.83 = 81.42%.
        EXPECT_EQ(out.txt95amount->text(), "30,041");
        EXPECT_EQ(out.txtlwr95->text(), "  6,855");
        EXPECT_EQ(out.txtupr95->text(), "  66,937");
        EXPECT_EQ(out.txt95percent->text(), "81.42%");
        EXPECT_EQ(out.txt80percent->text(), "53.24%");
        EXPECT_EQ(out.txtz95->text(), "1.959963984540");
        EXPECT_TRUE(out.txtlwr80->isVisible());
    }

    // The database at `path` for the picker: the table of primary units and the items' table
    // with their fields, chosen from its lists.
    void pickDatabase(const QString& path) {
        // The database source is chosen first, and both the file answer and the picker's answers
        // are queued before Command1, since that one click opens the two dialogs. The picker is
        // thus finished before CONTINUE, unlike the workbook's dialog, which appears during the
        // run.
        click(*info().optAccess);
        answerNextFileDialog(path);
        onNextModal("frmAccessRHC23Stage", [this](ui::TolvaneForm& f) { answerPicker(f); });
        click(*info().Command1);
    }

    void answerPicker(ui::TolvaneForm& f) {
        auto& p = static_cast<frmAccessRHC23Stage&>(f);
        p.cboUnivTblNames->setCurrentIndex(p.cboUnivTblNames->findText("Primary Units"));
        // Qt emits no activated signal when the index is set from code, so the form's handler is
        // called directly. The table's fields must be in List2 before the loop below, because
        // front() on an empty search result is undefined.
        p.cboUnivTblNames_Click();
        click(*p.Command3);
        const QStringList fields{"PUID", "SECUNIV", "SECSAMP", "PUSIZE", "GRPSIZE", "INGROUP"};
        // The boxes pair with the field names by position: unit name, secondary units in the
        // universe, secondary units sampled, unit size, group size and units in the group.
        // Reordering one list without the other would load figures under the wrong meaning.
        const std::array<QLineEdit*, 6> boxes{p.Text1, p.Text2, p.Text3, p.Text4, p.Text5, p.Text6};
        for (int k = 0; k < 6; ++k) {
            p.List2->setCurrentItem(p.List2->findItems(fields[k], Qt::MatchExactly).front());
            mouseClick(*boxes[static_cast<std::size_t>(k)]);
        }
        p.cboTblNames->setCurrentIndex(p.cboTblNames->findText("Items"));
        p.cboTblNames_Click();
        click(*p.Command1);
        // A field is assigned in two steps: select it in the list, then click the box that is to
        // receive it. Giving both an examined and an audited field is what makes the picker set
        // the two-column format.
        p.List1->setCurrentItem(p.List1->findItems("EXAM", Qt::MatchExactly).front());
        mouseClick(*p.txtexam);
        p.List1->setCurrentItem(p.List1->findItems("AUD", Qt::MatchExactly).front());
        mouseClick(*p.txtaud);
        click(*p.cmdOK);
    }

    // GoogleTest builds a new fixture object for each test, so each has its own folder, which is
    // deleted with the object.
    QTemporaryDir folder;
};

TEST_F(RhcTwoStageRoad, TextFilesToTheReportAndEveryPage) {
    startWith("3");
    auto& i = info();
    ASSERT_TRUE(i.isVisible());
    EXPECT_EQ(i.windowTitle(), "Two-Stage RHC Appraisal File Information");
    // The items are read before the primary units, each file answer being queued just ahead of its
    // button. The computing form comes back once the unit file has been given.
    answerNextFileDialog(fixture("rhc_two_stage/items.txt"));
    click(*i.Command1);
    answerNextFileDialog(fixture("rhc_two_stage/primary_units.txt"));
    click(*i.cmdpuread);
    auto& form = computing();
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    click(*form.optexamaud);
    const QString report = folder.filePath("rhc.txt");
    // Choosing the disk option opens the save dialog at once, so the report's path is queued
    // before the click, while the report itself is written during the run.
    answerNextFileDialog(report);
    click(*form.optDisk);
    answerTextLayout();
    answerSummaries(true, "North Clinic ");
    click(*form.Command7);
    ASSERT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});
    expectExaminedPages("North Clinic ");
    auto& out = results();

    // The value kinds on the overall page, then on the unit pages.
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for          Audited Values           (Overall)");
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for        Difference Values         (Overall)");
    // The differences give 666.67 for unit 1, 0 for unit 2 and 1,600 for unit 3, together
    // 2,266.67. The precision of 2,540.64 is larger than that, hence a negative lower limit of
    // -273.97 and a percentage above 100.
    EXPECT_EQ(out.txtestimate->text(), "  2,267");
    EXPECT_EQ(out.txtlwr95->text(), "  -274");
    EXPECT_EQ(out.txt95percent->text(), "112.09%");
    click(*out.cmdnextstratum); // from the overall page: unit 1, the kind kept
    EXPECT_EQ(out.lbltitle->text(), "    Summary for        Difference Values    (Primary Unit 1)");
    EXPECT_FALSE(out.txtlwr80->isVisible());
    click(*out.cmdnextstratum);
    EXPECT_EQ(out.txtPUid->text(), "South Clinic ");
    EXPECT_EQ(out.txtMean->text(), "0.00");
    EXPECT_EQ(out.txtestimate->text(), "  0");
    EXPECT_EQ(out.txtNonzero->text(), "  2");
    EXPECT_EQ(out.txtvar->text(), "  377,397"); // within 11,458 + between 365,939
    click(*out.cmdnextstratum);
    click(*out.cmdnextstratum); // unit 3 is the last
    EXPECT_EQ(out.lbltitle->text(), "    Summary for        Difference Values    (Primary Unit 3)");
    // After the differences the button goes round to the examined values again and stays on unit
    // 3, where 120/45 * 60 * 175 = 28,000.
    click(*out.cmdmore);
    EXPECT_EQ(out.lbltitle->text(), kUnitTitle + " 3)");
    EXPECT_EQ(out.txtestimate->text(), "  28,000");

    // The report was written, text copy only.
    const QStringList lines = fileLines(report);
    ASSERT_FALSE(lines.isEmpty());
    // The label takes 35 columns, the blanks 30 and the figure 6, so the amount ends in column 71
    // of the report.
    EXPECT_TRUE(lines.contains(QStringLiteral("POINT ESTIMATE OF POPULATION TOTAL:") +
                               QString(30, QLatin1Char(' ')) + QStringLiteral("36,896")));
    EXPECT_TRUE(printer().pages().empty());

    // "Previous Screen" brings the computing form back without "Specify Input Information";
    // back on the results form, unit 1 and the examined values again.
    click(*out.Command4);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.cmdspecify->isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    switchTo(out);
    EXPECT_EQ(out.lbltitle->text(), kUnitTitle + " 1)");

    // "Main Menu" resets the computing form.
    click(*out.Command2);
    EXPECT_FALSE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtprimsamp->text().isEmpty());
    // The run had chosen examined and audited values, so finding the examined option checked shows
    // that the format was put back as well as the count.
    EXPECT_TRUE(form.optexam->isChecked());
}

TEST_F(RhcTwoStageRoad, AWorkbookThroughTheExcelDialog) {
    startWith("3");
    auto& i = info();
    // A workbook holds the units and the items together, so one file answer is enough and the
    // information form closes without the primary-unit button being used.
    click(*i.optExcel);
    answerNextFileDialog(fixture("rhc_two_stage/sample.xlsx"));
    click(*i.Command1);
    EXPECT_FALSE(i.isVisible());
    auto& form = computing();
    click(*form.optexamaud);
    // The workbook's dialog opens during the run, so its answers are queued here, before CONTINUE.
    // Just the row 2 cell of each column is typed, although three units and nine items are read.
    onNextModal("frmExcelRHC23Stage", [this](ui::TolvaneForm& f) {
        auto& d = static_cast<frmExcelRHC23Stage&>(f);
        d.cboUnivSheet->setCurrentText("PU");
        const QStringList cells{"A2", "B2", "C2", "D2", "E2", "F2"};
        const std::array<QLineEdit*, 6> boxes{d.Text1, d.Text2, d.Text3, d.Text4, d.Text5, d.Text6};
        for (int k = 0; k < 6; ++k) {
            type(*boxes[static_cast<std::size_t>(k)], cells[k]);
        }
        d.cboDataSheet->setCurrentText("Data");
        type(*d.txtTOP, "B2");
        type(*d.txtBOTTOM, "C2");
        click(*d.cmdOK);
    });
    answerSummaries(true, "North Clinic");
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    click(*form.Command7);
    ASSERT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});
    expectExaminedPages("North Clinic");
    // The printed copy: pages numbered, the first section after the listing.
    ASSERT_GE(printer().pages().size(), 4U);
}

TEST_F(RhcTwoStageRoad, ADatabaseThroughTheRhcPicker) {
    startWith("3");
    pickDatabase(fixture("rhc_two_stage/sample.sqlite"));
    auto& form = computing();
    EXPECT_TRUE(form.optexamaud->isChecked()); // the picker chose the format
    // The format stays as the picker chose it.
    mouseClick(*form.optexam);
    EXPECT_EQ(messageTexts().back(),
              "This format cannot be changed when using an Access input file.");
    EXPECT_TRUE(form.optexamaud->isChecked());
    answerSummaries(true, "North Clinic");
    click(*form.Command7);
    expectExaminedPages("North Clinic");
    // "Main Menu" empties the picker for the next run.
    click(*results().Command2);
    EXPECT_TRUE(ui::forms::get<frmAccessRHC23Stage>().txtexam->text().isEmpty());
}

// A totals record right after the three primary units typed, holding their sums (40 + 25 + 60 =
// 125 secondary units, 4 + 3 + 2 = 9 sampled, sizes 30 + 20 + 45 = 95, groups 100 + 50 + 120 =
// 270 and 3 + 2 + 4 = 9 units, by hand), is refused naming its record; CONTINUE goes no further.
TEST_F(RhcTwoStageRoad, ATotalsRecordPastTheTypedCountIsRefused) {
    const QString path = folder.filePath("totals.sqlite");
    ASSERT_TRUE(QFile::copy(fixture("rhc_two_stage/sample.sqlite"), path));
    // QFile::copy carries the permissions of the source over to the copy, so a read-only fixture
    // would give a copy that the INSERT below could not change.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    platform::database::testing::runSql(
        path.toStdString(),
        "INSERT INTO \"Primary Units\" VALUES ('TOTAL', 125, 9, 95.0, 270.0, 9);");
    startWith("3");
    pickDatabase(path);
    auto& form = computing();
    // Picking the tables raised no objection; the units are read and refused at CONTINUE. No
    // summary answers are queued, because the run stops before either screen.
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(),
              "The program had trouble reading your primary unit file.  Record 4 of the table "
              "\"Primary Units\" holds \"TOTAL\", the word of a totals line, which is not a unit; "
              "leave totals and subtotals out of the units.");
    EXPECT_FALSE(results().isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(RhcTwoStageRoad, CountsAreCheckedAtSpecifyAndAgainAtContinue) {
    auto& form = openFromMenu<frmVarRHC2Stage>("mnuvarRHC2stage");
    type(*form.txtprimsamp, "30001");
    // The count is checked as it is typed: 3000 is accepted, and the fifth digit, which would make
    // it 30001, is taken out again with one message.
    EXPECT_EQ(form.txtprimsamp->text(), "3000");
    EXPECT_EQ(messageTexts(), QStringList{"The number of primary units in the sample must be less "
                                          "than or equal to 3,000."});
    // The text is set in one step instead of typed, and the value is judged when the button is
    // clicked. Zero is refused and the box emptied; 1 is positive but still too few.
    form.txtprimsamp->setText("0");
    click(*form.cmdspecify);
    EXPECT_EQ(messageTexts().back(), "The number of primary units in the sample must be positive.");
    EXPECT_TRUE(form.txtprimsamp->text().isEmpty());
    form.txtprimsamp->setText("1");
    click(*form.cmdspecify);
    EXPECT_EQ(messageTexts().back(), "The number of primary units in the sample must be at least 2 "
                                     "for an RHC appraisal.");
    EXPECT_FALSE(info().isVisible());

    form.txtprimsamp->setText("3");
    click(*form.cmdspecify);
    answerNextFileDialog(fixture("rhc_two_stage/items.txt"));
    click(*info().Command1);
    // Cancelling the unit file raises no message by itself; the lack of a file is reported at
    // CONTINUE.
    cancelNextFileDialog();
    click(*info().cmdpuread);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(), "A primary unit file was not specified.");
    // A count changed after its check is checked again before anything is read.
    ui::forms::show(info());
    answerNextFileDialog(fixture("rhc_two_stage/items.txt"));
    click(*info().Command1);
    answerNextFileDialog(fixture("rhc_two_stage/primary_units.txt"));
    click(*info().cmdpuread);
    // The count was valid when the input was specified, and both files are now chosen, so the
    // empty box is the only thing left for CONTINUE to refuse.
    form.txtprimsamp->setText("");
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(), "The number of primary units in the sample must be positive.");
    EXPECT_TRUE(form.isVisible());
}

} // namespace
