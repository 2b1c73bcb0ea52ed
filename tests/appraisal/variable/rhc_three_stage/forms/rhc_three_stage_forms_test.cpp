// The RHC three-stage appraisal from the menu item to the results form, with each source (text
// files, a workbook, a database), and every page of the results form.  The fixtures are the
// estimator's worked example (tests/fixtures/rhc_three_stage/make_fixtures.py).
#include "appraisal/variable/rhc_three_stage/forms/frmOutVarRHC3Stage.h"
#include "appraisal/variable/rhc_three_stage/forms/frmVarRHC3Stage.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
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

#include <unistd.h>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarRHC3Stage;
using appraisal::variable::forms::frmVarRHC3Stage;
using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmExcelRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;

class RHCThreeStageForms : public testsupport::DataDialogTest {
protected:
    frmVarRHC3Stage& start(const QString& primaryUnits) {
        auto& form = openFromMenu<frmVarRHC3Stage>("mnuvarRHC3stage");
        type(*form.txtauditname, "Worked example");
        type(*form.txtPrimary, primaryUnits);
        return form;
    }
    frmInputFileRHC23Stage& specify(frmVarRHC3Stage& form) {
        click(*form.cmdspecify);
        auto& info = ui::forms::get<frmInputFileRHC23Stage>();
        EXPECT_TRUE(info.isVisible());
        return info;
    }
    void answerTextLayout(const QString& columns, const QString& first, const QString& second) {
        DataDialogTest::answerTextLayout({QString(), columns, first, second});
    }
    // The text source chosen on the File Information form, the values file and the units file
    // read.
    void readTextFiles(frmInputFileRHC23Stage& info,
                       const char* values = "rhc_three_stage/values.txt") {
        click(*info.optDisk);
        answerNextFileDialog(fixture(QString::fromLatin1(values)));
        click(*info.Command1);
        answerNextFileDialog(fixture("rhc_three_stage/units.txt"));
        click(*info.cmdpuread);
    }
    // Runs the text-file road of the worked example with the examined values.
    frmOutVarRHC3Stage& runTextFiles(frmVarRHC3Stage& form) {
        auto& info = specify(form);
        readTextFiles(info);
        EXPECT_TRUE(form.Command7->isVisible());
        answerTextLayout("3", "2", "");
        click(*form.Command7);
        auto& results = ui::forms::get<frmOutVarRHC3Stage>();
        EXPECT_TRUE(results.isVisible()) << messageTexts().join("\n").toStdString();
        return results;
    }
    // CONTINUE to the overall page of the results: the worked example's estimate.
    void continueToOverall(frmVarRHC3Stage& form) {
        click(*form.Command7);
        auto& results = ui::forms::get<frmOutVarRHC3Stage>();
        ASSERT_TRUE(results.isVisible()) << messageTexts().join("\n").toStdString();
        click(*results.cmdoverall);
        EXPECT_EQ(results.txtestimate->text(), "378  ");
    }
    // The database source chosen, its tables and fields picked, up to CONTINUE.
    void pickDatabase(frmVarRHC3Stage& form, const QString& path);

