// "Variable Sample Size Output (Stratified)": the results of a stratified sample size whose
// total was unknown, one page per stratum (its sizes for every precision and level, its
// estimates and share) and a total page, read-only.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/result_navigation.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::samplesize::forms {

class frmVarSampleStratOutput : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmVarSampleStratOutput();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    // The box of precision row r (1..6) and confidence column c (1..4): txt11 .. txt64.
    QLineEdit* cell(int row, int column) const;

    QLabel* lblStratum = nullptr;
    QLabel* Label11 = nullptr; // the "Other" row's heading
    QLabel* lblSummary = nullptr;
    QLineEdit* txtMean = nullptr;
    QLineEdit* txtStdDev = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLabel* lblratio = nullptr;
    QLineEdit* txtratio = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command2 = nullptr; // NEXT
    QPushButton* Command3 = nullptr; // PREVIOUS
    QPushButton* Command4 = nullptr; // Total Sample
    QPushButton* cmdNOTE = nullptr;
    QPushButton* cmdHELP = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* Command1 = nullptr; // Main Menu

public slots:
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cmdNOTE_Click();
    void cmdBack_Click();
    void Command1_Click();
    void cmdHELP_Click();
    void cmdExit_Click();

private:
    void showStratum(long h);
    void showOtherRowHeading();
    void emptyBoxes();

    std::array<std::array<QLineEdit*, 4>, 6> grid_{};
    std::unique_ptr<ui::ResultNavigation> navigation_;
};

} // namespace tolvane::samplesize::forms
