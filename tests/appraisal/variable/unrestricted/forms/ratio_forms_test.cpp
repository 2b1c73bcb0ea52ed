// The ratio appraisal driven through its forms, opened from the form registry: the computing
// form, its data file dialog, the data summary and the ratio results form.
#include "appraisal/variable/unrestricted/forms/frmInputFileRatioSingle.h"
#include "appraisal/variable/unrestricted/forms/frmOutRatioSingle.h"
#include "appraisal/variable/unrestricted/forms/frmRatioSingle.h"
#include "datasources/forms/frmInputOK.h"
#include "shell/forms/frmTOLVANE.h"
#include "support/forms/form_test.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmInputFileRatioSingle;
using appraisal::variable::forms::frmOutRatioSingle;
using appraisal::variable::forms::frmRatioSingle;
using datasources::forms::frmInputOK;
using testsupport::FormTest;

class RatioForms : public FormTest {
protected:
    frmRatioSingle& form() { return ui::forms::get<frmRatioSingle>(); }
    frmInputFileRatioSingle& source() { return ui::forms::get<frmInputFileRatioSingle>(); }
    frmOutRatioSingle& results() { return ui::forms::get<frmOutRatioSingle>(); }

    // The form shown from the registry with the audit name, universe size and total typed and
    // "Examined and Audited Values" chosen.
    void start() {
        ui::forms::show(form());
        type(*form().txtauditname, "RATIO AUDIT");
        type(*form().txtsize, "600");
        leave(*form().txtsize);
        type(*form().txtTotExam, "110,000");
        click(*form().optexamaud);
    }

    // "Specify Input Information", the kind and the file, "OK".
    void chooseSource(QRadioButton* frmInputFileRatioSingle::*kind, const QString& path) {
        click(*form().cmdspecify);
        ASSERT_TRUE(source().isVisible());
        click(*(source().*kind));
        answerNextFileDialog(path);
        click(*source().Command1);
        click(*source().Command2);
    }

    // CONTINUE, answering the data summary with OK after checking its sums.
    void continueThroughSummary() {
        onNextModal("frmInputOK", [this](ui::TolvaneForm& f) {
            auto& summary = static_cast<frmInputOK&>(f);
            EXPECT_EQ(summary.txtsize->text(), "6");
            EXPECT_EQ(summary.txtexam->text(), "1,030.00");
            EXPECT_EQ(summary.txtaud->text(), "1,013.00");
            EXPECT_EQ(summary.txtdiff->text(), "17.00");
            EXPECT_EQ(summary.txtNonzero->text(), "4");
            EXPECT_TRUE(summary.txtaud->isVisible());
            click(*summary.Command1);
        });
        click(*form().Command7);
    }

    QStringList figures() {
        auto& r = results();
        QStringList texts;
        for (QLineEdit* box : {r.txtsample, r.txtuniv, r.txtmean, r.txtstddev, r.txtestimate,
                               r.txtlwr90, r.txtupr90, r.txtlwr95, r.txtupr95, r.txt90amount,
                               r.txt90percent, r.txt95amount, r.txt95percent}) {
            texts << box->text();
        }
        return texts;
    }
};

// The figures of the six items of tests/fixtures/ratio (N = 600, X = 110,000): the reference
// values of tests/appraisal/variable/unrestricted/reference/ratio_estimates.py (the classical
// ratio estimator, Cochran 1977, 6.2-6.4), rounded by hand as the form shows them.
// A precision amount of 0 shows as 0, as its percent does.
const QStringList kExaminedFigures = {"  6",     "   600",  "171.67",  "92.99",   "  110,000",
                                      "110,000", "110,000", "110,000", "110,000", "0",
                                      "0.00%",   "0",       "0.00%"};
const QStringList kAuditedFigures = {"  6",     "   600",  "168.83",  "93.62",   "  108,184",
                                     "106,604", "109,765", "106,168", "110,201", "1,581",
                                     "1.46%",   "2,016",   "1.86%"};
const QStringList kDifferenceFigures = {"  6",    "   600", "2.83",   "2.48",  "  1,816",
                                        " 235",   "3,396",  "-201",   "3,832", "1,581",
                                        "87.07%", "2,016",  "111.07%"};

