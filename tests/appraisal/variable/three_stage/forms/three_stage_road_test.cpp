// The three-stage appraisal driven through its real forms from the main menu: three text files,
// a workbook and a database through the three-stage picker, each ending on the results form,
// whose views are stepped.  The figures are those of the worked example
// (tests/appraisal/variable/three_stage/reference/three_stage_estimator.py).
#include "appraisal/variable/three_stage/forms/frmOutVar3Stage.h"
#include "appraisal/variable/three_stage/forms/frmVar3Stage.h"
#include "datasources/forms/frmAccess3Stage.h"
#include "datasources/forms/frmExcel3StageInfo.h"
#include "datasources/forms/frmInputFile3Stage.h"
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
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVar3Stage;
using appraisal::variable::forms::frmVar3Stage;
using datasources::forms::frmAccess3Stage;
using datasources::forms::frmExcel3StageInfo;
using datasources::forms::frmInputFile3Stage;

QString padded(const QString& id) {
    return id.leftJustified(25, QLatin1Char(' '));
}

class ThreeStageRoad : public testsupport::DataDialogTest {
protected:
    frmVar3Stage& computing() { return ui::forms::get<frmVar3Stage>(); }
    frmInputFile3Stage& info() { return ui::forms::get<frmInputFile3Stage>(); }
    frmOutVar3Stage& results() { return ui::forms::get<frmOutVar3Stage>(); }

    // Variable Appraisals > Three-Stage Unrestricted, the audit name and the counts typed, and
    // "Specify Input Information".
    void startWith(const QString& universe, const QString& sample) {
        auto& form = openFromMenu<frmVar3Stage>("mnuvar3Stage");
        EXPECT_FALSE(form.cmdspecify->isVisible());
        type(*form.txtauditname, "THREE STAGE AUDIT");
        type(*form.txtUnivSize, universe);
        focus(*form.txtSampleSize);
        EXPECT_TRUE(form.cmdspecify->isVisible());
        type(*form.txtSampleSize, sample);
        leave(*form.txtSampleSize);
        click(*form.cmdspecify);
    }

