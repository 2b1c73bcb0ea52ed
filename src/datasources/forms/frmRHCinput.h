// "RHC Input Information": where the units of an RHC selection lie (a text file, a workbook or
// a database table) and which file; opens the table picker for a database.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmRHCinput : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmRHCinput();

    void Form_Load() override;
    void Form_Activate() override;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAccess = nullptr;
    QRadioButton* optExcel = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHELP = nullptr;
    QLabel* Label2 = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;

public slots:
    void Command1_Click(); // "Open Input File"
    void cmdHELP_Click();

private:
    void describeUnits(const char* article);
};

} // namespace tolvane::datasources::forms
