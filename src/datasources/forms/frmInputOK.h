// "Data File Summary": the sample size, the sums and the nonzero count of the sample just
// read, shown modally before the appraisal computes anything.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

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

    QLabel* Label1 = nullptr;
    QLineEdit* txtsize = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtNonzero = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtexam = nullptr;
    QLabel* lblaud = nullptr;
    QLineEdit* txtaud = nullptr;
    QLabel* lbldiff = nullptr;
    QLineEdit* txtdiff = nullptr;
    QLabel* lblLines = nullptr; // the lines of a text file that gave the items
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void Command1_Click();
    void Command2_Click();

private:
    bool accepted_ = false;
};

} // namespace tolvane::datasources::forms
