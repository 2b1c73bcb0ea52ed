// The generator form of random sets of two, three or four numbers: the audit name, the two
// quantities, one low and one high box per number of a set, the seed and the output channels;
// CONTINUE runs the draw, "File Name(s)" chooses the output files and "Check File Names" lists
// them.  frmTwoStage, frmThreeStage and frmFourStage are this form with their set size.
#pragma once

#include "platform/ui/form.h"
#include "randomnumbers/random_set_run.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvane::ui {
class CommonDialog;
}

namespace tolvane::randomnumbers {

class RandomSetForm : public ui::TolvaneForm {
    Q_OBJECT

public:
    explicit RandomSetForm(int setSize);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // the close box never closes the form

    // What the form holds, as the run reads it.
    RandomSetInputs gatherInputs() const;
    int setSize() const { return setSize_; }

public slots:
    void chkFile_Click(); // the four file boxes: show or hide "File Name(s)"
    void chkPrinter_Click();
    void optyes_Click();
    void optno_Click();
    void txtlow_LostFocus(int range); // txtlow, txtlow2, …
    void txthigh_LostFocus(int range);
    void txtseqorder_LostFocus();
    void txtspares_LostFocus();
    void txtspares_Change();
    void txtseed_LostFocus();
    void Frame2_DragDrop();
    void cmdcontinue_Click();
    void cmdFileNames_Click();
    void CheckFileNames_Click(); // "Check File Names"
    void Command2_Click();       // "Main Menu"
    void Command1_Click();       // "EXIT"
    void cmdHELP_Click();

protected:
    // Shows the output summary of the run just made.
    virtual void showSummary() = 0;

private:
    void build();
    bool anyFileBoxChecked() const;
    void showFileNameButton(bool shown);
    void applyRefusal(const FormRefusal& refusal);
    void fillEmptyQuantities();
    void rewriteSeparated(QLineEdit& box);

    const int setSize_;
    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtseqorder = nullptr;
    QLineEdit* txtspares = nullptr;
    std::array<QLineEdit*, 4> txtlow{};
    std::array<QLineEdit*, 4> txthigh{};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optyes = nullptr;
    QRadioButton* optno = nullptr;
    QLabel* lblseed = nullptr;
    QLineEdit* txtseed = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkDisk = nullptr;
    QCheckBox* chkPrinter = nullptr;
    QCheckBox* chkAccess = nullptr;
    QCheckBox* chkExcel = nullptr;
    QCheckBox* chkFlat = nullptr;
    QLabel* lblFileNames = nullptr;
    QPushButton* cmdFileNames = nullptr;
    QLabel* checkBand = nullptr;           // label12, Label13 or Label14
    QPushButton* checkFileNames = nullptr; // Command3 or Command4
    QPushButton* cmdcontinue = nullptr;
    ui::CommonDialog* CommonDialog1 = nullptr;
    ui::CommonDialog* CommonDialog2 = nullptr;
    ui::CommonDialog* CommonDialog3 = nullptr;
    ui::CommonDialog* CommonDialog4 = nullptr;
    ui::CommonDialog* CommonDialog5 = nullptr;
};

} // namespace tolvane::randomnumbers
