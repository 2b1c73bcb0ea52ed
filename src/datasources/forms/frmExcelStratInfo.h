// "Excel Information": the workbook layout of the stratified and multistage appraisals - the
// sheet and first cells of the universe and sample sizes, the data sheet and the first value's
// cell.  Shown modally; "OK" hides it, "EXIT" ends the program.
#pragma once

#include "datasources/forms/workbook_info_dialog.h"

namespace tolvane::datasources::forms {

class frmExcelStratInfo : public WorkbookInfoDialog {
    Q_OBJECT

public:
    frmExcelStratInfo();

    void Form_Activate() override;

    QLabel* Label2;
    QLabel* Label3;
    QComboBox* cboUnivSheet;
    QLabel* Label4;
    QLineEdit* txtuniv;
    QLabel* Label5;
    QLineEdit* txtsample;
};

} // namespace tolvane::datasources::forms
