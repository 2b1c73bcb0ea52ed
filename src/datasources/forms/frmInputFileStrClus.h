// "Data File Information" of the stratified cluster variable appraisal: which kind of file holds
// the cluster sample (text file, database or workbook) and its name.  It opens nothing itself;
// the appraisal's CONTINUE reads the file.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

inline constexpr const char* kClusterSpreadsheetColumns =
    "The ID's and data values in your spreadsheet must be in columns A, B, and C, beginning in "
    "cell A1.  There should be no blank rows between the strata.";

class frmInputFileStrClus : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFileStrClus();

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAccess = nullptr;
    QRadioButton* optExcel = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHELP = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void Command1_Click();
    void cmdHELP_Click();
};

} // namespace tolvane::datasources::forms
