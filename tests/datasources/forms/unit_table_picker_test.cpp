// The RHC unit-table pickers, opened through the form registry on an SQLite database: the
// primary-unit picker (five fields, three ways of naming them, back to the RHC two-stage
// appraisal) and the P.U./S.U. picker (six fields, two ways).
#include "support/forms/form_test.h"

#include "appraisal/variable/rhc_two_stage/forms/frmVarRHC2Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "datasources/forms/frmInputFileRHC3Stage.h"
#include "datasources/forms/frmPUAccess.h"
#include "datasources/forms/frmPUAccess3Stg.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using datasources::forms::frmInputFileRHC23Stage;
using datasources::forms::frmInputFileRHC3Stage;
using datasources::forms::frmPUAccess;
using datasources::forms::frmPUAccess3Stg;
using datasources::forms::UnitTablePicker;

class UnitTablePickers : public testsupport::FormTest {
protected:
    // Opens the picker by its registered name on the database the unit-file dialog of its File
    // Information form named (the P.U./S.U. picker's is the earlier three-stage form).
    UnitTablePicker& open(const QString& name, const QString& database) {
        auto& info = name == "frmPUAccess3Stg" ? ui::forms::get<frmInputFileRHC3Stage>()
                                               : ui::forms::get<frmInputFileRHC23Stage>();
        info.CommonDialog2->FileName = fixture(database);
        ui::TolvaneForm* form = ui::forms::find(name);
        EXPECT_NE(form, nullptr);
        ui::forms::show(*form);
        return static_cast<UnitTablePicker&>(*form);
    }
    void chooseTable(UnitTablePicker& picker, const QString& table) {
        focus(*picker.cboTblNames);
        picker.cboTblNames->setEditText(table);
        leave(*picker.cboTblNames);
    }
    void drop(UnitTablePicker& picker, const QString& field, std::size_t box) {
        const auto found = picker.List1->findItems(field, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << field.toStdString();
        picker.List1->setCurrentItem(found.front());
        mouseClick(*picker.boxes[box]);
    }
    static std::vector<std::string> names(int count) {
        const auto& all = state::programState().PUFieldName;
        return {all.begin() + 1, all.begin() + 1 + count};
    }
};

TEST_F(UnitTablePickers, PrimaryUnitNamesByEachOptionAndBackToTheAppraisal) {
    state::programState().PUFieldName[6] = "untouched";
    auto& picker = open("frmPUAccess", "rhc_two_stage/sample.sqlite");
    auto& pu = static_cast<frmPUAccess&>(picker);
    EXPECT_EQ(pu.windowTitle(), "Primary Unit Access File");
    EXPECT_EQ(pu.txtDBName->text(), fixture("rhc_two_stage/sample.sqlite"));
    ASSERT_EQ(pu.cboTblNames->count(), 2);
    EXPECT_EQ(pu.cboTblNames->itemText(0), "Primary Units");
    EXPECT_FALSE(pu.cmdOK->isVisible());
    EXPECT_FALSE(pu.optfirst->isChecked() || pu.optsecond->isChecked() || pu.optthird->isChecked());
    EXPECT_EQ(pu.boxes.size(), 5u);

    click(*pu.optfirst);
    EXPECT_EQ(names(5),
              (std::vector<std::string>{"Field1", "Field2", "Field3", "Field4", "Field5"}));
    click(*pu.optthird);
    EXPECT_TRUE(pu.boxes[0]->isVisible());
    EXPECT_EQ(names(5), std::vector<std::string>(5));

    // The identifier (text) is offered with the counts and sizes; leaving the table box again
    // lists its fields once.
    chooseTable(pu, "Primary Units");
    chooseTable(pu, "Primary Units");
    ASSERT_EQ(pu.List1->count(), 6);
    const QStringList fields{"PUID", "SECUNIV", "PUSIZE", "GRPSIZE"};
    for (std::size_t i = 0; i < 4; ++i) {
        drop(pu, fields[static_cast<int>(i)], i);
    }
    click(*pu.cmdOK);
    EXPECT_EQ(messageTexts(), QStringList{"Enter the field names for all five fields."});
    EXPECT_TRUE(pu.isVisible());
    EXPECT_EQ(names(5), std::vector<std::string>(5));

    // The summary-table names; the picked boxes are hidden but keep their texts.
    click(*pu.optsecond);
    EXPECT_FALSE(pu.boxes[0]->isVisible());
    EXPECT_EQ(pu.boxes[0]->text(), "PUID");
    EXPECT_EQ(names(5),
              (std::vector<std::string>{"Primary-Unit-ID", "Secondary-Universe",
                                        "Primary-Unit-Size", "Group-Size", "Units-In-Group"}));
    click(*pu.cmdOK);
    EXPECT_FALSE(pu.isVisible());
    EXPECT_TRUE(ui::forms::get<appraisal::variable::forms::frmVarRHC2Stage>().isVisible());
    EXPECT_EQ(state::programState().PUFieldName[6], "untouched");
    EXPECT_EQ(pu.cboTblNames->currentText(), "Primary Units");
}

TEST_F(UnitTablePickers, PickedPrimaryUnitFieldsAndTheMainMenuReset) {
    auto& pu = static_cast<frmPUAccess&>(open("frmPUAccess", "rhc_two_stage/sample.sqlite"));
    click(*pu.optthird);
    chooseTable(pu, "Primary Units");
    const QStringList fields{"PUID", "SECUNIV", "PUSIZE", "GRPSIZE", "INGROUP"};
    for (std::size_t i = 0; i < 5; ++i) {
        drop(pu, fields[static_cast<int>(i)], i);
    }
    click(*pu.cmdOK);
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(names(5),
              (std::vector<std::string>{"PUID", "SECUNIV", "PUSIZE", "GRPSIZE", "INGROUP"}));

    // The RHC two-stage "Main Menu" with a database as the source: the picker forgets its
    // choices.
    auto& info = ui::forms::get<frmInputFileRHC23Stage>();
    info.optAccess->setChecked(true);
    auto& appraisal = ui::forms::get<appraisal::variable::forms::frmVarRHC2Stage>();
    ui::forms::show(appraisal);
    appraisal.Command6_Click();
    EXPECT_TRUE(pu.txtDBName->text().isEmpty());
    EXPECT_EQ(pu.cboTblNames->count(), 0);
    EXPECT_EQ(pu.List1->count(), 0);
    for (QLineEdit* box : pu.boxes) {
        EXPECT_TRUE(box->text().isEmpty());
    }
}

TEST_F(UnitTablePickers, UnitTableOfTheThreeStageAppraisal) {
    auto& picker = open("frmPUAccess3Stg", "rhc_three_stage/sample.sqlite");
    auto& su = static_cast<frmPUAccess3Stg&>(picker);
    EXPECT_EQ(su.windowTitle(), "P. U. / S. U. Access File");
    EXPECT_EQ(su.boxes.size(), 6u);
    ASSERT_EQ(su.cboTblNames->count(), 2);

    // A typed name that names no table lists nothing and says so.
    click(*su.optsecond);
    chooseTable(su, "Nothing");
    EXPECT_EQ(su.List1->count(), 0);
    ASSERT_EQ(messageTexts().size(), 1);

    chooseTable(su, "Units");
    ASSERT_EQ(su.List1->count(), 6);
    const QStringList fields{"UNITID", "UNIV", "SAMP", "SIZE", "GRPSIZE"};
    for (std::size_t i = 0; i < 5; ++i) {
        drop(su, fields[static_cast<int>(i)], i);
    }
    click(*su.cmdOK);
    EXPECT_EQ(messageTexts().back(), "Enter the field names for all six fields.");
    EXPECT_EQ(names(6), std::vector<std::string>(6));
    EXPECT_TRUE(su.isVisible());
    drop(su, "GRPSIZE", 5); // the same name twice is accepted
    click(*su.cmdOK);
    EXPECT_FALSE(su.isVisible());
    EXPECT_EQ(names(6),
              (std::vector<std::string>{"UNITID", "UNIV", "SAMP", "SIZE", "GRPSIZE", "GRPSIZE"}));
    EXPECT_EQ(su.cboTblNames->currentText(), "Units");

    // Shown again: everything starts over; the generic names need no table.
    ui::forms::show(su);
    EXPECT_TRUE(su.boxes[0]->text().isEmpty());
    EXPECT_EQ(names(6), std::vector<std::string>(6));
    click(*su.optfirst);
    click(*su.cmdOK);
    EXPECT_FALSE(su.isVisible());
    EXPECT_EQ(names(6), (std::vector<std::string>{"Field1", "Field2", "Field3", "Field4", "Field5",
                                                  "Field6"}));
    EXPECT_TRUE(su.cboTblNames->currentText().isEmpty());
}

} // namespace
