// "Data File Information" of the unrestricted appraisal: where the sample lies (a text file,
// a database or a workbook) and which file; for a database also the table and the value
// fields, chosen in the field picker.
#pragma once

#include "datasources/forms/data_file_kind.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmInputFile : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFile();

    QRadioButton* optDisk = nullptr;
    QRadioButton* optAccess = nullptr;
    QRadioButton* optExcel = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHELP = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void Command1_Click();
    void cmdHELP_Click();

private:
    DataFileKindOptions kinds_;
};

} // namespace tolvane::datasources::forms