// One whole run from each source, the results form checked kind by kind.
class RatioSources : public RatioForms {
protected:
    void runAndCheck(QRadioButton* frmInputFileRatioSingle::*kind, const QString& file) {
        start();
        chooseSource(kind, file);
        EXPECT_FALSE(source().isVisible());
        EXPECT_TRUE(form().Frame1->isVisible());
        EXPECT_TRUE(form().Command7->isVisible());
        if (kind == &frmInputFileRatioSingle::optAccess) {
            answerNextInputBox("Sample");
            answerNextMessageBox(ui::MsgResult::Yes);
        }
        continueThroughSummary();

        auto& r = results();
        ASSERT_TRUE(r.isVisible());
        EXPECT_TRUE(form().isVisible()); // the computing form stays as it was
        EXPECT_EQ(r.txtAuditName->text(), "RATIO AUDIT");
        EXPECT_EQ(r.txtdate->text(), "3/7/2025");
        EXPECT_EQ(r.lbltitle->text(), "    Summary for      Examined Values");
        EXPECT_EQ(figures(), kExaminedFigures);
        click(*r.cmdmore);
        EXPECT_EQ(r.lbltitle->text(), "    Summary for      Adjusted Values");
        EXPECT_EQ(figures(), kAuditedFigures);
        click(*r.cmdmore);
        EXPECT_EQ(r.lbltitle->text(), "    Summary for Difference Values");
        EXPECT_EQ(figures(), kDifferenceFigures);
        click(*r.cmdmore);
        EXPECT_EQ(figures(), kExaminedFigures);
        EXPECT_TRUE(r.txtTotal->text().isEmpty());
        EXPECT_TRUE(r.txtBias->text().isEmpty());
        // The unrestricted results form, whose arrays this run does not fill, stays away.
        EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmOutVarSRS")));
    }
};

TEST_F(RatioSources, TextFile) {
    runAndCheck(&frmInputFileRatioSingle::optDisk, fixture("ratio/examined-audited.txt"));
}

TEST_F(RatioSources, Workbook) {
    runAndCheck(&frmInputFileRatioSingle::optExcel, fixture("ratio/examined-audited.xlsx"));
}

TEST_F(RatioSources, DatabaseTable) {
    runAndCheck(&frmInputFileRatioSingle::optAccess, fixture("ratio/examined-audited.sqlite"));
    EXPECT_EQ(inputBoxes().at(0).prompt, "What is the name of the Access table?");
    EXPECT_EQ(inputBoxes().at(0).title, "Access Table");
    EXPECT_EQ(messageTexts().last(), "Are the field names Field1, Field2,...?");
}

// Without a source the reading would never end: CONTINUE says so and reads nothing.
TEST_F(RatioForms, ContinueWithoutASourceIsRefused) {
    start();
    click(*form().cmdspecify);
    click(*source().Command2); // "OK" with no kind and no file
    EXPECT_TRUE(form().Command7->isVisible());
    click(*form().Command7);
    EXPECT_EQ(messageTexts(), QStringList{"You must specify an input file."});

    // A kind without a file is no source either.
    click(*form().cmdspecify);
    click(*source().optDisk);
    cancelNextFileDialog();
    click(*source().Command1);
    click(*source().Command2);
    click(*form().Command7);
    EXPECT_EQ(messageTexts().size(), 2);
    EXPECT_EQ(messageTexts().last(), "You must specify an input file.");
    EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmInputOK")));
    EXPECT_FALSE(ui::forms::isLoaded(QStringLiteral("frmOutRatioSingle")));
}

// The results form shows only what a run computed: nothing before any run, and nothing after a
// refused run that follows a good one.
TEST_F(RatioForms, NoEarlierFiguresAreShownAsThisRunsFigures) {
    ui::forms::show(results());
    for (const QString& text : figures()) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
    EXPECT_FALSE(results().cmdmore->isVisible());
    ui::forms::hide(results());

    start();
    chooseSource(&frmInputFileRatioSingle::optDisk, fixture("ratio/examined-audited.txt"));
    continueThroughSummary();
    EXPECT_EQ(figures(), kExaminedFigures);

    // The same form run again on a file whose pairs do not match.
    QTemporaryDir folder;
    const QString bad = folder.filePath("unequal.txt");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1 100 90\n2 100 3E33\n");
    }
    chooseSource(&frmInputFileRatioSingle::optDisk, bad);
    click(*form().Command7);
    EXPECT_EQ(messageTexts().last(), "SAMPLE ITEMS WERE UNEQUALLY PAIRED IN PRIMARY GROUP 1");
    ui::forms::show(results());
    for (const QString& text : figures()) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
}

