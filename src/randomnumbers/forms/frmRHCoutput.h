// "RHC Output": the carriers of the selection's summary (text file, database table, workbook),
// where the complete report goes (screen only, printer, text file) and the file names.
#pragma once

#include "platform/ui/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tolvane::ui {
class CommonDialog;
}

namespace tolvane::randomnumbers {

class frmRHCoutput : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmRHCoutput();

    void Form_Load() override;
    void Form_Activate() override;

    QGroupBox* Frame1;
    QCheckBox* chkDisk;
    QCheckBox* chkAccess;
    QCheckBox* chkExcel;
    QGroupBox* Frame2;
    QRadioButton* optDisk;
    QRadioButton* optPrinter;
    QRadioButton* optScreen;
    QGroupBox* frasummary;
    QRadioButton* optfull;
    QRadioButton* optsummary;
    QLabel* Label1;
    QLabel* lblFileNames;
    QPushButton* cmdFileNames;
    QPushButton* cmdHELP;
    QPushButton* Command1;
    QPushButton* cmdOK;
    ui::CommonDialog* CommonDialog1; // summary text file
    ui::CommonDialog* CommonDialog2; // database
    ui::CommonDialog* CommonDialog3; // workbook
    ui::CommonDialog* CommonDialog4; // complete-output text file
    ui::CommonDialog* CommonDialog5; // printer

public slots:
    void chkFormat_Click(); // the three summary boxes
    void cmdFileNames_Click();
    void optDisk_Click();
    void optPrinter_Click();
    void cmdOK_Click();
    void cmdHELP_Click();
    void Command1_Click(); // "EXIT"
};

} // namespace tolvane::randomnumbers
