// "Excel Information": the workbook layout of the stratified and multistage appraisals - the
// sheet and first cells of the universe and sample sizes, the data sheet and the first value's
// cell.  Shown modally; "OK" hides it, "EXIT" ends the program.
#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::datasources::forms {

class frmExcelStratInfo : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmExcelStratInfo();

    void Form_Activate() override;

    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }

    QLabel* lblFileName;
    QLineEdit* txtFileName;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* cboUnivSheet;
    QLabel* Label4;
    QLineEdit* txtuniv;
    QLabel* Label5;
    QLineEdit* txtsample;
    QLabel* Label6;
    QLabel* Label7;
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
