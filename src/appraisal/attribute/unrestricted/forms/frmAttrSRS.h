// The input form of the unrestricted attribute appraisal: audit name, universe size, sample
// size, the number of sample items with the characteristic, and the "OUTPUT TO" choice.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::attribute::forms {

class frmAttrSRS : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmAttrSRS();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // refused, without a message

    reports::forms::OutputDeviceChoice& outputChoice() { return *outputChoice_; }

    // The "Main Menu" resets that this form and its results form share: the four boxes
    // emptied, CONTINUE shown, "Screen Only" chosen.
    void resetInputs();

    // Controls, named as the design names them.
    QLineEdit* txtNameofAudit = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label5 = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;

public slots:
    void Command1_Click(); // "EXIT"
    void Command2_Click(); // "Main Menu"
    void Command3_Click(); // "CONTINUE": the appraisal
    void cmdHELP_Click();
    void Text2_LostFocus();
    void Text3_LostFocus();
    void Text4_LostFocus();
    void Text3_KeyUp();
    void Text4_KeyUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFormText(const QString& text);

    QLabel* formText_ = nullptr;
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::attribute::forms
