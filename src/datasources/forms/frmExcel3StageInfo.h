// "Excel Information - Three-Stage Variable Appraisal": the sheets and first cells of the
// primary units, the secondary units and the sample data of a three-stage workbook.  Shown
// modally; "OK" hides it, "EXIT" ends the program.
#pragma once

#include "datasources/forms/workbook_info_dialog.h"

namespace tolvane::datasources::forms {

class frmExcel3StageInfo : public WorkbookInfoDialog {
    Q_OBJECT

public:
    frmExcel3StageInfo();

    void Form_Activate() override;

    QComboBox* cboPUsheet;
    QLineEdit* txtPUid;
    QLineEdit* txtPUuniv;
    QLineEdit* txtPUsample;
    QComboBox* cboSUsheet;
    QLineEdit* txtSUid;
    QLineEdit* txtSUuniv;
    QLineEdit* txtSUsample;
};

} // namespace tolvane::datasources::forms