    void drop(QListWidget& list, const QString& field, QLineEdit& box) {
        const auto found = list.findItems(field, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << field.toStdString();
        list.setCurrentItem(found.front());
        mouseClick(box);
    }
};

TEST_F(RHCThreeStageForms, TextFilesFromTheMenuToTheResultsAndTheReport) {
    fixClock({2025, 3, 7, 14, 5, 9, 0.0});
    auto& form = start("2");
    QTemporaryDir folder;
    const QString report = folder.filePath("report.txt");
    auto& info = specify(form);
    EXPECT_EQ(info.windowTitle(), "Three-Stage RHC Appraisal File Information");
    readTextFiles(info);
    ASSERT_TRUE(form.Frame1->isVisible());
    answerNextFileDialog(report);
    click(*form.optDisk);
    answerTextLayout("3", "2", "");
    click(*form.Command7);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("\n").toStdString();
    auto& results = ui::forms::get<frmOutVarRHC3Stage>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_FALSE(form.isVisible());

    // The report names both files and carries the worked example's figures.
    const QStringList lines = fileLines(report);
    ASSERT_GT(lines.size(), 90);
    EXPECT_EQ(lines[5].trimmed(), "DATA FILE USED: " + fixture("rhc_three_stage/values.txt"));
    EXPECT_EQ(lines[6].trimmed(),
              "PRIMARY/SECONDARY UNIVERSE FILE USED: " + fixture("rhc_three_stage/units.txt"));
    EXPECT_TRUE(lines.contains("                 68,445                    6,780                   "
                               "75,225"));
    EXPECT_TRUE(lines.contains("OVERALL POINT ESTIMATE                                378"));

    // The first page: P.U. 1, S.U. 1, examined values.
    EXPECT_EQ(results.lbltitle->text(), "    Summary for         Examined Values");
    EXPECT_FALSE(results.cmdmore->isVisible());
    EXPECT_EQ(results.txtPUid->text(), "PU1");
    EXPECT_EQ(results.txtSUid->text(), "SU1");
    EXPECT_EQ(results.txtMean->text(), "4.00");
    EXPECT_EQ(results.txtestimate->text(), "80  ");
    EXPECT_EQ(results.txtwithin->text(), "655  ");
    EXPECT_EQ(results.txtbetween->text(), "1,045  ");
    EXPECT_EQ(results.txtTotal->text(), "1,700  ");
    EXPECT_EQ(results.lblpu->text(), "Primary Unit 1");
    EXPECT_FALSE(results.txtlwr80->isVisible());
    EXPECT_EQ(results.txtFileName->text(), fixture("rhc_three_stage/values.txt"));
}

TEST_F(RHCThreeStageForms, EveryPageOfTheResultsForm) {
    auto& results = runTextFiles(start("2"));
    // Secondary unit Next, then its end.
    click(*results.Command5);
    EXPECT_EQ(results.txtSUid->text(), "SU2");
    click(*results.Command5);
    EXPECT_EQ(results.txtSUid->text(), "SU2");
    // Primary unit Next lands on its first secondary unit.
    click(*results.cmdnextpu);
    EXPECT_EQ(results.txtPUid->text(), "PU2");
    EXPECT_EQ(results.txtSUid->text(), "SU3");
    EXPECT_EQ(results.lblpu->text(), "Primary Unit 2");
    // Only the first page appends blanks to the variances.
    EXPECT_EQ(results.txtwithin->text(), "96");
    // Combined page of P.U. 2.
    click(*results.Command8);
    EXPECT_FALSE(results.txtSUid->isVisible());
    EXPECT_EQ(results.txtsample->text(), "6  ");
    EXPECT_EQ(results.txtestimate->text(), "36  ");
    EXPECT_EQ(results.txtuniv->text(), "18  ");
    // Overall page.
    click(*results.cmdoverall);
    EXPECT_TRUE(results.txtlwr80->isVisible());
    EXPECT_EQ(results.lblpuid->text(), "Audit: ");
    EXPECT_EQ(results.txtPUid->text(), "Worked example");
    EXPECT_EQ(results.lbltitle->text(),
              "    Summary for         Examined Values          (Overall)");
    EXPECT_EQ(results.txtestimate->text(), "378  ");
    EXPECT_EQ(results.txtstderror->text(), "274  ");
    EXPECT_EQ(results.txtwithin->text(), "68,445");
    EXPECT_EQ(results.txtbetween->text(), "6,780");
    EXPECT_EQ(results.txtTotal->text(), "75,225");
    EXPECT_EQ(results.txtlwr80->text(), "27  ");
    EXPECT_EQ(results.txtupr80->text(), "729  ");
    EXPECT_EQ(results.txt80percent->text(), "92.99%");
    EXPECT_EQ(results.txtz95->text(), "1.959963984540");
    EXPECT_EQ(results.lblwithin->text(), "Stage 1 Variance");
    // The stages-2-and-3 caption reads as one line, with no gap before "Variance", and fits.
    EXPECT_EQ(results.lblbetween->text(), "Stages 2 and 3 Variance");
    EXPECT_LE(results.lblbetween->fontMetrics().horizontalAdvance(results.lblbetween->text()),
              results.lblbetween->contentsRect().width());
    // "Confidence Intervals" stands in the middle of the height of its band.
    EXPECT_TRUE(results.label12->alignment() & Qt::AlignVCenter);
    // From the overall page the secondary-unit Next shows the first secondary unit of the
    // primary unit last shown, with that unit's figures and the unit-page captions.
    click(*results.Command5);
    EXPECT_EQ(results.txtPUid->text(), "PU2");
    EXPECT_EQ(results.txtSUid->text(), "SU3");
    EXPECT_EQ(results.lblwithin->text(), "Within Variance");
    EXPECT_FALSE(results.txtlwr80->isVisible());
    // Previous primary unit, then the first secondary unit again.
    click(*results.cmdpreviouspu);
    EXPECT_EQ(results.txtSUid->text(), "SU1");
    click(*results.cmdpreviouspu);
    EXPECT_EQ(results.txtSUid->text(), "SU1");
    EXPECT_EQ(results.position().page, appraisal::variable::RHCResultsPage::Unit);
    // A press on a value box is answered with the read-only message.
    mouseClick(*results.txtestimate);
    EXPECT_EQ(messageTexts().back(), "This form is Read Only. No changes can be made.");
}

TEST_F(RHCThreeStageForms, TwoColumnsCycleTheKindOnThePageOnView) {
    auto& form = start("2");
    form.optexamaud->setChecked(true);
    auto& info = specify(form);
    readTextFiles(info);
    answerTextLayout("3", "2", "3");
    click(*form.Command7);
    auto& results = ui::forms::get<frmOutVarRHC3Stage>();
    ASSERT_TRUE(results.isVisible()) << messageTexts().join("\n").toStdString();
    EXPECT_TRUE(results.cmdmore->isVisible());
    click(*results.Command8); // combined page of P.U. 1
    click(*results.cmdmore);  // audited: still the combined page
    EXPECT_EQ(results.lbltitle->text(), "    Summary for          Audited Values");
    EXPECT_FALSE(results.txtSUid->isVisible());
    click(*results.Command5); // to the unit page; the kind stays
    click(*results.cmdmore);  // difference, on the unit page now on view
    EXPECT_EQ(results.lbltitle->text(), "    Summary for        Difference Values");
    EXPECT_TRUE(results.txtSUid->isVisible());
    EXPECT_EQ(results.txtSUid->text(), "SU1");
    // S.U. 1's differences are 1, 0, 1: mean 0.67.
    EXPECT_EQ(results.txtMean->text(), "0.67");
}

TEST_F(RHCThreeStageForms, WorkbookSource) {
    auto& form = start("2");
    auto& info = specify(form);
    click(*info.optExcel);
    answerNextFileDialog(fixture("rhc_three_stage/sample.xlsx"));
    click(*info.Command1);
    EXPECT_FALSE(info.isVisible());
    onNextModal("frmExcelRHC23Stage", [this](ui::TolvaneForm& dialog) {
        auto& d = static_cast<frmExcelRHC23Stage&>(dialog);
        d.cboUnivSheet->setCurrentText("Units");
        const char* cells[] = {"A2", "B2", "C2", "D2", "E2", "F2"};
        QLineEdit* boxes[] = {d.Text1, d.Text2, d.Text3, d.Text4, d.Text5, d.Text6};
        for (int i = 0; i < 6; ++i) {
            type(*boxes[i], cells[i]);
        }
        d.cboDataSheet->setCurrentText("Data");
        type(*d.txtTOP, "A2");
        click(*d.cmdOK);
    });
    ASSERT_NO_FATAL_FAILURE(continueToOverall(form));
    EXPECT_EQ(ui::forms::get<frmOutVarRHC3Stage>().txtTotal->text(), "75,225");
}

TEST_F(RHCThreeStageForms, DatabaseSource) {
    auto& form = start("2");
    pickDatabase(form, fixture("rhc_three_stage/sample.sqlite"));
    ASSERT_NO_FATAL_FAILURE(continueToOverall(form));
    EXPECT_EQ(ui::forms::get<frmOutVarRHC3Stage>().txtstderror->text(), "274  ");
}

// A database that can no longer be opened when CONTINUE reads its P.U./S.U. table is named as
// the P.U./S.U. file database.
TEST_F(RHCThreeStageForms, DatabaseThatCannotBeOpenedIsNamedAsTheUnitFileDatabase) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may read any file";
    }
    QTemporaryDir folder;
    const QString copy = folder.filePath("sample.sqlite");
    ASSERT_TRUE(QFile::copy(fixture("rhc_three_stage/sample.sqlite"), copy));
    auto& form = start("2");
    pickDatabase(form, copy);
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::Permissions()));
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(),
              "The program cannot obtain access to your P.U./S.U. file database.  Return to "
              "Access, locate this database, right click on the database, and select "
              "Properties.  Remove the check alongside Read Only.");
    EXPECT_FALSE(ui::forms::get<frmOutVarRHC3Stage>().isVisible());
}

