// "Text Files for Three-Stage Variable Unrestricted Appraisal": a column-prompt dialog for the
// three-stage text files.  The program keeps it as designed, but no form opens it: the data
// file's columns are asked on the shared text-layout dialog.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::appraisal::variable::forms {

class frmThreeStageTextFiles : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmThreeStageTextFiles();

    void Form_Activate() override;

    QLineEdit* txtprimID;
    QLineEdit* txtseconID;
    QLabel* lblTOP;
    QLineEdit* txtTOP;
    QLabel* lblBOTTOM;
    QLineEdit* txtBOTTOM;
    QLineEdit* txtcolumns;
    QPushButton* Command1;
    QPushButton* Command5;

public slots:
    void Command1_Click();
    void Command5_Click();
};

} // namespace tolvane::appraisal::variable::forms
