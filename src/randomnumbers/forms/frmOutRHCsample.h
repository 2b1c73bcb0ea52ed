// The results screen of an RHC selection: date and time, the seeds, the numbers of units read
// and selected, and one line per group read back from the summary output just written.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvane::randomnumbers {

class frmOutRHCsample : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutRHCsample();

    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    void clearList();

    QLineEdit* txtdate;
    QLineEdit* txttime;
    QLineEdit* txtseed1;
    QLineEdit* txtseed2;
    QLineEdit* txtpop;
    QLineEdit* txtsample;
    QLabel* lblTOP;
    QLabel* lblBOTTOM;
    QListWidget* lstOutput;
    QPushButton* Command2;
    QPushButton* cmdExit;
    QPushButton* Command1;

public slots:
    void Command1_Click(); // "Main Menu"
    void Command2_Click(); // "HELP"
    void cmdExit_Click();

private:
    void mainMenuReset();
};

} // namespace tolvane::randomnumbers
