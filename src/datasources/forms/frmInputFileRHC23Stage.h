// The File Information form of the RHC two- and three-stage variable appraisals: text files (a
// data file, then the unit file), one workbook, or one database whose two tables are chosen on
// the RHC picker.  It captions itself by the caller code (6 two-stage, 7 three-stage), records
// the choice in the RHC state and reveals its caller's CONTINUE step; the caller's "CONTINUE"
// reads everything.  The earlier three-stage form (frmInputFileRHC3Stage) is its variant.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class DataSourceCaller;

class frmInputFileRHC23Stage : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputFileRHC23Stage();

    void Form_Load() override;
    void Form_Activate() override;

    QGroupBox* Frame1;
    QRadioButton* optDisk;
    QRadioButton* optAccess;
    QRadioButton* optExcel;
    QPushButton* Command1;
    QLabel* Label1;
    QPushButton* cmdpuread;
    QLabel* lblpuread;
    QPushButton* cmdHELP;
    ui::CommonDialog* CommonDialog1;
    ui::CommonDialog* CommonDialog2;

public slots:
    void optDisk_Click();
    void optAccess_Click();
    void optExcel_Click();
    // A variant opens its files and pickers in its own way.
    virtual void Command1_Click();
    virtual void cmdpuread_Click();
    void cmdHELP_Click();

protected:
    // The computing form that opened this form; nullptr when there is none.
    virtual DataSourceCaller* caller() const;
    void handBack(); // hides this form and shows the caller with its CONTINUE step

private:
    void showSourceButton(const QString& caption);
    bool accessStep(); // false when the database did not open or the picker was closed
};

} // namespace tolvane::datasources::forms
