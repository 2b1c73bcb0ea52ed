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

    QLabel* lblDBName = nullptr;
    QLineEdit* txtDBName = nullptr;
    QLabel* lblTblNames = nullptr;
    QComboBox* cboTblNames = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* lblInstruct = nullptr;
    QLabel* lblLabel1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblLabel2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* lblLabel3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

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
