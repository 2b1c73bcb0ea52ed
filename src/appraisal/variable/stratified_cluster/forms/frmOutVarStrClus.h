// "Variable - Stratified Cluster Appraisal" results: a page per stratum and the overall page
// with the standard error and the limits, filled from the program-wide state.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/result_navigation.h"

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvane::appraisal::variable::forms {

class frmOutVarStrClus : public ui::TolvaneForm {
    Q_OBJECT

public:
    frmOutVarStrClus();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

    QLineEdit* txtdate = nullptr;
    QLineEdit* txttime = nullptr;
    QLineEdit* txtauditname = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lbloverall = nullptr;
    QLabel* lblstratumID = nullptr;
    QLineEdit* txtstratumID = nullptr;
    QLineEdit* txtuniv = nullptr;
    QLineEdit* txtsample = nullptr;
    QLabel* lblstrtotal = nullptr;
    QLineEdit* txtstrtotal = nullptr;
    QLineEdit* txtunits = nullptr;
    QLineEdit* txtestimate = nullptr;
    QPushButton* cmdpreviousstratum = nullptr;
    QPushButton* cmdnextstratum = nullptr;
    QPushButton* cmdoverall = nullptr;
    QLabel* lblstderror = nullptr;
    QLineEdit* txtstderror = nullptr;
    QLabel* label12 = nullptr;
    std::array<QLineEdit*, 3> lower{};   // txtlwr80, txtlwr90, txtlwr95
    std::array<QLineEdit*, 3> upper{};   // txtupr80 ...
    std::array<QLineEdit*, 3> amount{};  // txt80amount ...
    std::array<QLineEdit*, 3> percent{}; // txt80percent ...
    std::array<QLineEdit*, 3> z{};       // txtz80 ...
    QPushButton* cmdHELP = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void cmdnextstratum_Click();
    void cmdpreviousstratum_Click();
    void cmdoverall_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void cmdHELP_Click();

private:
    enum class Fill { Activation, PageButton };
    void stratumLayoutFirstPart();
    void stratumLayoutSecondPart();
    void fillStratum(long h, Fill fill);
    void fillOverall();
    void mainMenuReset();

    std::unique_ptr<ui::ResultNavigation> navigation_;
    std::vector<QWidget*> confidenceSection_; // below the stratum page's window
};

} // namespace tolvane::appraisal::variable::forms
