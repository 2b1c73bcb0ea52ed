// "Stratified Variable Sample Sizes": the results of a stratified sample size with a known
// total, one page per stratum (its estimates, its allocated size and share) and a total page,
// with the precision the allocation achieves at each level asked for, read-only.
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

class frmStratSampleKnown : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmStratSampleKnown();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLabel* lblStratum = nullptr;
    std::array<QLabel*, 4> levelLabels{}; // Label2 .. Label5
    QLineEdit* txt11 = nullptr;
    QLineEdit* txt12 = nullptr;
    QLineEdit* txt13 = nullptr;
    QLineEdit* txt14 = nullptr;
    QPushButton* cmdNOTE = nullptr;
    QLabel* lblSummary = nullptr;
    QLineEdit* txtMean = nullptr;
    QLineEdit* txtStdDev = nullptr;
    QLineEdit* txtUnivSize = nullptr;
    QLineEdit* txtSampleSize = nullptr;
    QLabel* lblratio = nullptr;
    QLineEdit* txtratio = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command2 = nullptr; // NEXT
    QPushButton* Command3 = nullptr; // PREVIOUS
    QPushButton* Command4 = nullptr; // Total Sample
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
    std::array<QLineEdit*, 4> precisionBoxes() const { return {txt11, txt12, txt13, txt14}; }
    void showStratum(long h);
    void showPrecisions();
    void showNotesButton();

    std::unique_ptr<ui::ResultNavigation> navigation_;
};

} // namespace tolvane::samplesize::forms
