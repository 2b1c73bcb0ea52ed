// The read-only output summary of a run of sets: date and time, audit name, seed, universe
// size, total, and the text report's file name with the legend of its columns when one was
// written.  frmOutTwo, frmOutThree and frmOutFour are this form for their generator form.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::randomnumbers::forms {

class RandomSetSummary : public ui::TolvaneForm {
    Q_OBJECT

public:
    explicit RandomSetSummary(int setSize);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // ExitConfirmation; No goes to the main menu

public slots:
    void cmdBack_Click(); // "Main Menu"
    void cmdExit_Click(); // "EXIT"
    void Box_MouseDown(); // the seven boxes are read-only

private:
    void fill();

    const int setSize_;
    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtSeedNum = nullptr;
    QLineEdit* txtuniverse = nullptr;
    QLineEdit* txtFile = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblLocation = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
};

} // namespace tolvane::randomnumbers::forms
