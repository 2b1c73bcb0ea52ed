// "Data File Information" of the unrestricted appraisal: where the sample lies (a text file,
// a database or a workbook) and which file; for a database also the table and the value
// fields, chosen in the field picker.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

class QPushButton;
class QRadioButton;

namespace tolvane::datasources::forms {

class frmInputFile : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFile();

    QRadioButton* optDisk;
    QRadioButton* optAccess;
    QRadioButton* optExcel;
    QPushButton* Command1;
    QPushButton* cmdHELP;
    ui::CommonDialog* CommonDialog1;

public slots:
    void Command1_Click();
    void cmdHELP_Click();
};

} // namespace tolvane::datasources::forms
