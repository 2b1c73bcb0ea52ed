// The input form of the unrestricted attribute appraisal: audit name, universe size, sample
// size, the number of sample items with the characteristic, and the "OUTPUT TO" choice.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::ui {
class CommonDialog;
}
namespace tolvane::reports::forms {
class OutputDeviceChoice;
}

namespace tolvane::appraisal::attribute {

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

    QLineEdit* txtNameofAudit_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QLineEdit* Text4_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QLabel* Label5_ = nullptr;
    QLabel* formText_ = nullptr;
    ui::CommonDialog* CommonDialog1_ = nullptr;
    ui::CommonDialog* CommonDialog2_ = nullptr;
    reports::forms::OutputDeviceChoice* outputChoice_ = nullptr;
};

} // namespace tolvane::appraisal::attribute
