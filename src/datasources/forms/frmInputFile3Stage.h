// "Data File Information" of the three-stage variable appraisal: three text files (sample data,
// primary units, secondary units), or one workbook, or one database whose three tables are
// chosen on the three-stage picker.  The form only records where the data lie; its caller's
// "CONTINUE" reads them.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmInputFile3Stage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFile3Stage();

    void Form_Load() override;
    void Form_Activate() override;

    // Leaves no source option chosen (the options are an exclusive group otherwise).
    void clearSourceOptions();

    QGroupBox* Frame1;
    QRadioButton* optDisk;
    QRadioButton* optAccess;
    QRadioButton* optExcel;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;
    QPushButton* cmdHELP;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;
    ui::CommonDialog* CommonDialog3;

public slots:
    void optDisk_Click();
    void optAccess_Click();
    void optExcel_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdHELP_Click();

private:
    void hideButtons();
    bool accessStep(); // false when the database could not be opened or nothing was chosen
    void handBack();   // hides this form and shows the caller with its CONTINUE step
};

} // namespace tolvane::datasources::forms
