// "Strata Information": the modal dialog in which the user describes each stratum of a
// stratified sample size (name, estimated mean, standard deviation and universe size), one
// stratum at a time.  Each box is stored as it is left or changed; OK checks the whole table.
#pragma once

#include <memory>

#include "platform/ui/form.h"
#include "platform/ui/form_controls.h"

namespace tolvane::samplesize::forms {

class frmStrataInfo : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmStrataInfo();
    ~frmStrataInfo() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override; // no close box: a close request is refused

    // Empties the four boxes (the "Main Menu" resets).
    void emptyBoxes();
    // True once OK has found every stratum complete in this showing.
    bool completed() const { return completed_; }

    QLabel* Label1 = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtMean = nullptr;
    QLineEdit* txtStdDev = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr; // NEXT
    QPushButton* Command2 = nullptr; // PREVIOUS
    QPushButton* Command3 = nullptr; // EXIT
    QPushButton* Command4 = nullptr; // OK

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void txtName_LostFocus();
    void txtMean_LostFocus();
    void txtStdDev_LostFocus();
    void txtUnivSize_Change();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int strataCount() const;
    void displayStratum();
    void storeDecimal(QLineEdit& box, std::vector<double>& table);

    bool completed_ = false;
};

} // namespace tolvane::samplesize::forms
