// "Excel Input": the layout of a workbook's sample (labels row, line-number column, number of
// sample rows), shown modally after a three-row preview of the sheet.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmExcel : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmExcel();

    void Form_Load() override;
    void Form_Activate() override;

    // Writes the defaults back: labels row and line-number column chosen, no sample size.
    void resetLayoutChoices();

    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }

    QLineEdit* txtFileName = nullptr;
    QListWidget* lstRows = nullptr;
    QRadioButton* optNoLabels = nullptr;
    QRadioButton* optLabels = nullptr;
    QRadioButton* optNoLineNumbers = nullptr;
    QRadioButton* optLineNumbers = nullptr;
    QLineEdit* txtSampleSize = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    void fillDefaults();
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
