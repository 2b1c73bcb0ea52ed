// "RHC Output": the carriers of the selection's summary (text file, database table, workbook),
// where the complete report goes (screen only, printer, text file) and the file names.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::randomnumbers::forms {

class frmRHCoutput : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmRHCoutput();

    void Form_Load() override;
    void Form_Activate() override;

    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkDisk = nullptr;
    QCheckBox* chkAccess = nullptr;
    QCheckBox* chkExcel = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optScreen = nullptr;
    QGroupBox* frasummary = nullptr;
    QRadioButton* optfull = nullptr;
    QRadioButton* optsummary = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFileNames = nullptr;
    QPushButton* cmdFileNames = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdOK = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr; // summary text file
    ui::CommonDialog* CommonDialog2 = nullptr; // database
    ui::CommonDialog* CommonDialog3 = nullptr; // workbook
    ui::CommonDialog* CommonDialog4 = nullptr; // complete-output text file
    ui::CommonDialog* CommonDialog5 = nullptr; // printer

public slots:
    void chkFormat_Click(); // the three summary boxes
    void cmdFileNames_Click();
    // Each returns false when its dialog was cancelled.
    bool optDisk_Click();
    bool optPrinter_Click();
    void cmdOK_Click();
    void cmdHELP_Click();
    void Command1_Click(); // "EXIT"
};

} // namespace tolvane::randomnumbers::forms
