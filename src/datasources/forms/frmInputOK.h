// "Data File Summary": the sample size, the sums and the nonzero count of the sample just
// read, shown modally before the appraisal computes anything.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::datasources::forms {

class frmInputOK : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmInputOK();

    void Form_Load() override;
    void Form_Activate() override;

    // Shows or hides the audited and difference sums (the caller does this before showing).
    void setSecondRowVisible(bool visible);

    // True when the last showing ended by "OK".
    bool accepted() const { return accepted_; }

    QLabel* Label1;
    QLineEdit* txtsize;
    QLabel* Label3;
    QLineEdit* txtNonzero;
    QLabel* Label2;
    QLineEdit* txtexam;
    QLabel* lblaud;
    QLineEdit* txtaud;
    QLabel* lbldiff;
    QLineEdit* txtdiff;
    QPushButton* Command1;
    QPushButton* Command2;

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