void RHCThreeStageForms::pickDatabase(frmVarRHC3Stage& form, const QString& path) {
    auto& info = specify(form);
    click(*info.optAccess);
    answerNextFileDialog(path);
    onNextModal("frmAccessRHC23Stage", [this](ui::TolvaneForm& dialog) {
        auto& picker = static_cast<frmAccessRHC23Stage&>(dialog);
        picker.cboUnivTblNames->setCurrentIndex(picker.cboUnivTblNames->findText("Units"));
        picker.cboUnivTblNames_Click();
        click(*picker.Command3);
        const QStringList fields{"UNITID", "UNIV", "SAMP", "SIZE", "GRPSIZE", "INGROUP"};
        const std::array<QLineEdit*, 6> boxes{picker.Text1, picker.Text2, picker.Text3,
                                              picker.Text4, picker.Text5, picker.Text6};
        for (int i = 0; i < 6; ++i) {
            drop(*picker.List2, fields[i], *boxes[static_cast<std::size_t>(i)]);
        }
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Items"));
        picker.cboTblNames_Click();
        click(*picker.Command1);
        drop(*picker.List1, "EXAM", *picker.txtexam);
        click(*picker.cmdOK);
    });
    click(*info.Command1);
    ASSERT_TRUE(form.Command7->isVisible());
}