    // A text file `name` of the test's folder holding `text`.
    QString writeFile(const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    // The worked example's items, then the unit files `primary` and `secondary`, to a report on
    // disk, and CONTINUE.
    void runWithUnitFiles(const QString& primary, const QString& secondary) {
        startWith("10", "2");
        click(*info().optDisk);
        answerNextFileDialog(fixture("three_stage/worked_example_items.txt"));
        click(*info().Command3);
        answerNextFileDialog(primary);
        click(*info().Command1);
        answerNextFileDialog(secondary);
        click(*info().Command2);
        auto& form = computing();
        answerNextFileDialog(folder.filePath("three.txt"));
        click(*form.optDisk);
        answerTextLayout("3", "2", "");
        click(*form.Command7);
    }

    void chooseTextFiles() {
        click(*info().optDisk);
        EXPECT_TRUE(info().Command3->isVisible());
        EXPECT_FALSE(info().Command1->isVisible());
        answerNextFileDialog(fixture("three_stage/worked_example_items.txt"));
        click(*info().Command3);
        EXPECT_TRUE(info().Command1->isVisible());
        EXPECT_EQ(info().Command1->text(), "Open Primary Unit File");
        answerNextFileDialog(fixture("three_stage/worked_example_primary_units.txt"));
        click(*info().Command1);
        EXPECT_TRUE(computing().Command7->isVisible());
        EXPECT_TRUE(info().Command2->isVisible());
        answerNextFileDialog(fixture("three_stage/worked_example_secondary_units.txt"));
        click(*info().Command2);
        EXPECT_FALSE(info().isVisible());
    }

    void answerTextLayout(const QString& columns, const QString& top, const QString& bottom) {
        DataDialogTest::answerTextLayout(
            {"Data File for Three-Stage Variable Appraisal", columns, top, bottom});
    }

    QTemporaryDir folder;
};

TEST_F(ThreeStageRoad, TextFilesToTheReportAndEveryView) {
    startWith("10", "2");
    chooseTextFiles();
    auto& form = computing();
    for (QWidget* w : std::initializer_list<QWidget*>{form.fradata, form.Frame3, form.Frame1,
                                                      form.Label4, form.Command7}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    const QString report = folder.filePath("three.txt");
    answerNextFileDialog(report);
    click(*form.optDisk);
    answerTextLayout("3", "2", "");
    click(*form.Command7);
    ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();

    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values");
    EXPECT_FALSE(out.cmdmore->isVisible());
    EXPECT_TRUE(out.txtFileName->text().endsWith("worked_example_items.txt"));
    EXPECT_EQ(out.txtPUid->text(), padded("PU1 "));
    EXPECT_EQ(out.txtSUid->text(), padded("S1 "));
    EXPECT_EQ(out.txtsample->text(), "2  ");
    EXPECT_EQ(out.txtuniv->text(), "5  ");
    EXPECT_EQ(out.txtMean->text(), "2.00");
    EXPECT_EQ(out.txtStdDev->text(), "1.41");
    EXPECT_EQ(out.txtestimate->text(), "10  ");
    EXPECT_EQ(out.txtNonzero->text(), "2  ");
    EXPECT_EQ(out.lblstage->text(), "Stage - 1");
    // "Confidence Intervals" stands in the middle of the height of its band.
    EXPECT_TRUE(out.label12->alignment() & Qt::AlignVCenter);
    EXPECT_EQ(out.txtstageuniv->text(), "10");
    EXPECT_EQ(out.txtstagesamp->text(), "2");
    EXPECT_FALSE(out.txtstderror->isVisible());

    click(*out.Command5); // the next secondary unit
    EXPECT_EQ(out.txtSUid->text(), padded("S2 "));
    EXPECT_EQ(out.txtestimate->text(), "12  ");
    EXPECT_EQ(out.txtStdDev->text(), "0.00");
    click(*out.Command5); // the last of primary unit 1: nothing changes
    EXPECT_EQ(out.txtSUid->text(), padded("S2 "));
    click(*out.cmdnextpu);
    EXPECT_EQ(out.txtPUid->text(), padded("PU2 "));
    EXPECT_EQ(out.txtSUid->text(), padded("S3 "));
    EXPECT_EQ(out.txtMean->text(), "5.00");
    EXPECT_EQ(out.txtestimate->text(), "20  ");
    click(*out.cmdnextpu); // the last primary unit: nothing changes
    EXPECT_EQ(out.txtPUid->text(), padded("PU2 "));

    click(*out.Command8); // combined
    EXPECT_FALSE(out.txtSUid->isVisible());
    EXPECT_FALSE(out.txtStdDev->isVisible());
    EXPECT_EQ(out.lblmmean->text(), "Mean of Estimated Values");
    EXPECT_EQ(out.lbluniverse->text(), "S.U.'s in Universe");
    EXPECT_EQ(out.txtsample->text(), "4  ");
    EXPECT_EQ(out.txtuniv->text(), "3  ");
    EXPECT_EQ(out.txtMean->text(), "11.50");
    EXPECT_EQ(out.txtestimate->text(), "35  ");
    EXPECT_EQ(out.txtNonzero->text(), "4  ");
    click(*out.Command6); // from the combined view: the primary unit's first secondary unit
    EXPECT_EQ(out.txtSUid->text(), padded("S3 "));
    EXPECT_EQ(out.lblmmean->text(), "Mean");
    EXPECT_EQ(out.lbluniverse->text(), "Universe Size");

    click(*out.cmdoverall);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values          (Overall)");
    EXPECT_EQ(out.lblpuid->text(), "Audit: ");
    EXPECT_EQ(out.txtPUid->text(), "THREE STAGE AUDIT");
    EXPECT_FALSE(out.txtMean->isVisible());
    EXPECT_TRUE(out.txtstderror->isVisible());
    EXPECT_EQ(out.txtestimate->text(), "393  ");
    EXPECT_EQ(out.txtstderror->text(), "56  ");
    EXPECT_EQ(out.txtlwr80->text(), "321");
    EXPECT_EQ(out.txtupr80->text(), "464");
    EXPECT_EQ(out.txt80amount->text(), "72");
    EXPECT_EQ(out.txt80percent->text(), "18.29%");
    EXPECT_EQ(out.txtlwr95->text(), "283");
    EXPECT_EQ(out.txtz95->text(), "1.959963984540");
    click(*out.Command8); // nothing in the overall view
    EXPECT_EQ(out.txtestimate->text(), "393  ");

    click(*out.Command4);
    EXPECT_EQ(out.lblstage->text(), "Stage -  2");
    EXPECT_EQ(out.txtstageuniv->text(), "7");
    EXPECT_EQ(out.txtstagesamp->text(), "4");
    click(*out.Command4);
    EXPECT_EQ(out.txtstageuniv->text(), "17");
    EXPECT_EQ(out.txtstagesamp->text(), "8");
    click(*out.Command4);
    EXPECT_EQ(out.lblstage->text(), "Stage -  1");
    EXPECT_EQ(out.txtstageuniv->text(), "10");

    click(*out.cmdpreviouspu); // from the overall view: the first primary unit
    EXPECT_EQ(out.txtPUid->text(), padded("PU1 "));
    EXPECT_EQ(out.txtestimate->text(), "10  ");

    // The report: the complete form, padded identifiers cut to their columns.
    const QStringList lines = fileLines(report);
    ASSERT_GE(lines.size(), 54);
    EXPECT_EQ(lines[5].trimmed(),
              "DATA FILE USED: " + fixture("three_stage/worked_example_items.txt"));
    EXPECT_EQ(lines[11], "PU1             ");
    EXPECT_EQ(lines[12],
              "  S1                  2      2        2.00      1.41          5              10");
    EXPECT_EQ(lines[15], "    COMBINED          4                 11                    4"
                         "              44");
    EXPECT_EQ(lines[29],
              "OVERALL POINT ESTIMATE                                                      393");

    // The result boxes are read only.
    mouseClick(*out.txtMean);
    EXPECT_EQ(messageTexts(), QStringList{"This form is Read Only. No changes can be made."});

    // Previous Screen: the computing form with "Specify Input Information" and no CONTINUE;
    // activating the results form again draws the first view.
    click(*out.Command7);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.cmdspecify->isVisible());
    EXPECT_FALSE(form.Command7->isVisible());
    EXPECT_FALSE(info().optDisk->isChecked());
    click(*out.cmdnextpu);
    switchTo(out);
    EXPECT_EQ(out.txtPUid->text(), padded("PU1 "));
    click(*out.Command2);
    EXPECT_FALSE(out.isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.txtUnivSize->text().isEmpty());
    EXPECT_TRUE(form.Command7->isHidden());
}

TEST_F(ThreeStageRoad, WorkbookOfTwoColumnsToThePrinterAndEveryValueKind) {
    startWith("10", "2");
    click(*info().optExcel);
    EXPECT_EQ(info().Command1->text(), "Open File");
    EXPECT_FALSE(info().Command3->isVisible());
    answerNextFileDialog(fixture("three_stage/worked_example.xlsx"));
    click(*info().Command1);
    EXPECT_FALSE(info().isVisible());
    auto& form = computing();
    click(*form.optexamaud);
    click(*form.optsummary);
    answerNextPrinterDialog(true);
    click(*form.optPrinter);
    onNextModal("frmExcel3StageInfo", [this](ui::TolvaneForm& f) {
        auto& d = static_cast<frmExcel3StageInfo&>(f);
        EXPECT_EQ(d.windowTitle(), "Excel Information - Three-Stage Variable Appraisal");
        EXPECT_TRUE(d.txtFileName->text().endsWith("worked_example.xlsx"));
        ASSERT_EQ(d.cboPUsheet->count(), 4);
        EXPECT_TRUE(d.txtBOTTOM->isVisible());
        d.cboPUsheet->setCurrentText("Primary");
        type(*d.txtPUid, "A2");
        type(*d.txtPUuniv, "B2");
        type(*d.txtPUsample, "C2");
        d.cboSUsheet->setCurrentText("Secondary");
        type(*d.txtSUid, "B5");
        type(*d.txtSUuniv, "C5");
        type(*d.txtSUsample, "D5");
        d.cboDataSheet->setCurrentText("Items");
        type(*d.txtTOP, "B2");
        type(*d.txtBOTTOM, "D2");
        click(*d.cmdOK);
    });
    click(*form.Command7);
    ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_EQ(out.txtPUid->text(), "PU1");
    EXPECT_TRUE(out.cmdmore->isVisible());
    EXPECT_EQ(out.txtestimate->text(), "10  ");
    click(*out.cmdmore); // audited: items 0 and 2, mean 1, total 5
    EXPECT_EQ(out.lbltitle->text(), "    Summary for          Audited Values");
    EXPECT_EQ(out.txtMean->text(), "1.00");
    EXPECT_EQ(out.txtestimate->text(), "5  ");
    click(*out.cmdmore); // difference: every item 1
    EXPECT_EQ(out.lbltitle->text(), "    Summary for        Difference Values");
    EXPECT_EQ(out.txtestimate->text(), "5  ");
    EXPECT_EQ(out.txtNonzero->text(), "2  ");
    click(*out.cmdoverall);
    EXPECT_EQ(out.lbltitle->text(), "    Summary for        Difference Values         (Overall)");
    EXPECT_EQ(out.txtestimate->text(), "155  ");
    // The examined total is 392.5 (the reference's estimate): every drawing of the overall
    // view, the kind cycle's redraw included, shows it as the report prints it, 393 (halves away
    // from zero), with the standard error (56.02) and the limits (80 percent lower 320.70, 95
    // percent upper 502.31) in one picture each.
    const auto overallFigures = [&out] {
        return QStringList{out.txtestimate->text(), out.txtstderror->text(), out.txtlwr80->text(),
                           out.txtupr95->text()};
    };
    const QStringList expected{"393  ", "56  ", "321", "502"};
    click(*out.cmdmore); // back to examined, still the overall view
    EXPECT_EQ(overallFigures(), expected);
    click(*out.cmdoverall); // drawn again by its own button
    EXPECT_EQ(overallFigures(), expected);
    for (int press = 0; press < 3; ++press) {
        click(*out.cmdmore); // a whole turn of the kinds
    }
    EXPECT_EQ(overallFigures(), expected);

    // The combined view of primary unit 2 (3 secondary units, mean of estimated totals 11.5:
    // 34.5) shows 35 when "Combined" draws it and when the kind cycle draws it again.
    click(*out.cmdnextpu);
    click(*out.cmdnextpu);
    click(*out.Command8);
    EXPECT_EQ(out.txtestimate->text(), "35  ");
    for (int press = 0; press < 3; ++press) {
        click(*out.cmdmore);
    }
    EXPECT_EQ(out.lbltitle->text(), "    Summary for         Examined Values");
    EXPECT_EQ(out.txtestimate->text(), "35  ");
    EXPECT_EQ(out.txtsample->text(), "4  ");

    // Three printed pages, one a kind, each with its page number.
    const auto& pages = printer().pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0][5].ends_with("worked_example.xlsx")) << pages[0][5];
    EXPECT_TRUE(pages[2].back().ends_with("PAGE: 3")) << pages[2].back();
    // The examined page prints the total as the form shows it.
    const auto estimateLine =
        std::find_if(pages[0].begin(), pages[0].end(), [](const std::string& line) {
            return line.find("OVERALL POINT ESTIMATE") != std::string::npos;
        });
    ASSERT_NE(estimateLine, pages[0].end());
    EXPECT_TRUE(estimateLine->ends_with(" 393")) << *estimateLine;
}

