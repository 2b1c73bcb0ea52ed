// "Excel Information - Three-Stage Variable Appraisal": the sheets and first cells of the
// primary units, the secondary units and the sample data of a three-stage workbook.  Shown
// modally; "OK" hides it, "EXIT" ends the program.
#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::datasources::forms {

class frmExcel3StageInfo : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmExcel3StageInfo();

    void Form_Activate() override;

    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }

    QLabel* lblFileName;
    QLineEdit* txtFileName;
    QComboBox* cboPUsheet;
    QLineEdit* txtPUid;
    QLineEdit* txtPUuniv;
    QLineEdit* txtPUsample;
    QComboBox* cboSUsheet;
    QLineEdit* txtSUid;
    QLineEdit* txtSUuniv;
    QLineEdit* txtSUsample;
    QComboBox* cboDataSheet;
    QLabel* lblTOP;
    QLineEdit* txtTOP;
    QLabel* lblBOTTOM;
    QLineEdit* txtBOTTOM;
    QPushButton* cmdOK;
    QPushButton* Command2;
    QPushButton* cmdExit;

public slots:
    void cmdOK_Click();
    void Command2_Click();
    void cmdExit_Click();

private:
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
