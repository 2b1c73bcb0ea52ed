// "Access Table and Field Names - Three-Stage Variable Appraisal": the three-table member of the
// database field pickers.  In one database the user names the table of the primary units with
// its identifier and two count fields, the table of the secondary units with the same three,
// and the sample-data table with one or two value fields.
#pragma once

#include "datasources/forms/picker_dialog.h"
#include "platform/database/database.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::datasources::forms {

class frmAccess3Stage : public PickerDialog {
    Q_OBJECT

public:
    frmAccess3Stage();

    void Form_Activate() override;

    // Empties the database name, the three table lists, the three field lists and the nine role
    // boxes, and hides the three instructions.
    void clearChoices();

    QLabel* lblDBName;
    QLineEdit* txtDBName;

    QComboBox* cboPrimTblNames;
    QPushButton* Command3;
    QListWidget* List2;
    QLineEdit* txtprimID;
    QLineEdit* txtsecuniv;
    QLineEdit* txtsecsamp;
    QLabel* lblPrimInstruct;

    QComboBox* cboSecTblNames;
    QPushButton* Command4;
    QListWidget* List3;
    QLineEdit* txtsecid;
    QLineEdit* txt3univ;
    QLineEdit* txt3samp;
    QLabel* lblSecInstruct;

    QComboBox* cboTblNames;
    QPushButton* Command1;
    QListWidget* List1;
    QLabel* Label1;
    QLabel* lblLabel1;
    QLineEdit* txtexam;
    QLabel* lblLabel2;
    QLineEdit* txtaud;
    QLabel* lblLabel3;
    QLineEdit* txtdiff;
    QLabel* lblInstruct;

    QPushButton* cmdOK;
    QPushButton* cmdExit;
    QPushButton* Command2;

public slots:
    void cboPrimTblNames_Click();
    void cboSecTblNames_Click();
    void cboTblNames_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void Command2_Click();

private:
    // Lists the fields of the table a combo names into its band's list.
    void listFields(QComboBox& tables, QListWidget& list);

    std::unique_ptr<platform::database::Database> database_;
};

} // namespace tolvane::datasources::forms
