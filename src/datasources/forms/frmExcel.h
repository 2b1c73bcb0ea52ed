// "Excel Input": the layout of a workbook's sample (labels row, line-number column, number of
// sample rows), shown modally after a three-row preview of the sheet.
#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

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

    QLineEdit* txtFileName;
    QListWidget* lstRows;
    QRadioButton* optNoLabels;
    QRadioButton* optLabels;
    QRadioButton* optNoLineNumbers;
    QRadioButton* optLineNumbers;
    QLineEdit* txtSampleSize;
    QPushButton* Command1;
    QPushButton* Command2;

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    void fillDefaults();
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