TEST_F(RHCThreeStageForms, ChecksOfTheCountAndTheSources) {
    auto& form = start("");
    click(*form.cmdspecify);
    EXPECT_EQ(messageTexts().back(),
              "Specify a value for the number of primary units in the sample.");
    type(*form.txtPrimary, "0");
    click(*form.cmdspecify);
    EXPECT_EQ(messageTexts().back(), "The number of primary units in the sample must be positive.");
    EXPECT_TRUE(form.txtPrimary->text().isEmpty());
    type(*form.txtPrimary, "51");
    click(*form.cmdspecify);
    EXPECT_EQ(messageTexts().back(),
              "The number of primary units in the sample must be less than or equal to 50.");
    EXPECT_EQ(form.txtPrimary->text(), "51");
    // A third character is refused.
    type(*form.txtPrimary, "2");
    EXPECT_EQ(form.txtPrimary->text(), "51");

    // A count that differs from the file is refused after the file was read.
    form.txtPrimary->setText("3");
    auto& info = specify(form);
    readTextFiles(info);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(),
              "The number of primary units in your input file is not the same as that specified "
              "in the Number of Primary Units in the Sample box.");
    EXPECT_FALSE(ui::forms::get<frmOutVarRHC3Stage>().isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(RHCThreeStageForms, PreviousScreenMainMenuAndTheCloseBox) {
    auto& form = start("2");
    auto& results = runTextFiles(form);
    // "Previous Screen": the computing form again without "Specify Input Information"; a second
    // CONTINUE gives the same results.
    click(*results.Command4);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.cmdspecify->isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    answerTextLayout("3", "2", "");
    click(*form.Command7);
    ASSERT_TRUE(results.isVisible());
    click(*results.cmdoverall);
    EXPECT_EQ(results.txtestimate->text(), "378  ");

    // The close box answered No: both forms hidden, the computing form reset, the File
    // Information form's choice kept.
    answerNextMessageBox(ui::MsgResult::No);
    closeByUser(results);
    EXPECT_EQ(messageBoxes().back().text, "Do you want to exit TOLVANE?");
    EXPECT_FALSE(results.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtauditname->text().isEmpty());
    EXPECT_TRUE(form.txtPrimary->text().isEmpty());
    EXPECT_TRUE(form.optexam->isChecked());
    EXPECT_TRUE(form.optScreen->isChecked());
    EXPECT_FALSE(form.cmdspecify->isHidden());
    EXPECT_TRUE(form.Command7->isHidden());
    EXPECT_TRUE(ui::forms::get<frmInputFileRHC23Stage>().optDisk->isChecked());

    // "Main Menu" of the computing form after a new start.
    auto& again = start("2");
    click(*again.Command6);
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(again.txtauditname->text().isEmpty());
    EXPECT_FALSE(ui::forms::get<frmInputFileRHC23Stage>().optAccess->isChecked());
}

TEST_F(RHCThreeStageForms, ValueThatIsNotANumberNamesItsUnit) {
    auto& form = start("2");
    auto& info = specify(form);
    readTextFiles(info, "rhc_three_stage/values_bad.txt");
    answerTextLayout("3", "2", "");
    click(*form.Command7);
    EXPECT_EQ(messageTexts().back(),
              "A data value in record 5 of your data file, an item of secondary unit 2 (SU2) of "
              "primary unit 1 (PU1), is not a valid numeric value.  Line 5 holds \"1x\", digits "
              "joined to letters or signs, which the program would read as a number only by "
              "dropping part of what is written; put a blank between the number and the text, "
              "or leave the text out.");
    EXPECT_FALSE(ui::forms::get<frmOutVarRHC3Stage>().isVisible());
}

} // namespace