TEST_F(ThreeStageRoad, DatabaseThroughTheThreeStagePicker) {
    startWith("10", "2");
    click(*info().optAccess);
    answerNextFileDialog(fixture("three_stage/worked_example.sqlite"));
    onNextModal("frmAccess3Stage", [this](ui::TolvaneForm& f) {
        auto& p = static_cast<frmAccess3Stage&>(f);
        EXPECT_EQ(p.windowTitle(), "Access Table and Field Names - Three-Stage Variable Appraisal");
        EXPECT_TRUE(p.txtDBName->text().endsWith("worked_example.sqlite"));
        EXPECT_FALSE(p.cmdOK->isVisible());
        ASSERT_EQ(p.cboSecTblNames->count(), p.cboPrimTblNames->count());
        p.cboPrimTblNames->setCurrentIndex(p.cboPrimTblNames->findText("Primary Units"));
        p.cboPrimTblNames_Click();
        click(*p.Command3);
        ASSERT_EQ(p.List2->count(), 3); // the text identifier is offered
        EXPECT_EQ(p.List2->item(0)->text(), "PUID");
        QLineEdit* primary[] = {p.txtprimID, p.txtsecuniv, p.txtsecsamp};
        for (int i = 0; i < 3; ++i) {
            p.List2->setCurrentRow(i);
            mouseClick(*primary[i]);
        }
        p.cboSecTblNames->setCurrentIndex(p.cboSecTblNames->findText("Secondary Units"));
        p.cboSecTblNames_Click();
        click(*p.Command4);
        QLineEdit* secondary[] = {p.txtsecid, p.txt3univ, p.txt3samp};
        for (int i = 0; i < 3; ++i) {
            p.List3->setCurrentRow(i);
            mouseClick(*secondary[i]);
        }
        p.cboTblNames->setCurrentIndex(p.cboTblNames->findText("Items"));
        p.cboTblNames_Click();
        click(*p.Command1);
        EXPECT_TRUE(p.cmdOK->isVisible());
        p.List1->setCurrentRow(1);
        mouseClick(*p.txtexam);
        mouseClick(*p.txtaud);
        click(*p.cmdOK); // the same field twice: refused, the value boxes emptied
        EXPECT_TRUE(p.txtexam->text().isEmpty());
        p.List1->setCurrentRow(1);
        mouseClick(*p.txtexam);
        click(*p.cmdOK);
    });
    click(*info().Command1);
    EXPECT_EQ(messageTexts(), QStringList{"Two of your field names are the same."});
    auto& form = computing();
    EXPECT_FALSE(info().isVisible());
    EXPECT_TRUE(form.optexam->isChecked());
    EXPECT_EQ(state::programState().threeStage.SecondaryTableName, "Secondary Units");

    // The format the picker chose is locked.
    mouseClick(*form.optaud);
    EXPECT_EQ(messageTexts().last(), "This format cannot be changed when using an Access input "
                                     "file.");
    EXPECT_TRUE(form.optexam->isChecked());

    click(*form.Command7);
    ASSERT_EQ(messageTexts().size(), 2) << messageTexts().join("|").toStdString();
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_TRUE(out.txtFileName->text().endsWith("worked_example.sqlite"));
    click(*out.cmdoverall);
    EXPECT_EQ(out.txtestimate->text(), "393  ");
    click(*out.Command2); // Main Menu empties the picker
    EXPECT_TRUE(ui::forms::get<frmAccess3Stage>().txtprimID->text().isEmpty());
}

