// The data-source dialogs of the RHC appraisals: the File Information form, the Excel dialog and
// the database picker, with the captions of the two-stage and the three-stage caller; and the
// earlier three-stage File Information form with its two format groups and table pickers.
#include "support/forms/form_test.h"

#include "appraisal/variable/rhc_three_stage/forms/frmVarRHC3Stage.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmAccessRHC23Stage.h"
#include "datasources/forms/frmExcelRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC3Stage.h"
#include "datasources/forms/frmPUAccess3Stg.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarRHC3Stage;
using datasources::forms::DataSourceCaller;
using datasources::forms::frmAccess;
using datasources::forms::frmAccessRHC23Stage;
using datasources::forms::frmExcelRHC23Stage;
using datasources::forms::frmInputFileRHC23Stage;
using datasources::forms::frmInputFileRHC3Stage;
using datasources::forms::frmPUAccess3Stg;
using state::InputCallerCode;

// Takes the forms from the registry, so a form fetched twice in a test is the same object and
// keeps its state between showings. The helpers bring a File Information form to the screen for a
// given caller and fill a picker's boxes; the modal pickers themselves are driven from handlers
// registered with onNextModal.
class RhcDataSourceForms : public testsupport::FormTest {
protected:
    frmInputFileRHC23Stage& fileInformation(InputCallerCode caller) {
        // The caller is stored before the form is shown, because the showing is what turns it into
        // captions.
        state::programState().InputCaller = caller;
        auto& info = ui::forms::get<frmInputFileRHC23Stage>();
        ui::forms::show(info);
        return info;
    }
    // Picks a field of a list and clicks a role box, as the user fills it.
    void drop(QListWidget& list, const QString& field, QLineEdit& box) {
        // Exactly one match is required, so a missing or doubled field name fails here. ASSERT_EQ
        // leaves only this helper: the calling test goes on with the box unfilled, and its later
        // checks may then fail as well.
        const auto found = list.findItems(field, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << field.toStdString();
        // The order matters: the click on the box takes over whichever field is current in the
        // list at that moment.
        list.setCurrentItem(found.front());
        mouseClick(box);
    }
    // The earlier three-stage form, opened by its registered name as nothing in the program
    // opens it.
    frmInputFileRHC3Stage& earlierThreeStageForm() {
        ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmInputFileRHC3Stage"));
        EXPECT_NE(form, nullptr);
        ui::forms::show(*form);
        // The cast is unchecked and relies on the registered name belonging to this class.
        return static_cast<frmInputFileRHC3Stage&>(*form);
    }
    // Hands out the appraisal through its DataSourceCaller base, the side by which the tests see
    // what a data-source form has passed on: whether the format choice is shown, and which format
    // was chosen.
    static DataSourceCaller& threeStageAppraisal() { return ui::forms::get<frmVarRHC3Stage>(); }
};

// Two kinds of caption are checked: those that depend on the caller, and that of Command1, which
// changes with each click on a format option while the form stays open.
TEST_F(RhcDataSourceForms, FileInformationCaptionsFollowTheCaller) {
    auto& info = fileInformation(InputCallerCode::RhcTwoStage);
    EXPECT_EQ(info.windowTitle(), "Two-Stage RHC Appraisal File Information");
    EXPECT_EQ(info.Frame1->title(), "Format of Data File and P.U. File");
    EXPECT_EQ(info.cmdpuread->text(), "Open Primary Unit File");
    EXPECT_TRUE(info.optDisk->isChecked());
    EXPECT_EQ(info.Command1->text(), "Open data file");
    EXPECT_FALSE(info.cmdpuread->isVisible());
    click(*info.optExcel);
    EXPECT_EQ(info.Command1->text(), "Open Excel spreadsheet");
    click(*info.optAccess);
    EXPECT_EQ(info.Command1->text(), "Open Access database");
    EXPECT_EQ(info.optExcel->text(), "Excel File (.XLS) ");

    // A new caller alone is not expected to change a form already on the screen, so the form is
    // hidden and shown again to pick up the three-stage captions.
    ui::forms::hide(info);
    state::programState().InputCaller = InputCallerCode::RhcThreeStage;
    ui::forms::show(info);
    EXPECT_EQ(info.windowTitle(), "Three-Stage RHC Appraisal File Information");
    EXPECT_EQ(info.Frame1->title(), "Format of Data File and P.U. / S.U. File");
    EXPECT_EQ(info.cmdpuread->text(), "Open P.U./S.U. File");
}

TEST_F(RhcDataSourceForms, TextFilesAskForTheUnitFileAfterTheDataFile) {
    auto& info = fileInformation(InputCallerCode::RhcTwoStage);
    const auto& rhc = state::programState().rhc;
    // A cancelled dialog chooses no data file but still brings out the unit file button. That
    // button therefore has to check for the data file itself: the click on it gives the message
    // and leaves UniverseFileChosen false.
    cancelNextFileDialog();
    click(*info.Command1);
    EXPECT_FALSE(rhc.DataFileChosen);
    ASSERT_TRUE(info.cmdpuread->isVisible());
    click(*info.cmdpuread);
    EXPECT_EQ(messageTexts(), QStringList{"You did not specify a data file."});
    EXPECT_FALSE(rhc.UniverseFileChosen);

    answerNextFileDialog(fixture("rhc_two_stage/items.txt"));
    click(*info.Command1);
    EXPECT_TRUE(rhc.DataFileChosen);
    answerNextFileDialog(fixture("rhc_two_stage/primary_units.txt"));
    click(*info.cmdpuread);
    EXPECT_TRUE(rhc.UniverseFileChosen);
    EXPECT_EQ(info.CommonDialog2->FileName, fixture("rhc_two_stage/primary_units.txt"));
    // With text files the form closes only once both are named, the data file through Command1 and
    // the unit file through cmdpuread.
    EXPECT_FALSE(info.isVisible());
}

TEST_F(RhcDataSourceForms, ExcelDialogListsTheSheetsAndLabelsByCaller) {
    auto& info = fileInformation(InputCallerCode::RhcTwoStage);
    click(*info.optExcel);
    answerNextFileDialog(fixture("rhc_two_stage/sample.xlsx"));
    click(*info.Command1);
    EXPECT_TRUE(state::programState().rhc.DataFileChosen);
    // One workbook holds both the unit sheet and the data sheet, so the form closes at once and
    // asks for no second file.
    EXPECT_FALSE(info.isVisible());

    // The dialog is opened directly here, not by way of the appraisal, so the test supplies the
    // data format itself.
    state::programState().DataFormat = state::DataFormatCode::ExaminedAudited;
    auto& excel = ui::forms::get<frmExcelRHC23Stage>();
    // The handler must be registered before showModal, which returns only when the dialog has
    // closed. Everything a user would do in the dialog, the closing click included, has to happen
    // inside the handler.
    onNextModal("frmExcelRHC23Stage", [&](ui::TolvaneForm&) {
        EXPECT_EQ(excel.windowTitle(), "Excel Information - RHC 2-Stage Variable Appraisal");
        EXPECT_EQ(excel.Label2->text(), "Spreadsheet for the primary unit file");
        EXPECT_EQ(excel.lbl[0]->text(), " Primary unit ID");
        EXPECT_EQ(excel.lbl[3]->text(), "            Size of unit");
        ASSERT_EQ(excel.cboUnivSheet->count(), 2);
        EXPECT_EQ(excel.cboUnivSheet->itemText(0), "PU");
        EXPECT_EQ(excel.cboDataSheet->itemText(1), "Data");
        EXPECT_TRUE(excel.txtBOTTOM->isVisible());
        type(*excel.Text1, "A2");
        click(*excel.cmdOK);
    });
    ui::forms::showModal(excel);
    EXPECT_TRUE(excel.accepted());
    // Index 0 of the unit cells is the content of Text1, and it can still be read after the dialog
    // has closed.
    EXPECT_EQ(excel.unitCells()[0], "A2");

    // The three-stage caller, shown again: the boxes are empty and each sheet is listed once.
    state::programState().InputCaller = InputCallerCode::RhcThreeStage;
    onNextModal("frmExcelRHC23Stage", [&](ui::TolvaneForm&) {
        EXPECT_EQ(excel.windowTitle(), "Excel Information - RHC 3-Stage Variable Appraisal");
        EXPECT_EQ(excel.Label2->text(), "Spreadsheet for the P.U. / S.U. file");
        EXPECT_EQ(excel.lbl[0]->text(), "            Unit ID");
        EXPECT_EQ(excel.lbl[3]->text(), "            Size of unit");
        EXPECT_TRUE(excel.Text1->text().isEmpty());
        // The workbook has two sheets; a showing that added them to the old list without clearing
        // it would give 4 here.
        EXPECT_EQ(excel.cboUnivSheet->count(), 2);
        click(*excel.cmdOK);
    });
    ui::forms::showModal(excel);
}

// The whole visit to the picker runs inside the handler, during the click on Command1 further
// down. The checks after that click see the state the picker left behind.
TEST_F(RhcDataSourceForms, AccessPickerNamesTwoTablesAndSetsTheFormat) {
    auto& info = fileInformation(InputCallerCode::RhcTwoStage);
    click(*info.optAccess);
    answerNextFileDialog(fixture("rhc_two_stage/sample.sqlite"));
    onNextModal("frmAccessRHC23Stage", [&](ui::TolvaneForm& form) {
        auto& picker = static_cast<frmAccessRHC23Stage&>(form);
        EXPECT_EQ(picker.windowTitle(),
                  "Access Table and Field Names - RHC 2-Stage Variable Appraisal");
        EXPECT_EQ(picker.Label3->text(), " Table for the  primary units");
        EXPECT_EQ(picker.lbl[1]->text(), "Number of secondary       units (universe)");
        ASSERT_EQ(picker.cboUnivTblNames->count(), 2);
        picker.cboUnivTblNames->setCurrentIndex(picker.cboUnivTblNames->findText("Primary Units"));
        // Setting the index in code is not a pick by the user, so the test calls the click handler
        // itself to have the table's fields listed.
        picker.cboUnivTblNames_Click();
        EXPECT_EQ(picker.List2->count(), 6); // the identifier (text) is offered too
        click(*picker.Command3);
        // The order counts: field i goes into box i, PUID into Text1 up to INGROUP into Text6, and
        // unitFieldNames() is expected to return the six names in this same order.
        const QStringList unitFields{"PUID", "SECUNIV", "SECSAMP", "PUSIZE", "GRPSIZE", "INGROUP"};
        const std::array<QLineEdit*, 6> boxes{picker.Text1, picker.Text2, picker.Text3,
                                              picker.Text4, picker.Text5, picker.Text6};
        for (int i = 0; i < 6; ++i) {
            drop(*picker.List2, unitFields[i], *boxes[static_cast<std::size_t>(i)]);
        }
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Items"));
        picker.cboTblNames_Click();
        click(*picker.Command1);
        // The unit fields are complete but no value field is chosen yet, so OK is refused with a
        // message and the picker stays open for the next steps.
        click(*picker.cmdOK);
        EXPECT_EQ(messageTexts().back(),
                  "You must specify a format for the table containing the sample data.");
        // The same field is put into both value boxes on purpose. OK then refuses the pair and
        // empties txtexam, which is why EXAM has to be dropped a second time below, while the drop
        // of AUD replaces the EXAM left in txtaud.
        drop(*picker.List1, "EXAM", *picker.txtexam);
        drop(*picker.List1, "EXAM", *picker.txtaud);
        click(*picker.cmdOK);
        EXPECT_EQ(messageTexts().back(), "Two of your field names are the same.");
        EXPECT_TRUE(picker.txtexam->text().isEmpty());
        drop(*picker.List1, "EXAM", *picker.txtexam);
        drop(*picker.List1, "AUD", *picker.txtaud);
        click(*picker.cmdOK);
    });
    click(*info.Command1);
    const auto& state = state::programState();
    // No format option is clicked anywhere in this test: filling both the examined and the audited
    // box is what makes the format ExaminedAudited.
    EXPECT_EQ(state.DataFormat, state::DataFormatCode::ExaminedAudited);
    EXPECT_EQ(state.rhc.DataTableName, "Items");
    EXPECT_EQ(state.rhc.UniverseTableName, "Primary Units");
    const auto& picker = ui::forms::get<frmAccessRHC23Stage>();
    EXPECT_EQ(
        picker.unitFieldNames(),
        (std::array<std::string, 6>{"PUID", "SECUNIV", "SECSAMP", "PUSIZE", "GRPSIZE", "INGROUP"}));
    // Both tables come from the one database, so nothing is left to ask and the form closes
    // without the unit file button being used.
    EXPECT_FALSE(info.isVisible());
}

TEST_F(RhcDataSourceForms, AccessPickerThreeStageCaptions) {
    auto& info = fileInformation(InputCallerCode::RhcThreeStage);
    click(*info.optAccess);
    answerNextFileDialog(fixture("rhc_two_stage/sample.sqlite"));
    onNextModal("frmAccessRHC23Stage", [&](ui::TolvaneForm& form) {
        auto& picker = static_cast<frmAccessRHC23Stage&>(form);
        EXPECT_EQ(picker.windowTitle(),
                  "Access Table and Field Names - RHC 3-Stage Variable Appraisal");
        EXPECT_EQ(picker.Label3->text(), "Table for the primary/secondary units");
        EXPECT_EQ(picker.lbl[0]->text(), "           Unit ID");
        EXPECT_EQ(picker.lbl[5]->text(), "Number of units in group");
        closeByUser(picker);
    });
    click(*info.Command1);
    // Closing the picker chooses nothing and leaves the File Information form open.
    EXPECT_TRUE(info.isVisible());
}

TEST_F(RhcDataSourceForms, EarlierThreeStageFormTextFilesThenBackToTheAppraisal) {
    // The appraisal's way back to the main menu leaves the earlier form as it was loaded.
    auto& appraisal = ui::forms::get<frmVarRHC3Stage>();
    ui::forms::show(appraisal);
    click(*appraisal.Command6);
    auto& info = earlierThreeStageForm();
    EXPECT_FALSE(info.optAccess->isChecked());
    EXPECT_TRUE(info.CommonDialog1->FileName.isEmpty());

    EXPECT_EQ(info.windowTitle(), "Three-Stage RHC Appraisal File Information");
    EXPECT_EQ(info.Frame1->title(), "Data File Format");
    EXPECT_EQ(info.Frame2->title(), "P.U./S.U. File Format");
    EXPECT_EQ(info.optDisk->text(), "Text File");
    EXPECT_EQ(info.optpusudisk->text(), "Text File ");
    // Both text options are checked at the same time, which works only because the data file and
    // the unit file have separate option groups.
    EXPECT_TRUE(info.optDisk->isChecked());
    EXPECT_TRUE(info.optpusudisk->isChecked());
    EXPECT_FALSE(info.cmdpuread->isVisible());
    click(*info.optExcel); // the options change no caption here
    EXPECT_EQ(info.Command1->text(), "Open Data File");
    // The text option has to be set again before the file is opened, since the chosen option
    // decides which filter the file dialog gets.
    click(*info.optDisk);

    const auto& rhc = state::programState().rhc;
    answerNextFileDialog(fixture("rhc_three_stage/values.txt"));
    click(*info.Command1);
    // The filter alternates descriptions and patterns between the bars: "(*.txt) or (*.dat)" goes
    // with *.txt;*.dat, and "All files" with *.*.
    EXPECT_EQ(fileDialogs().back().filter, "(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
    EXPECT_TRUE(rhc.DataFileChosen);
    // The appraisal offers its format choice as soon as the data file is named, before the unit
    // file is known.
    EXPECT_TRUE(threeStageAppraisal().dataFormatChoiceShown());
    ASSERT_TRUE(info.cmdpuread->isVisible());
    EXPECT_EQ(info.cmdpuread->text(), "Open P.U./S.U. File");
    // Cancel keeps the file chosen before.
    cancelNextFileDialog();
    click(*info.Command1);
    EXPECT_TRUE(rhc.DataFileChosen);
    EXPECT_EQ(info.CommonDialog1->FileName, fixture("rhc_three_stage/values.txt"));

    answerNextFileDialog(fixture("rhc_three_stage/units.txt"));
    click(*info.cmdpuread);
    EXPECT_EQ(info.CommonDialog2->FileName, fixture("rhc_three_stage/units.txt"));
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(appraisal.isVisible());
    // The element type is spelled out so that the three pointers convert to QWidget* and can share
    // one loop.
    for (QWidget* step :
         std::initializer_list<QWidget*>{appraisal.Frame1, appraisal.Label4, appraisal.Command7}) {
        EXPECT_TRUE(step->isVisible()) << step->objectName().toStdString();
    }
}

TEST_F(RhcDataSourceForms, EarlierThreeStageFormDataTableOnTheGeneralPicker) {
    auto& info = earlierThreeStageForm();
    auto& state = state::programState();
    // The caller is cleared first, so the RhcThreeStage found after the click can only have been
    // set by the form itself.
    state.InputCaller = InputCallerCode::None;
    state.DataFormat = state::DataFormatCode::Audited;
    click(*info.optAccess);
    answerNextFileDialog(fixture("rhc_three_stage/sample.sqlite"));
    onNextModal("frmAccess", [&](ui::TolvaneForm& form) {
        auto& picker = static_cast<frmAccess&>(form);
        EXPECT_EQ(picker.windowTitle(), "Form to Select Access Data File - Table and Field Names");
        EXPECT_EQ(picker.txtDBName->text(), fixture("rhc_three_stage/sample.sqlite"));
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Items"));
        picker.cboTblNames_Click();
        click(*picker.Command1);
        // Only the audited box is filled, in keeping with the Audited format expected afterwards
        // in the program state and in the appraisal.
        drop(*picker.List1, "AUD", *picker.Text2);
        click(*picker.cmdOK);
    });
    click(*info.Command1);
    EXPECT_EQ(fileDialogs().back().filter, "Access Files (*.MDB)|*.MDB");
    EXPECT_EQ(state.InputCaller, InputCallerCode::RhcThreeStage);
    EXPECT_EQ(state.rhc.DataTableName, "Items");
    EXPECT_EQ(state.DataFormat, state::DataFormatCode::Audited);
    EXPECT_EQ(threeStageAppraisal().chosenDataFormat(), state::DataFormatCode::Audited);
    // Unlike the two-table picker, this one settles the data table only. The form stays open
    // because the units may come from another file of another format.
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(info.cmdpuread->isVisible());
}

TEST_F(RhcDataSourceForms, EarlierThreeStageFormUnitTableOnTheUnitPicker) {
    auto& info = earlierThreeStageForm();
    auto& state = state::programState();
    click(*info.optExcel);
    answerNextFileDialog(fixture("rhc_three_stage/sample.xlsx"));
    click(*info.Command1);
    EXPECT_EQ(fileDialogs().back().filter, "Excel Files (.XLS)|*.XLS");
    EXPECT_TRUE(info.isVisible()); // the P.U./S.U. file is still to come

    // A file that is no database is named in a message; the form stays for another choice.
    click(*info.optpusuAccess);
    answerNextFileDialog(fixture("rhc_three_stage/units.txt"));
    click(*info.cmdpuread);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().back().contains("is not an Access or SQLite database"));
    EXPECT_TRUE(info.isVisible());

    // Closing the picker chooses nothing and keeps the form.
    answerNextFileDialog(fixture("rhc_three_stage/sample.sqlite"));
    // A handler and a file answer each serve one dialog, so both are set up again for every
    // further attempt.
    onNextModal("frmPUAccess3Stg", [&](ui::TolvaneForm& form) { closeByUser(form); });
    click(*info.cmdpuread);
    EXPECT_TRUE(info.isVisible());

    answerNextFileDialog(fixture("rhc_three_stage/sample.sqlite"));
    onNextModal("frmPUAccess3Stg", [&](ui::TolvaneForm& form) {
        auto& picker = static_cast<frmPUAccess3Stg&>(form);
        EXPECT_EQ(picker.txtDBName->text(), fixture("rhc_three_stage/sample.sqlite"));
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Units"));
        // With this option no field is picked one by one; the names expected below are Field1 to
        // Field6.
        click(*picker.optfirst);
        click(*picker.cmdOK);
    });
    click(*info.cmdpuread);
    EXPECT_EQ(fileDialogs().back().filter, "Access Files (*.MDB)|*.MDB");
    EXPECT_EQ(state.rhc.UniverseTableName, "Units");
    // The names in PUFieldName are read from index 1 to 6, whereas unitFieldNames() of the
    // two-table picker starts at 0.
    EXPECT_EQ(state.PUFieldName[1], "Field1");
    EXPECT_EQ(state.PUFieldName[6], "Field6");
    EXPECT_FALSE(info.isVisible());
    // This test never shows the appraisal itself, so its being visible comes from the File
    // Information form handing control back once the unit table is chosen.
    EXPECT_TRUE(ui::forms::get<frmVarRHC3Stage>().isVisible());
}

} // namespace
