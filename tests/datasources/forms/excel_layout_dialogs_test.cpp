// The "Excel Input" layout dialogs of the stratified and the three-stage appraisals, opened
// through the form registry: the preview of the sheet, the file named by the calling File
// Information form, and the defaults that each showing restores.
#include "support/forms/form_test.h"

#include "datasources/forms/excel_layout_dialog.h"
#include "datasources/forms/frmInputFile3Stage.h"
#include "datasources/forms/frmInputFileRHC3Stage.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "platform/ui/busy_cursor.h"
#include "state/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using datasources::forms::frmExcel3Stage;
using datasources::forms::frmExcelStrat;
using datasources::forms::frmInputFile3Stage;
using datasources::forms::frmInputFileRHC3Stage;
using datasources::forms::frmInputFileStrat;
using state::InputCallerCode;

class ExcelLayoutDialogs : public testsupport::FormTest {
protected:
    void SetUp() override {
        testsupport::FormTest::SetUp();
        state::programState().variable.ExcelPreviewRow = {"ID   EXAM   AUD", "1   10   9",
                                                          "2   20   20"};
    }
    // Nothing in the program opens these dialogs: they are opened by their registered names.
    template <class Dialog> Dialog& open(const QString& name) {
        ui::TolvaneForm* form = ui::forms::find(name);
        EXPECT_NE(form, nullptr);
        ui::forms::show(*form);
        return static_cast<Dialog&>(*form);
    }
    static QStringList rows(const QListWidget& list) {
        QStringList all;
        for (int i = 0; i < list.count(); ++i) {
            all << list.item(i)->text();
        }
        return all;
    }
};

TEST_F(ExcelLayoutDialogs, StratifiedLayoutNamesTheCallersWorkbook) {
    ui::forms::get<frmInputFileStrat>().CommonDialog1->FileName = "strata.xlsx";
    ui::forms::get<frmInputFileRHC3Stage>().CommonDialog1->FileName = "rhc.xlsx";
    state::programState().InputCaller = InputCallerCode::Stratified;
    auto& dialog = open<frmExcelStrat>("frmExcelStrat");
    EXPECT_EQ(dialog.windowTitle(), "Excel Input");
    EXPECT_EQ(dialog.txtFileName->text(), "strata.xlsx");
    EXPECT_EQ(rows(*dialog.lstRows), (QStringList{"ID   EXAM   AUD", "1   10   9", "2   20   20"}));
    EXPECT_TRUE(dialog.optLabels->isChecked());
    EXPECT_TRUE(dialog.optLineNumbers->isChecked());
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1")->text(), "OK");

    click(*dialog.optNoLabels);
    click(*dialog.optNoLineNumbers);
    click(*dialog.Command1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Hourglass);

    // Shown again for the earlier RHC three-stage form: its defaults and its workbook; a caller
    // without a File Information form of its own keeps the name shown before.
    state::programState().InputCaller = InputCallerCode::RhcThreeStage;
    ui::forms::show(dialog);
    EXPECT_TRUE(dialog.optLabels->isChecked());
    EXPECT_TRUE(dialog.optLineNumbers->isChecked());
    EXPECT_EQ(dialog.txtFileName->text(), "rhc.xlsx");
    ui::forms::hide(dialog);
    state::programState().InputCaller = InputCallerCode::Unrestricted;
    ui::forms::show(dialog);
    EXPECT_EQ(dialog.txtFileName->text(), "rhc.xlsx");

    click(*dialog.Command2);
    EXPECT_EQ(programEndCount(), 1);
}

TEST_F(ExcelLayoutDialogs, ThreeStageLayoutHasColumnAAndItsNotes) {
    ui::forms::get<frmInputFile3Stage>().CommonDialog1->FileName = "three.xlsx";
    auto& dialog = open<frmExcel3Stage>("frmExcel3Stage");
    EXPECT_EQ(dialog.windowTitle(), "Excel Input");
    EXPECT_EQ(dialog.txtFileName->text(), "three.xlsx");
    EXPECT_EQ(rows(*dialog.lstRows).size(), 3);
    EXPECT_EQ(dialog.findChild<QWidget*>("Frame3")->property("title").toString(),
              "Rows 3 - 5 of Your Excel File");
    EXPECT_EQ(dialog.findChild<QRadioButton*>("optLabels"), nullptr);
    EXPECT_TRUE(dialog.findChild<QLabel*>("Label1")->text().startsWith(
        "  NOTES: (1)The data file must begin on the first"));
    click(*dialog.Command1);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
