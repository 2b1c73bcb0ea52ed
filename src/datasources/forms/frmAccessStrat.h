// "Access Table and Field Names": the two-table member of the database field pickers - the
// sample-data table with its value fields and the universe table with its universe-size and
// sample-size fields, in one database.  Used by the stratified, poststratified and two-stage
// appraisals (told apart by the caller code).
#pragma once

#include "platform/database/database.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

#include <memory>

namespace tolvane::datasources::forms {

class frmAccessStrat : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAccessStrat();

    void Form_Activate() override;

    QLabel* lblDBName;
    QLineEdit* txtDBName;
    QLabel* Label3;
    QLabel* Label7;
    QComboBox* cboUnivTblNames;
    QPushButton* Command3;
    QListWidget* List2;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Text4;
    QLabel* Label6;
    QLineEdit* Text5;
    QLabel* lblUnivInstruct;
    QLabel* Label2;
    QLabel* lblTblNames;
    QComboBox* cboTblNames;
    QPushButton* Command1;
    QListWidget* List1;
    QLabel* Label1;
    QLabel* lblLabel1;
    QLineEdit* Text1;
    QLabel* lblLabel2;
    QLineEdit* Text2;
    QLabel* lblLabel3;
    QLineEdit* Text3;
    QLabel* lblInstruct;
    QPushButton* cmdExit;
    QPushButton* Command2;
    QPushButton* cmdOK;

public slots:
    void cboTblNames_Click();
    void cboTblNames_LostFocus();
    void cboUnivTblNames_Click();
    void cboUnivTblNames_LostFocus();
    void Command1_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void Command2_Click();

private:
    QString databasePath() const;
    void setValueBoxesVisible(bool visible);

    std::unique_ptr<platform::database::Database> database_;
};

} // namespace tolvane::datasources::forms
