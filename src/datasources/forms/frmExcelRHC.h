// "Excel Input for RHC Sample Selection": the first three rows of the workbook and whether its
// row 1 holds labels, shown during the run before the units are read.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmExcelRHC : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmExcelRHC();

    void Form_Load() override;
    void Form_Activate() override;

    QLineEdit* txtFileName = nullptr;
    QListWidget* lstRows = nullptr;
    QRadioButton* optLabels = nullptr;
    QRadioButton* optNoLabels = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void Command1_Click(); // "OK"
    void Command2_Click(); // "EXIT"

private:
    void fillRows();
};

} // namespace tolvane::datasources::forms