// A subtotal closing the first primary unit's secondary units (5 + 6 + 4 = 15 and 2 + 2 + 2 = 6,
// by hand) is refused at CONTINUE with its line, and the computing form stays.
TEST_F(ThreeStageRoad, ASubtotalAmongTheSecondaryUnitsIsRefusedWithItsLine) {
    const QString primary = writeFile("pu.txt", "PU1 8 4\nPU2 3 2\n");
    const QString secondary =
        writeFile("su.txt", "S1 5 2\nS2 6 2\nS3 4 2\nTotal for PU1 15 6\nS4 2 2\nS5 3 1\n");
    runWithUnitFiles(primary, secondary);
    auto& form = computing();
    EXPECT_EQ(messageTexts(),
              QStringList{"The program cannot open your input file.  Line 4 of your secondary "
                          "unit file \"su.txt\" holds counts equal to the sums of the secondary "
                          "units of primary unit 1 before it, and closes them: a totals line, "
                          "which is not a unit; leave totals and subtotals out of the units."});
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(QFile::exists(folder.filePath("three.txt")));
}

TEST_F(ThreeStageRoad, RefusesCountsKeysAndFilesNotOpened) {
    auto& form = openFromMenu<frmVar3Stage>("mnuvar3Stage");
    focus(*form.txtSampleSize); // "Specify Input Information" appears
    struct Case {
        QString universe, sample, message;
        QWidget* focusBox;
    };
    const Case cases[] = {
        {"5", "9", "The sample size must be less than or equal to the universe size.",
         form.txtUnivSize},
        {"", "9", "Specify the number of primary units in the universe.", form.txtUnivSize},
        {"40", "", "Specify the number of primary units in the sample.", form.txtSampleSize},
        {"40", ".", "The number of primary units in the sample must be less than or equal to 50.",
         form.txtSampleSize},
        {"1.2.3", "1",
         "The number of primary units in the universe must be less than or equal to 30,000.",
         form.txtUnivSize},
    };
    for (const auto& c : cases) {
        form.txtUnivSize->setText(c.universe);
        form.txtSampleSize->setText(c.sample);
        const auto before = messageTexts().size();
        click(*form.cmdspecify);
        ASSERT_EQ(messageTexts().size(), before + 1) << c.message.toStdString();
        EXPECT_EQ(messageTexts().last(), c.message);
        EXPECT_FALSE(info().isVisible());
    }
    // The boxes take no more than 2 and 5 characters, with the messages of the limits.
    form.txtSampleSize->clear();
    type(*form.txtSampleSize, "123");
    EXPECT_EQ(form.txtSampleSize->text(), "12");
    EXPECT_EQ(messageTexts().last(),
              "The number of primary units in the sample must be less than or equal to 50.");
    form.txtUnivSize->clear();
    type(*form.txtUnivSize, "123456");
    EXPECT_EQ(form.txtUnivSize->text(), "12345");
    EXPECT_EQ(messageTexts().last(),
              "The number of primary units in the universe must be less than or equal to 30,000.");
    // Leaving the sample box above the universe.
    form.txtUnivSize->setText("5");
    form.txtSampleSize->setText("9");
    focus(*form.txtSampleSize);
    leave(*form.txtSampleSize);
    EXPECT_EQ(messageTexts().last(),
              "The sample size must be less than or equal to the universe size.");

    // A secondary-unit dialog cancelled: CONTINUE refuses.
    form.txtUnivSize->setText("10");
    form.txtSampleSize->setText("2");
    click(*form.cmdspecify);
    click(*info().optDisk);
    answerNextFileDialog(fixture("three_stage/worked_example_items.txt"));
    click(*info().Command3);
    answerNextFileDialog(fixture("three_stage/worked_example_primary_units.txt"));
    click(*info().Command1);
    cancelNextFileDialog();
    click(*info().Command2);
    click(*form.Command7);
    EXPECT_EQ(messageTexts().last(), "A secondary unit file was not opened.");
    EXPECT_TRUE(form.isVisible());
}

