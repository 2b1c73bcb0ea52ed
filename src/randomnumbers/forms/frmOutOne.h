// The read-only summary of the last single-stage run: date and time, audit name, seed,
// universe size, total and sum, and the text file's name and column note when there is one.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::randomnumbers::forms {

class frmOutOne : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutOne();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // ExitConfirmation; No goes to the main menu

public slots:
    void cmdBack_Click(); // "Main Menu"
    void cmdExit_Click(); // "EXIT"
    void Box_MouseDown(); // the eight boxes are read-only

private:
    void fill();

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtSeedNum = nullptr;
    QLineEdit* txtuniverse = nullptr;
    QLineEdit* txtFile = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtSum = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblLocation = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
};

} // namespace tolvane::randomnumbers::forms
