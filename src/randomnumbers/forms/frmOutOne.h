// The read-only summary of the last single-stage run: date and time, audit name, seed,
// universe size, total and sum, and the text file's name and column note when there is one.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::randomnumbers {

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

    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtName;
    QLineEdit* txtSeedNum;
    QLineEdit* txtuniverse;
    QLineEdit* txtFile;
    QLineEdit* txtTotal;
    QLineEdit* txtSum;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* lblLocation;
    QPushButton* cmdExit;
    QPushButton* cmdBack;
};

} // namespace tolvane::randomnumbers
