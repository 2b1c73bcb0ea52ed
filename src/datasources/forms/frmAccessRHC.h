// "Access Table and Field Names (RHC Sample Selection)": the table that lists the units of an
// RHC selection and its fields for the unit description, the number of sub-units and the size.
#pragma once

#include "platform/database/database.h"
#include "platform/ui/form.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane::datasources::forms {

class frmAccessRHC : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAccessRHC();

    void Form_Load() override;
    void Form_Activate() override;

    QLabel* lblDBName;
    QLineEdit* txtDBName;
    QLabel* lblTblNames;
    QComboBox* cboTblNames;
    QPushButton* Command1;
    QLabel* Label1;
    QListWidget* List1;
    QLabel* lblInstruct;
    QLabel* lblLabel1;
    QLineEdit* Text1;
    QLabel* lblLabel2;
    QLineEdit* Text2;
    QLabel* lblLabel3;
    QLineEdit* Text3;
    QPushButton* cmdOK;
    QPushButton* cmdExit;

public slots:
    void cboTblNames_Click();
    void cboTblNames_LostFocus();
    void Command1_Click();
    void cmdOK_Click();
    void cmdExit_Click();

private:
    std::unique_ptr<platform::database::Database> database_;
};

} // namespace tolvane::datasources::forms