// The worked example's secondary units with numbers a spreadsheet quoted whole read as the
// example's own file; a quoted decimal comma is refused at its line, quoted as the cell holds it.
TEST_F(ThreeStageRoad, SecondaryUnitsQuotedAsASpreadsheetWritesThemReadAlike) {
    const QString primary = fixture("three_stage/worked_example_primary_units.txt");
    runWithUnitFiles(primary,
                     writeFile("quoted.txt", "S1 \"5\" 2\nS2 \"6\" \"2\"\nS3 4 2\nS4 2 2\n"));
    ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    auto& out = results();
    ASSERT_TRUE(out.isVisible());
    EXPECT_EQ(out.txtSUid->text(), padded("S1 "));
    EXPECT_EQ(out.txtuniv->text(), "5  ");
    EXPECT_EQ(out.txtestimate->text(), "10  "); // as from the worked example's own file
    click(*out.Command2);

    runWithUnitFiles(primary, writeFile("su.txt", "S1 5 2\nS2 \"6,5\" 2\nS3 4 2\nS4 2 2\n"));
    ASSERT_FALSE(messageTexts().isEmpty());
    const std::string message = messageTexts().last().toStdString();
    EXPECT_EQ(message.rfind("The program cannot open your input file.  Line 2 of your secondary "
                            "unit file \"su.txt\" holds \"6,5\"",
                            0),
              0U)
        << message;
    EXPECT_NE(message.find("does not separate thousands"), std::string::npos) << message;
    EXPECT_FALSE(results().isVisible());
}

} // namespace