TEST_F(RatioForms, PrintThisOutputPrintsTheFormsPicture) {
    start();
    chooseSource(&frmInputFileRatioSingle::optDisk, fixture("ratio/examined-audited.txt"));
    continueThroughSummary();
    auto& r = results();
    click(*r.Command3);
    ASSERT_EQ(printer().documents().size(), 1u);
    const auto& document = printer().documents().back();
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pictures.size(), 1u);
    EXPECT_EQ(document.pictures[0].width, r.grab().width());
    EXPECT_EQ(document.pictures[0].height, r.grab().height());
    EXPECT_TRUE(messageTexts().isEmpty());

    printer().refusePictures(true);
    click(*r.Command3);
    EXPECT_EQ(messageTexts(),
              QStringList{"The program was unable to print this form to your printer."});
    EXPECT_TRUE(r.isVisible());
}

TEST_F(RatioForms, DataFileDialogKeepsItsChoices) {
    ui::forms::show(form());
    click(*form().cmdspecify);
    click(*source().optExcel);
    answerNextFileDialog(fixture("ratio/examined-audited.xlsx"));
    click(*source().Command1);
    EXPECT_EQ(fileDialogs().back().filter, "Excel Files (.XLS)|*.XLS");
    // Another kind, then Cancel: the file chosen before stays.
    click(*source().optDisk);
    cancelNextFileDialog();
    click(*source().Command1);
    EXPECT_EQ(fileDialogs().back().filter, "(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    EXPECT_EQ(source().CommonDialog1->FileName, fixture("ratio/examined-audited.xlsx"));
}

TEST_F(RatioForms, FormControlsBehaveAsDesigned) {
    ui::forms::show(form());
    auto& f = form();
    EXPECT_TRUE(f.optcomplete->isChecked());
    EXPECT_TRUE(f.optScreen->isChecked());
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Command7->isVisible());
    type(*f.txtsize, "12a34567");
    leave(*f.txtsize);
    EXPECT_EQ(f.txtsize->text(), "1,234,567");
    f.txtsize->clear();
    leave(*f.txtsize);
    EXPECT_EQ(f.txtsize->text(), "");

    f.showContinueStep();
    click(*f.optDisk);
    EXPECT_TRUE(f.txtoutputfile->isVisible());
    EXPECT_FALSE(f.fraport->isVisible());
    click(*f.optPrinter);
    EXPECT_FALSE(f.txtoutputfile->isVisible());
    EXPECT_TRUE(f.fraport->isVisible());
    EXPECT_TRUE(f.optport1->isChecked());
    click(*f.optScreen);
    EXPECT_FALSE(f.fraport->isVisible());

    click(*f.Command6); // BACK
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

TEST_F(RatioForms, ResultsBackReturnsToTheMainMenu) {
    start();
    chooseSource(&frmInputFileRatioSingle::optDisk, fixture("ratio/examined-audited.txt"));
    continueThroughSummary();
    click(*results().Command2);
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(ui::forms::get<shell::forms::frmTOLVANE>().isVisible());
}

} // namespace

namespace {

// Whole-number figures are rounded with halves to the even neighbour and grouped: three digits
// or fewer keep the blank (or minus sign) in place of a sign; a point estimate of 0 or less
// leaves the precision percents empty.
TEST_F(RatioForms, FiguresAreGroupedAsWholeNumbers) {
    appraisal::variable::RatioRun run;
    run.auditName = "GROUPED";
    run.results.sampleSize = 12;
    run.results.universeSize = 1000000;
    auto& examined = run.results.kinds[0];
    examined.pointEstimate = 500;
    examined.limits[1] = {2000.4, 2500.5, -345};
    examined.limits[2] = {12345.4, 2501.5, -12345.4};
    auto& audited = run.results.kinds[1];
    audited.pointEstimate = -10;
    audited.limits[1] = {5, -15, -5};
    audited.limits[2] = {7, -17, -3};

    results().setRun(run);
    ui::forms::show(results());
    auto& r = results();
    EXPECT_EQ(r.txtuniv->text(), "  1,000,000");
    EXPECT_EQ(r.txtsample->text(), "  12");
    EXPECT_EQ(r.txtestimate->text(), "   500");
    EXPECT_EQ(r.txtlwr90->text(), "2,500");
    EXPECT_EQ(r.txtupr90->text(), "-345");
    EXPECT_EQ(r.txtlwr95->text(), "2,502");
    EXPECT_EQ(r.txtupr95->text(), "-12,345");
    EXPECT_EQ(r.txt90amount->text(), "2,000");
    EXPECT_EQ(r.txt90percent->text(), "400.08%");
    EXPECT_EQ(r.txt95amount->text(), "12,345");
    click(*r.cmdmore);
    EXPECT_EQ(r.txtestimate->text(), "  -10");
    EXPECT_EQ(r.txt90percent->text(), "");
    EXPECT_EQ(r.txt95percent->text(), "");
}

} // namespace
