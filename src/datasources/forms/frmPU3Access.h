// "Primary Unit / Secondary Unit Access File": the names of the six fields of an RHC
// primary-unit / secondary-unit table, given without opening the database: the generic names
// "Field1" to "Field6", or six names typed one at a time.  Reached through the form registry.
#pragma once

#include "datasources/forms/picker_dialog.h"
#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

class frmPU3Access : public PickerDialog {
    Q_OBJECT

public:
    frmPU3Access();

    void Form_Load() override;
    void Form_Activate() override;

    // The field whose name lblname and txtName show, 1 to 6.
    int CurrentFieldNumber = 1;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optfirst = nullptr;
    QRadioButton* optsecond = nullptr;
    QLabel* lblname = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdprevious = nullptr;
    QPushButton* cmdnext = nullptr;
    QLabel* lblOK = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void optfirst_Click();
    void optsecond_Click();
    void cmdnext_Click();
    void cmdprevious_Click();
    void txtName_LostFocus();
    void cmdOK_Click();

private:
    void startAgain();
    void showField(int number);
    void placeOK(double labelLeft, double labelTop, double height);
};

} // namespace tolvane::datasources::forms
