// "Access Table and Field Names - RHC 2-Stage Variable Appraisal" (or 3-Stage): the member of
// the database field pickers for the RHC appraisals.  In one database the user names the table
// of the units with its six fields (identifier, the units of the next stage in its universe and
// in its sample, its size, its group's size and the units in its group) and the sample-data
// table with one or two value fields.  The captions follow the caller code (6 two-stage, 7
// three-stage).
#pragma once

#include "datasources/forms/picker_dialog.h"
#include "datasources/forms/picker_layout.h"
#include "platform/database/database.h"
#include "platform/ui/form_controls.h"

#include <array>
#include <memory>

namespace tolvane::datasources::forms {

class frmAccessRHC23Stage : public PickerDialog, public UnitRowControls {
    Q_OBJECT

public:
    frmAccessRHC23Stage();

    void Form_Activate() override;

    // What the two-stage "Main Menu" empties: the database name, the data-table list and its
    // field list, the six unit boxes and the three value boxes; the instruction is hidden.
    void resetChoices();

    // The six unit boxes' field names, in record order.
    std::array<std::string, 6> unitFieldNames() const;

    QLabel* lblDBName;
    QLineEdit* txtDBName;

    QLabel* Label3;
    QLabel* Label7;
    QComboBox* cboUnivTblNames;
    QPushButton* Command3;
    QListWidget* List2;
    QLabel* Label4;
    QLabel* lblPrimInstruct;

    QLabel* Label2;
    QLabel* lblTblNames;
    QComboBox* cboTblNames;
    QPushButton* Command1;
    QListWidget* List1;
    QLabel* Label1;
    QLabel* lblLabel1;
    QLabel* lblLabel2;
    QLabel* lblLabel3;
    QLineEdit* txtexam;
    QLineEdit* txtaud;
    QLineEdit* txtdiff;
    QLabel* lblInstruct;

    QPushButton* cmdExit;
    QPushButton* Command2;
    QPushButton* cmdOK;

public slots:
    void cboUnivTblNames_Click();
    void cboUnivTblNames_LostFocus();
    void cboTblNames_Click();
    void cboTblNames_LostFocus();
    void Command3_Click();
    void Command1_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void Command2_Click();

private:
    std::unique_ptr<platform::database::Database> database_;
};

} // namespace tolvane::datasources::forms
