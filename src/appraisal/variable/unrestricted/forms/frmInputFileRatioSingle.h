// "Data File Information" of the ratio appraisal: the kind of source (text file, database or
// workbook) and the file.  "OK" hands back to frmRatioSingle, whose run reads the choice here.
#pragma once

#include "datasources/forms/data_file_kind.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

class frmInputFileRatioSingle : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFileRatioSingle();

    QRadioButton* optDisk = nullptr;
    QRadioButton* optAccess = nullptr;
    QRadioButton* optExcel = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdHELP = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();
    void cmdHELP_Click();

private:
    datasources::forms::DataFileKindOptions kinds_;
};

} // namespace tolvane::appraisal::variable::forms
